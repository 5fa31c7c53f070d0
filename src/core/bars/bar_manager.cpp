#include "core/bars/bar_manager.h"

#include "core/bars/crit.h"
#include "core/save/set_info.h"
#include "core/text/language_manager.h"
#include "core/util/mlog.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/system.h"
#include "engine/text/world_text.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "world/map/map_manager.h"

namespace talvor {
namespace {

constexpr size_t kSpareBars = 2;
constexpr float kSmallNumber = 0.5f, kLargeNumber = 0.8f;
constexpr float kAboveHero = 2, kAboveVictim = 5;
constexpr float kFadeSeconds = 0.12f;
// What floats keeps one gap from the HUD's controls: a name that stands against a button reads as its label.
constexpr float kClearance = 12;
// How far past a control's shelter a name that steps aside stands.
constexpr float kNudge = 1;
// How far, in its heights, a name may step down or up to stand clear of a control.
constexpr float kMostDown = 2, kMostUp = 1;
// How much shows of an ordinary enemy's bar that lies over the hero's: in a press of enemies six of them hid his.
constexpr float kOverHeroBar = 0.3f;
// The sizes that a name tries, its own first, where it cannot step clear of the controls.
constexpr float kNameShrinks[] = {1, 0.9f, 0.8f};
// How fast it changes size, in its own sizes a second: from whole to the smallest in a tenth of a second.
constexpr float kShrinkSpeed = 2;
// What a name that steps aside keeps between itself and another.
constexpr float kNameGap = 4;
// How finely the way from one step to another is searched for a control in between.
constexpr float kPathStep = 6;
// How fast a name's step aside changes, in units a second: a step of 88 takes a tenth of a second, which the eye
// follows, where a jump in one frame reads as a flicker.
constexpr float kStepSpeed = 900;
// The fade runs in every other frame, and measures each floating thing in one run of three, a share in each.
constexpr int kFramesBetweenFades = 2, kFadesBetweenLooks = 3;
// Numbers whose points lie so near, in world units, and that start so soon after each other, in seconds, would cover
// each other: each takes a lane of its own, a line higher by so much of its size, of so many lanes.
constexpr float kSamePoint = 1, kSameMoment = 0.3f;
constexpr float kLine = 100;
constexpr int kLanes = 3;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kYellow = Color::Hex(0xFFEB04), kGrey{0.5f, 0.5f, 0.5f};

bool NameHas(const Component& part, std::string_view piece) {
    return part.Owner().Name().find(piece) != std::string::npos;
}

template <class T>
void PutBack(std::deque<Ref<T>>& pool, T& thing) {
    if (std::ranges::find(pool, Ref<T>(thing)) == pool.end()) pool.emplace_back(thing);
    thing.Owner().Active(false);
}

/// Runs after the late hooks, when every bar, label and number of the frame stands in its place.
class ControlShelter final : public engine::System {
public:
    void Run(Phase phase) override {
        if (phase == Phase::Late && BarManager::_instance) BarManager::_instance->FadeUnderControls();
    }
};

/// What a floating thing shows of one rectangle: all of it, or of a text only as wide as it is written.
template <class Part>
Area Drawn(Part& part) {
    const Text* text = part.text.Get();
    if (text && text->Value().empty()) return {};
    Area area = part.rect->ScreenArea();
    if (text) {
        if (part.measured != text->Value()) {
            part.measured = text->Value();
            part.width = text->PreferredWidth();
        }
        const float local = part.rect->LocalArea().Size().x;
        const float half = local > 0 ? part.width * area.Size().x / local / 2 : 0;
        const float centre = area.Centre().x;
        area.min.x = std::max(area.min.x, centre - half);
        area.max.x = std::min(area.max.x, centre + half);
    }
    return area;
}

Area Union(const Area& a, const Area& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// What a control shows: its rectangle and the pictures beside it, such as a red dot or a badge, one gap wider.
Area Sheltered(const Rect& control) {
    Area area = control.ScreenArea();
    const Object& owner = control.Owner();
    for (int i = 0; i < owner.ChildCount(); ++i) {
        const Object& part = owner.Child(i);
        if (!part.ActiveInScene() || part.Scale().x <= 0 || !part.Get<Image>()) continue;
        if (const Ref<Rect> rect = part.Get<Rect>()) area = Union(area, rect->ScreenArea());
    }
    return area.Grown(kClearance);
}

}  // namespace

ENGINE_COMPONENT(BarManager);

void BarManager::OnCreate() {
    _instance = this;
    engine::Use<ControlShelter>();
    LanguageManager::OnLanguageConfigFinish.Add(this, &BarManager::ChooseFont);
}

BarManager::Floating& BarManager::FloatingOf(Object& item) {
    Floating& known = floating[&item];
    if (!known.parts.empty() && known.parts.front().rect && known.group) return known;
    known = {};
    const auto add = [&](Object& part) {
        if (const Ref<Rect> rect = part.Get<Rect>()) known.parts.push_back({rect, part.Get<Text>()});
    };
    add(item);
    for (int i = 0; i < item.ChildCount(); ++i) add(item.Child(i));
    known.group = item.GetOrAdd<OpacityGroup>();
    known.group->takesInput = false;
    known.boss = bool(item.Get<BossBar>());
    known.bar = !known.boss && item.Get<LifeBar>();
    return known;
}

void BarManager::FadeUnderControls() {
    if (Clock::Frame() % kFramesBetweenFades != 0) return;
    int64_t turn = Clock::Frame() / kFramesBetweenFades;
    if (turn % kFadesBetweenLooks == 0) {
        controls.clear();
        for (const Ref<Rect>& control : clearOf)
            if (control && control->Owner().ActiveInScene() && control->Owner().Scale().x > 0)
                controls.push_back(Sheltered(*control));
    }
    const float step = Clock::Delta() * kFramesBetweenFades / kFadeSeconds;
    // Where the hero's own bar shows: an enemy's bar over it lets it show through.
    Area hero;
    if (playerBar && playerBar->Owner().ActiveInScene())
        for (Part& part : FloatingOf(playerBar->Owner()).parts)
            if (part.rect && part.rect->Owner().ActiveInScene()) hero = Union(hero, Drawn(part));
    const auto fade = [&](Object& item) {
        if (!item.ActiveInScene()) return;
        if (&item == &playerBar->Owner()) {
            OpacityGroup& group = *item.GetOrAdd<OpacityGroup>();
            group.alpha = MoveTowards(group.alpha, covered_ ? 0.0f : 1.0f, step);
            return;
        }
        Floating& known = FloatingOf(item);
        if (known.parts.empty() || (known.boss && !MapManager::instance)) return;
        if (turn++ % kFadesBetweenLooks == 0 || GlidesClear(item)) {
            Area drawn;
            for (Part& part : known.parts)
                if (part.rect && part.rect->Owner().ActiveInScene()) drawn = Union(drawn, Drawn(part));
            known.under =
                !GlidesClear(item) && !drawn.Empty() &&
                std::ranges::any_of(controls, [&](const Area& control) { return !drawn.Within(control).Empty(); });
            known.overHero = known.bar && !drawn.Empty() && !hero.Empty() && !drawn.Within(hero).Empty();
        }
        const float shown = known.under || covered_ ? 0.0f : known.overHero ? kOverHeroBar : 1.0f;
        known.group->alpha = MoveTowards(known.group->alpha, shown, step);
    };
    for (int i = 0; i < Owner().ChildCount(); ++i)
        if (&Owner().Child(i) != npcNameRoot.Get()) fade(Owner().Child(i));
    for (int i = 0; i < npcNameRoot->ChildCount(); ++i) fade(npcNameRoot->Child(i));
    std::erase_if(worldTexts, [](const Ref<WorldText>& text) { return !text; });
    for (const Ref<WorldText>& text : worldTexts) {
        if (!text->Owner().ActiveInScene()) continue;
        // It fades where a control or a side of the screen would cut it.
        const Area shown = OnScreen(*text);
        const bool cut = shown.min.x < 0 || shown.max.x > Screen::Width();
        const bool under =
            !shown.Empty() &&
            (cut || std::ranges::any_of(controls, [&](const Area& control) { return !shown.Within(control).Empty(); }));
        text->color.a = MoveTowards(text->color.a, under || covered_ ? 0.0f : 1.0f, step);
    }
}

void BarManager::FadeWithLabels(WorldText& text) {
    if (std::ranges::find(worldTexts, Ref<WorldText>(text)) == worldTexts.end()) worldTexts.emplace_back(text);
}

Area BarManager::OnScreen(WorldText& text) {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 extent = text.Extent();
    if (!camera || extent == Vec2(0)) return {};
    const Vec3 at = text.Position();
    const Vec3 centre = camera->WorldToScreen(at);
    if (centre.z <= 0) return {};
    // One em upright, as the camera sees it there.
    const float em = text.size * text.Owner().WorldScale().y;
    const float units = Distance(Vec2(centre), Vec2(camera->WorldToScreen(at + camera->Owner().Up() * em)));
    const Vec2 size = extent * units;
    const Vec2 min = Vec2(centre) - size * text.pivot;
    return {min, min + size};
}

void BarManager::Init() {
    MLog::LogError(fmt::format("Languag2e{}", SetInfo::Language_ID));
    ChooseFont();
    playerBar->Owner().Active(false);
}

void BarManager::ChooseFont() {
    currentFont = SetInfo::Language_ID == LanguageManager::kSimplifiedChinese ? defFont : secFont;
}

template <class T>
Ref<T> BarManager::Take(Pool<T>& pool, size_t spare, Asset<Template> from, Object& parent, const char* prefix) {
    while (pool.size() > spare) {
        const Ref<T> oldest = pool.front();
        pool.pop_front();
        if (!oldest) continue;
        oldest->Owner().Active(true);
        return oldest;
    }
    const Ref<Object> made = Spawn(from, parent);
    if (prefix) made->Name(prefix + std::to_string(index++));
    return made->Get<T>();
}

Ref<LifeBar> BarManager::GetHeroBar() {
    playerBar->Init(1);
    return playerBar;
}

Ref<LifeBar> BarManager::GetEnemyBar(bool /*boss*/, int level) {
    const Ref<LifeBar> bar = Take(oldBars, kSpareBars, enemyBar, Owner(), "Enemy_");
    bar->Init(level);
    KeepHeroBarOnTop();
    return bar;
}

void BarManager::KeepHeroBarOnTop() {
    if (playerBar) playerBar->Owner().MoveToLast();
}

Ref<BossBar> BarManager::GetBossBar(bool boss, int level) {
    const Ref<BossBar> bar = MapManager::instance ? Take(oldBossBars, kSpareBars, bossBar, Owner(), "Boss_")
                                                  : Spawn(newBossBar, Owner())->Get<BossBar>();
    bar->SetType(boss);
    bar->Init(level);
    KeepHeroBarOnTop();
    return bar;
}

Ref<EggBar> BarManager::GetEggBar() {
    const Ref<EggBar> bar = Take(eggbars, 0, eggBar, *npcNameRoot);
    bar->UpdateBar(int64_t{0}, int64_t{0});
    return bar;
}

Ref<OfflineBar> BarManager::GetOffLineBar() {
    return Take(offlines, 0, offlineBar, Owner());
}

Ref<Rect> BarManager::getNpcName(const std::string& name) {
    const Ref<Text> label = Take(npcNames, 0, namePrefab, *npcNameRoot);
    label->Value(name);
    const bool locked = name.find("Lv") != std::string::npos;
    label->color = locked ? kGrey : kWhite;
    label->outlineColor = locked ? kWhite : kOutlineInk;
    return label->Frame();
}

Vec3 BarManager::NameAt(Rect& name, Vec3 point) {
    constexpr float kEdge = 6;
    const float width = Screen::Width();
    const Ref<Text> text = name.Owner().Get<Text>();
    const float half = (text ? text->PreferredWidth() : name.Width()) / 2 + kEdge;
    if (point.x < -half || point.x > width + half) return point;
    // Its red dot stands out past its right end, and stays on the screen with it.
    float dot = 0;
    if (const Object& owner = name.Owner(); owner.ChildCount() > 0 && owner.Child(0).ActiveInScene())
        if (const Ref<Rect> mark = owner.Child(0).Get<Rect>())
            dot = std::max(0.0f, mark->ScreenArea().max.x - name.ScreenArea().max.x);
    const float x = 2 * half + dot >= width ? width / 2 : std::clamp(point.x, half, width - half - dot);
    const Vec3 at{x, point.y, point.z};
    return _instance ? _instance->Aside(name, at) : at;
}

bool BarManager::GlidesClear(const Object& name) const {
    const auto found = steps.find(&name);
    return found != steps.end() && found->second.frame == Clock::Frame() && found->second.clear &&
           (Vec2(found->second.shown) != found->second.goal || found->second.shrinking);
}

Vec3 BarManager::Aside(Rect& name, Vec3 at) {
    Stepped& stepped = steps[&name.Owner()];
    const int64_t frame = Clock::Frame();
    if (stepped.frame != frame) {
        // Where no step clears the controls at its own size, a smaller name may still fit between them; only where
        // none does, it fades.
        Object& label = name.Owner();
        if (!stepped.size) stepped.size = label.Scale();
        std::optional<Vec2> corner, clear;
        float shrink = 1;
        for (const float smaller : kNameShrinks) {
            label.Scale(*stepped.size * Vec3(smaller, smaller, 1));
            if ((clear = StepAside(name, at, stepped.goal, corner))) {
                shrink = smaller;
                break;
            }
        }
        if (!clear) shrink = 1;
        // It grows or shrinks as it glides, not at one stroke.
        stepped.shrink = stepped.frame == frame - 1
                             ? MoveTowards(stepped.shrink, shrink, kShrinkSpeed * Clock::RealDelta())
                             : shrink;
        stepped.shrinking = stepped.shrink != shrink;
        label.Scale(*stepped.size * Vec3(stepped.shrink, stepped.shrink, 1));
        const Vec2 goal = clear.value_or(Vec2(0));
        stepped.clear = clear.has_value();
        if (goal != stepped.goal) stepped.corner = corner;
        // A name that showed in the frame before moves on to its new step, by the corner of its way where it has one;
        // one that is new, or back, stands there.
        if (stepped.frame == frame - 1) {
            const Vec3 to(stepped.corner.value_or(goal), 0);
            stepped.shown = MoveTowards(stepped.shown, to, kStepSpeed * Clock::RealDelta());
            if (stepped.shown == to) stepped.corner.reset();
        } else {
            stepped.shown = Vec3(goal, 0);
            stepped.corner.reset();
        }
        stepped.goal = goal;
        stepped.frame = frame;
    }
    return at + stepped.shown;
}

std::optional<Vec2> BarManager::StepAside(const Rect& name, Vec3 at, Vec2 kept, std::optional<Vec2>& corner) const {
    corner.reset();
    if (controls.empty()) return Vec2(0);
    // What the name shows, its red dot included, as it would stand at `at`.
    const Vec2 offset = Vec2(at) - Vec2(name.Position());
    Area shown = name.ScreenArea();
    const Object& owner = name.Owner();
    for (int i = 0; i < owner.ChildCount(); ++i)
        if (const Ref<Rect> part = owner.Child(i).Get<Rect>(); part && owner.Child(i).ActiveInScene())
            shown = Union(shown, part->ScreenArea());
    shown = {shown.min + offset, shown.max + offset};
    // Where it steps to, it keeps clear of the other names that show, as well as of the controls.
    std::vector<Area> names;
    const auto clear = [&](Vec2 step) {
        const Area moved{shown.min + step, shown.max + step};
        if (moved.min.x < 0 || moved.max.x > Screen::Width()) return false;
        const auto apart = [&](const Area& other) { return moved.Within(other).Empty(); };
        return std::ranges::all_of(controls, apart) && std::ranges::all_of(names, apart);
    };
    if (clear({})) return Vec2(0);
    for (int i = 0; npcNameRoot && i < npcNameRoot->ChildCount(); ++i) {
        const Object& other = npcNameRoot->Child(i);
        const Ref<OpacityGroup> group = other.Get<OpacityGroup>();
        if (&other == &owner || !other.ActiveInScene() || !other.Get<Text>() || (group && group->alpha <= 0)) continue;
        Area area = other.Get<Rect>()->ScreenArea();  // with its red dot
        for (int j = 0; j < other.ChildCount(); ++j)
            if (const Ref<Rect> part = other.Child(j).Get<Rect>(); part && other.Child(j).ActiveInScene())
                area = Union(area, part->ScreenArea());
        names.push_back(area.Grown(kNameGap));
    }
    // A step to a control's side, sideways as far as half the name's width, which keeps it over its point, down as far
    // as two of its heights, which brings it over the head that it names, or up as far as one; and where the name
    // stands in a corner between two controls, both at once.
    const Vec2 size = shown.Size();
    const auto near = [&](Vec2 step) {
        return std::abs(step.x) <= size.x / 2 && step.y >= -kMostDown * size.y && step.y <= kMostUp * size.y;
    };
    std::vector<float> across{0}, upright{0};
    int under = 0;
    const auto upOrDown = [&](const Area& other, std::vector<float>& into) {
        for (const float y : {other.min.y - shown.max.y - kNudge, other.max.y - shown.min.y + kNudge})
            if (y >= -kMostDown * size.y && y <= kMostUp * size.y) into.push_back(y);
    };
    for (const Area& control : controls) {
        if (!shown.Within(control).Empty()) ++under;
        for (const float x : {control.max.x - shown.min.x + kNudge, control.min.x - shown.max.x - kNudge})
            if (std::abs(x) <= size.x / 2) across.push_back(x);
        upOrDown(control, upright);
    }
    // A step to the control's side that would meet another name may go up or down past that name as well.
    std::vector<float> pastNames;
    for (const Area& other : names) upOrDown(other, pastNames);
    std::optional<Vec2> best;
    const auto consider = [&](Vec2 step) {
        if ((!best || glm::length(step) < glm::length(*best)) && clear(step)) best = step;
    };
    for (const float x : across) {
        for (const float y : upright)
            if (x == 0 || y == 0 || under > 1) consider({x, y});
        if (x != 0 && !clear({x, 0}))
            for (const float y : pastNames) consider({x, y});
    }
    // The step that it has, while that still clears the controls, unless a shorter one lies on the same side of
    // them: as the hero walks, the nearest step may change from one side of a control to another, and the name would
    // cross it for nothing; but a step kept on the same side, when a shorter one would do, leaves the name standing
    // far from the head that it names. Round a control's corner the way to the shorter step goes by the outer side.
    if (kept != Vec2(0) && near(kept) && clear(kept)) {
        if (!best || glm::length(*best) >= glm::length(kept)) return kept;
        const auto open = [&](Vec2 from, Vec2 to) {
            const float way = Distance(from, to);
            for (float done = kPathStep; done < way; done += kPathStep)
                if (!clear(Lerp(from, to, done / way))) return false;
            return clear(to);
        };
        const Vec2 to = *best;
        if (open(kept, to)) return best;
        for (const Vec2& turn : {Vec2{kept.x, to.y}, Vec2{to.x, kept.y}})
            if (open(kept, turn) && open(turn, to)) {
                corner = turn;
                return best;
            }
        return kept;
    }
    return best;
}

void BarManager::ReBack(LifeBar& bar) {
    if (NameHas(bar, "Enemy"))
        PutBack(oldBars, bar);
    else
        bar.Owner().Active(false);
}

void BarManager::BossReBack(BossBar& bar) {
    if (NameHas(bar, "BossBar_2_"))
        Destroy(bar.Owner());
    else
        PutBack(oldBossBars, bar);
}

void BarManager::EggReBack(EggBar& bar) {
    PutBack(eggbars, bar);
}

void BarManager::OfflineReBack(OfflineBar& bar) {
    PutBack(offlines, bar);
}

void BarManager::NPCNameReBack(Text& label) {
    PutBack(npcNames, label);
}

void BarManager::HurtBack(Crit& number) {
    PutBack(hurtList, number);
}

void BarManager::ShowNumber(std::string text, Color color, float scale, Vec3 point, bool crit, float add) {
    const Ref<Crit> number = Take(hurtList, 0, hurtUIPrefab, Owner(), "Hurt_");
    const Ref<Text> label = number->Get<Text>();
    label->Value(std::move(text));
    label->font = currentFont;
    number->Owner().Scale(scale);
    number->OnReset(point, color, crit, add, float(LaneFor(point)) * kLine * scale);
}

int BarManager::LaneFor(Vec3 point) {
    const double now = Clock::PreciseTime();
    while (!started.empty() && (now - started.front().time > kSameMoment || now < started.front().time))
        started.pop_front();
    std::array<bool, kLanes> taken{};
    for (const Started& other : started)
        if (Distance(other.point, point) < kSamePoint) taken[size_t(other.lane)] = true;
    const auto free = std::ranges::find(taken, false);
    const int lane = free == taken.end() ? 0 : int(free - taken.begin());
    started.push_back({point, now, lane});
    return lane;
}

void BarManager::ShowHurt(Vec3 point, int hurt, float add) {
    ShowNumber(std::to_string(hurt), def, kSmallNumber, point, false, add);
}

void BarManager::ShowHurtCrit(Vec3 point, int hurt, float add) {
    ShowNumber("暴击 " + std::to_string(hurt), cirt, kLargeNumber, point, true, add);
}

void BarManager::ShowPlayerHurt(const Object& point, int64_t hurt) {
    ShowNumber("-" + std::to_string(hurt), kRed, kSmallNumber, point.Position() + kUp * kAboveHero, false);
}

void BarManager::ShowPlayerHurt(const Object& point, const std::string& hurt) {
    ShowNumber(hurt, kYellow, kSmallNumber, point.Position() + kUp * kAboveHero, true);
}

void BarManager::ShowSecKill(const Object& point, const std::string& hurt) {
    ShowNumber(hurt, kYellow, kLargeNumber, point.Position() + kUp * kAboveVictim, true);
}

void BarManager::ShowGold(const Object& point, const std::string& hurt) {
    ShowNumber(hurt, kYellow, kLargeNumber, point.Position(), true);
}

void BarManager::ShowRelHP(const Object& point, int add) {
    ShowNumber("+" + std::to_string(add), kGreen, kSmallNumber, point.Position() + kUp * kAboveHero, false);
}

}  // namespace talvor
