#pragma once

#include <deque>
#include <unordered_map>

#include "core/bars/life_bar.h"
#include "engine/ui/geometry.h"

namespace engine {
struct Font;
class OpacityGroup;
class Rect;
class Text;
class WorldText;
}  // namespace engine

namespace talvor {

class Crit;

/// The layer of the canvas that floats over the world: life bars, name labels and rising numbers. It hands them out
/// and pools those that come back. Whoever takes a bar or a label places it; numbers look after themselves. Whatever
/// would slip under one of the HUD's controls, or stand against one, fades out there, and so does a text in the world
/// that it is given, such as a boss's countdown; but not the hero's bar and the sky's boss bar, which have places of
/// their own.
class BarManager : public Behaviour {
public:
    static inline Ref<BarManager> _instance;

    /// Once the language is known.
    void Init();

    Ref<LifeBar> GetHeroBar();
    Ref<LifeBar> GetEnemyBar(bool boss, int level);
    /// A boss's, or else an elite's. Over the sky islands it has a fixed place at the top of the screen.
    Ref<BossBar> GetBossBar(bool boss, int level);
    Ref<EggBar> GetEggBar();
    Ref<OfflineBar> GetOffLineBar();
    /// A label, whose object also has the `Text`. One that names a level ("Lv") is grey.
    Ref<Rect> getNpcName(const std::string& name);
    /// Where a name over that point of the screen stands: whole within the screen's sides once any of it would show,
    /// and aside of a control that it would slip under, when a short step takes it clear, at its size or a little
    /// smaller (else it fades there).
    static Vec3 NameAt(Rect& name, Vec3 point);

    /// The HUD's controls, which nothing floats under. Each new HUD gives its own.
    void KeepClearOf(std::vector<Ref<Rect>> controls) { clearOf = std::move(controls); }
    /// While a panel covers the HUD (or a window does, at home), everything here fades out but the sky's boss bar: the
    /// world behind a shade reads as a backdrop, where names and bars would clutter it and peep out round the window.
    void Covered(bool covered) { covered_ = covered; }
    /// Once a frame, after everything has been placed.
    void FadeUnderControls();
    /// A text that stands in the world, such as a boss's countdown over its place, fades with the rest where it would
    /// show under a control, or while a panel covers the HUD, and where a side of the screen would cut it; it stands
    /// over a place of its own, so it never steps aside.
    void FadeWithLabels(WorldText& text);
    /// Where a text in the world shows on the screen.
    static Area OnScreen(WorldText& text);

    void ReBack(LifeBar& bar);
    void BossReBack(BossBar& bar);
    void EggReBack(EggBar& bar);
    void OfflineReBack(OfflineBar& bar);
    void NPCNameReBack(Text& label);
    void RebackName(Text& label) { NPCNameReBack(label); }
    void HurtBack(Crit& number);

    // Rising numbers. `add` makes one rise that much higher.
    void ShowHurt(Vec3 point, int hurt, float add);
    void ShowHurtCrit(Vec3 point, int hurt, float add);
    void ShowPlayerHurt(const Object& point, int64_t hurt);
    void ShowPlayerHurt(const Object& point, const std::string& hurt);
    void ShowSecKill(const Object& point, const std::string& hurt);
    void ShowGold(const Object& point, const std::string& hurt);
    void ShowRelHP(const Object& point, int add);

    Ref<Object> npcNameRoot;  ///< Holds the name labels and the egg bars.

private:
    template <class T>
    using Pool = std::deque<Ref<T>>;

