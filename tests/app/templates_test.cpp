/*
 * Goes through the game's assets in bulk, to find a broken template, scene, name or text key
 * without playing to the place that uses it. Failures inside the loops do not end them, so one run
 * lists every offender by its path.
 */
#include <regex>
#include <set>

#include "core/text/language_manager.h"
#include "core/widgets/single_label.h"
#include "tests/support/world_test.h"

namespace talvor {
namespace {

using ResourcesTest = WorldTest;

TEST_F(ResourcesTest, EveryTemplateAndSceneLoads) {
    auto expectLoads = [](auto asset) {
        try {
            *asset;
        } catch (const Fault& fault) {
            ADD_FAILURE() << asset.Path() << ": " << fault.what();
        }
    };
    // With an empty list the loops below would pass without having loaded anything.
    ASSERT_FALSE(Template::All().empty());
    for (const std::string& path : Template::All()) expectLoads(Load<Template>(path));
    for (const std::string& name : Resources::List("scenes", ".yaml")) expectLoads(Load<Scene>(name));
}

TEST_F(ResourcesTest, NoTwoPooledTemplatesShareAName) {
    // The pool goes by name alone, and would hand out the one for the other.
    const std::regex pooled("(Boss|Drop|Enemy/Bullet|FX|Pet/Shots|Skill/Talvor)/[^/]+", std::regex::icase);
    std::set<std::string> names;
    // A path outside the pooled folders passes at once and its name is not recorded. The whole
    // path must match, so FX/Hit counts and FX/Fire/Hit does not.
    for (const std::string& path : Template::All())
        EXPECT_TRUE(!std::regex_match(path, pooled) || names.insert(Load<Template>(path).Name()).second) << path;
    EXPECT_FALSE(names.empty());
}

TEST_F(ResourcesTest, EveryLabelHasItsText) {
    LanguageManager::Init(*Load<TextAsset>("Language"));
    for (const std::string& path : Template::All())
        for (Ref<SingleLabel> label : Load<Template>(path)->Root().GetAllInChildren<SingleLabel>(true))
            EXPECT_TRUE(!label->key || LanguageManager::LanguageDic.contains(*label->key)) << label->Owner().Path();
}

}  // namespace
}  // namespace talvor
