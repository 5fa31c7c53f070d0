/*
 * Tests the engine's base layer: rotations, JSON and YAML reading, dates and random ranges. Shade,
 * Line and Ledger are sample types whose FIELDS lists drive both ToJson and FromJson. Difference
 * compares two YAML trees, so that the packed form can be held against the text it was made from.
 */
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/core/date_time.h"
#include "engine/core/fault.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace engine {
namespace {

// The values are 0, 5 and 6, since TopLeft counts on from 5. JSON stores the number, not the name.
ENGINE_ENUM(Shade, 白, 绿 = 5, TopLeft);

struct Line {
    int id = 7;
    // The initial values are what a record keeps when its JSON leaves a field out.
    Shade shade = Shade::绿;
    FIELDS(id, shade);
};
struct Ledger {
    std::string name;
    std::vector<Line> lines;
    float rate = 1;
    Vec2 at;
    FIELDS(name, lines, rate, at);
};

TEST(Math, AnglesFollowTheGamesSpace) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-6);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-6);
    // This fixes the order of the turns as z, x, y: right goes to up, then to forward, then back
    // to right.
    EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), 1e-6);
    // At a pitch of 90 the other two turns share one axis, so many pairs of angles give the same
    // rotation; the last case expects the one with no roll.
    for (Vec3 angles : {Vec3(10, 200, 30), Vec3(350, 0, 181), Vec3(90, 45, 0)})
        EXPECT_LT(Distance(ToEuler(Euler(angles)), angles), 1e-2);
    // Straight up and straight down are included because they are parallel to the usual up vector,
    // which then gives no sideways direction.
    for (Vec3 direction : {Vec3(1, 2, 3), kUp, -kUp, -kForward})
        EXPECT_LT(Distance(LookRotation(direction) * kForward, Normalized(direction)), 1e-5);
    // The factor is held to the range from 0 to 1.
    EXPECT_EQ(Lerp(2.0f, 4.0f, 9), 4);
}

TEST(Json, WritesInDeclarationOrderAndReadsWithDefaults) {
    EXPECT_EQ(ToJson(Ledger{"a\"b", {{1, Shade::TopLeft}}, 0.1f, {1, 2}}),
              R"({"name":"a\"b","lines":[{"id":1,"shade":6}],"rate":0.1,"at":{"x":1.0,"y":2.0}})");
    auto ledger = FromJson<Ledger>(R"({"unknown":1,"lines":[{"shade":0},{}]})");
    EXPECT_EQ(ledger.rate, 1);
    EXPECT_EQ(ledger.lines.at(0).id, 7);
    EXPECT_EQ(NameOf(ledger.lines.at(0).shade) + NameOf(ledger.lines.at(1).shade), "白绿");
}

TEST(Json, BrokenTextNamesItsSourceAndRecord) {
    // The last text is well formed, but its id does not fit into an int.
    for (const char* text : {"", "{", "[]", R"({"rate":"fast"})", R"({"lines":[{"id":99999999999}]})"})
        EXPECT_THROW(FromJson<Ledger>(text), DataError) << text;
    // Records are counted from 0, so lines[1] is the second one.
    EXPECT_THAT([] { FromJson<Ledger>(R"({"lines":[{},{"id":1.5}]})", "Ledger.json"); },
                testing::ThrowsMessage<DataError>("Ledger.json: id: expected a whole number, in lines[1]"));
}

/// Where the two differ, or nothing.
std::string Difference(const Node& a, const Node& b) {
    if (a.kind != b.kind || a.text != b.text || a.isString != b.isString || a.key != b.key || a.line != b.line ||
        std::string_view(a.file) != b.file || a.items.size() != b.items.size())
        return fmt::format("{}:{} '{}' against {}:{} '{}'", a.file, a.line, a.key, b.file, b.line, b.key);
    for (size_t i = 0; i < a.items.size(); ++i)
        if (std::string difference = Difference(a.items[i], b.items[i]); !difference.empty()) return difference;
    return {};
}

TEST(Yaml, EveryBakedFileReadsAsItsPackedFormAndAChangedOneAsItsText) {
    ASSERT_TRUE(Resources::Exists("packed.bin")) << "the build packs them";
    const std::vector<std::string> templates = Resources::List("templates", ".yaml");
    // Without this, an empty list would let the loop pass with nothing compared.
    ASSERT_GT(templates.size(), 100);
    for (const std::string& name : templates) {
        const std::string file = "templates/" + name + ".yaml";
        EXPECT_EQ(Difference(Resources::ReadYaml(file), Node::FromYaml(Resources::Read(file), "assets/" + file)), "");
    }
    // Text provided later takes precedence over the packed form of the same file.
    Resources::Provide("templates/" + templates.front() + ".yaml", "changed: {by: hand}");
    EXPECT_EQ(Resources::ReadYaml("templates/" + templates.front() + ".yaml").At("changed").At("by").text, "hand");
}

TEST(Yaml, ADamagedPackedFormIsAMistakeOfItsFile) {
    const std::string packed = Node::FromYaml("a: [1, {b: \"c\"}]\nd: ~\n", "x.yaml").Pack();
    EXPECT_EQ(Difference(Node::Unpack(packed, "x.yaml"), Node::FromYaml("a: [1, {b: \"c\"}]\nd: ~\n", "x.yaml")), "");
    // One byte missing, one byte too many, and bytes that are no packed tree.
    for (const std::string& damaged : {packed.substr(0, packed.size() - 1), packed + "x", std::string("\xff\xff")})
        EXPECT_THAT([&] { Node::Unpack(damaged, "x.yaml"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("x.yaml")));
}

TEST(DateTime, PacksTicksSinceTheYearOne) {
    // A tick is 100 ns: 719162 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime::From(1970, 1, 1).ticks, 621'355'968'000'000'000);
    DateTime time = DateTime::Parse("2028-02-28T23:59:30").value().AddSeconds(45);
    EXPECT_EQ(time.ToString(), "2028-02-29T00:00:15");
    // 2028 is a leap year, so 29 February is day 31 + 29 = 60. Weekdays count from Sunday as 0,
    // which makes this Tuesday 2.
    EXPECT_EQ(time.DayOfYear(), 60);
    EXPECT_EQ(time.DayOfWeek(), 2);
    EXPECT_FALSE(DateTime::Parse("2026-02-30T10:00:00"));
}

TEST(RandomStream, IntegerRangesLeaveOutTheirEnd) {
    RandomStream stream(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(stream.Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    // An empty range gives its start.
    EXPECT_EQ(stream.Range(4, 4), 4);
}

}  // namespace
}  // namespace engine