    void OnCreate() override;
    /// For the numbers, by the language of the moment, which the settings can switch.
    void ChooseFont();
    /// The oldest of the pool when more than `spare` wait, or else a new one, numbered when it has a `prefix`.
    template <class T>
    Ref<T> Take(Pool<T>& pool, size_t spare, Asset<Template> from, Object& parent, const char* prefix = nullptr);
    void ShowNumber(std::string text, Color color, float scale, Vec3 point, bool crit, float add = 0);
    /// Over the enemies' bars, or a foe who stands on the hero would hide what is left of his life; the numbers,
    /// which go last as they start, still rise over it.
    void KeepHeroBarOnTop();
    /// How many lines above its point a new number starts: blades that strike one foe together would write the same
    /// number over itself, so each takes the lowest lane that no number started there a moment ago still holds.
    int LaneFor(Vec3 point);

    Ref<LifeBar> playerBar;
    Asset<Template> enemyBar, bossBar, newBossBar, hurtUIPrefab, namePrefab, offlineBar, eggBar;
    Color def, cirt;
    Asset<Font> defFont, secFont;  ///< Of numbers, for Chinese and for every other language.
    FIELDS(npcNameRoot, playerBar, enemyBar, bossBar, newBossBar, hurtUIPrefab, namePrefab, offlineBar, eggBar, def,
           cirt, defFont, secFont);

    Asset<Font> currentFont;
    Pool<LifeBar> oldBars;
    Pool<BossBar> oldBossBars;
    Pool<Crit> hurtList;
    Pool<Text> npcNames;
    Pool<OfflineBar> offlines;
    Pool<EggBar> eggbars;
    int index = 0;
    struct Started {
        Vec3 point{0};
        double time = 0;  ///< Of the game.
        int lane = 0;
    };
    std::deque<Started> started;  ///< The numbers of the last moment, oldest first.
    std::vector<Ref<Rect>> clearOf;
    bool covered_ = false;
    std::vector<Area> controls;  ///< Where they were at the last look.
    /// What a floating thing is drawn of, found the first time it shows: pooled things come back again and again.
    struct Part {
        Ref<Rect> rect;
        Ref<Text> text;
        std::string measured;  ///< The text when its width was last measured.
        float width = 0;
    };
    struct Floating {
        std::vector<Part> parts;  ///< Its own rectangle first, then its children's.
        Ref<OpacityGroup> group;
        bool boss = false;
        bool bar = false;       ///< An ordinary enemy's.
        bool under = false;     ///< At the last look.
        bool overHero = false;  ///< Over the hero's bar, at the last look.
    };
    std::unordered_map<const Object*, Floating> floating;
    std::vector<Ref<WorldText>> worldTexts;
    Floating& FloatingOf(Object& item);
    /// Where the name stands, by the step that `StepAside` wants for it, which it takes over a few frames.
    Vec3 Aside(Rect& name, Vec3 at);
    /// None, where `at` is clear of the controls; else the step that it has been given, `kept`, while that still
    /// clears them and no shorter one is reached without crossing a control; else the shortest that does, of at most
    /// half the name's width sideways, which keeps it over its point, two of its heights down or one up, or both,
    /// in a corner between two controls or past another name (with its red dot) that a step sideways would meet;
    /// else nothing, and it fades there. Where the way to the new step goes round a control's corner, `corner` is set
    /// to where it turns.
    std::optional<Vec2> StepAside(const Rect& name, Vec3 at, Vec2 kept, std::optional<Vec2>& corner) const;
    struct Stepped {
        Vec2 goal{0};
        std::optional<Vec2> corner;  ///< Where the way to the goal turns, until it has passed there.
        Vec3 shown{0};
        int64_t frame = -2;        ///< When it was last placed.
        bool clear = true;         ///< Its goal stands clear of the controls.
        std::optional<Vec3> size;  ///< Its own scale, before it shrank to fit.
        float shrink = 1;          ///< Of that, as it shows.
        bool shrinking = false;    ///< On its way to a size that stands clear.
    };
    /// A name that is on its way to a step that stands clear does not fade where it passes over a control.
    bool GlidesClear(const Object& name) const;
    std::unordered_map<const Object*, Stepped> steps;
};

}  // namespace talvor
