#pragma once

#include "core/prelude.h"

namespace engine {
class Image;
class SpriteRenderer;
class Text;
class WorldText;
}  // namespace engine

namespace talvor {

/// The base of every bar that floats over the world. Its owner takes it from `BarManager`, keeps it at the right point
/// of the screen with `Position`, and gives it back with `Delete`. Each kind answers only what it can show.
class LifeBar : public Behaviour {
public:
    virtual void Init() {}
    /// With an enemy's level, or the number of the hero's pips.
    virtual void Init(int /*count*/) {}
    /// With an enemy's level and what it drops.
    virtual void Init(int /*hp*/, int /*coin*/, int /*gem*/, int /*ston*/) {}
    /// The same with its drop id, for developers.
    virtual void Init(int /*hp*/, int /*coin*/, int /*gem*/, int /*ston*/, int /*id*/) {}
    virtual void UpdateBar(int64_t /*curry*/, int64_t /*max*/) {}
    virtual void UpdateBar(float /*fraction*/) {}
    virtual void UpdateBar(const std::string& /*amount*/, int /*seconds*/) {}
    /// A blow comes in so many seconds.
    virtual void Attack(float /*seconds*/) {}
    virtual void Delete() {}
};

/// An ordinary enemy's life, level and drops.
class EnemyBar : public LifeBar {
public:
    using LifeBar::Init, LifeBar::UpdateBar;
    void Init(int count) override;
    void Init(int hp, int coin, int gem, int ston) override;
    void Init(int hp, int coin, int gem, int ston, int id) override;
    void UpdateBar(float fraction) override;
    void Delete() override;
    void HideIcon() { icon->Active(false); }

private:
    Ref<Image> image;
    Ref<Text> level, coinText, text_ID;
    Ref<Object> icon;
    FIELDS(image, level, coinText, icon, text_ID);
};

/// The same as a thing in the world rather than on the canvas.
class EnemyBarThreeD : public LifeBar {
public:
    using LifeBar::Init, LifeBar::UpdateBar;
    void Init(int count) override;
    void Init(int hp, int coin, int gem, int ston) override;
    void Init(int hp, int coin, int gem, int ston, int /*id*/) override { Init(hp, coin, gem, ston); }
    void UpdateBar(float fraction) override;
    void Delete() override;

private:
    Ref<WorldText> level, coinText;
    Ref<SpriteRenderer> mesh;
    FIELDS(level, coinText, mesh);
};

/// The larger bar of elites and bosses, with a badge and the life left in figures.
class BossBar : public LifeBar {
public:
    using LifeBar::Init, LifeBar::UpdateBar;
    /// A boss's, or else an elite's.
    void SetType(bool boss);
    void Init() override;
    void Init(int hp, int coin, int gem, int ston) override;
    void Init(int hp, int coin, int gem, int ston, int id) override;
    void UpdateBar(int64_t curry, int64_t max) override;
    void UpdateBar(float fraction) override;
    void Delete() override;
    void HideIcon() { icon->Active(false); }

private:
    Ref<Image> image;
    Ref<Text> text, coinText, text_ID, text_Life;
    Ref<Object> iconBoss, iconElite, icon;
    FIELDS(image, text, coinText, iconBoss, iconElite, icon, text_ID, text_Life);
};

/// The hero's life, as one long bar or as a row of pips.
class HeroBar : public LifeBar {
public:
    using LifeBar::Init, LifeBar::UpdateBar;
    void Init(int count) override;
    void UpdateBar(int64_t curry, int64_t max) override;
    void Delete() override;

private:
    void OnCreate() override;
    void ShowPips(int64_t filled, int64_t all);

    bool isLong = true;
    std::vector<Ref<Object>> points, backs;
    Ref<Image> longBar, longBack;
    Ref<Text> text;
    FIELDS(isLong, points, backs, longBar, longBack, text);
};

/// The seconds until an egg hatches.
class EggBar : public LifeBar {
public:
    using LifeBar::UpdateBar;
    void UpdateBar(int64_t time, int64_t max) override;
    /// Minutes and seconds, an hour as "60:00"; with none left, that it has hatched.
    static std::string Countdown(int64_t seconds);

private:
    void OnCreate() override;

    Ref<Text> text_Timer;
    FIELDS(text_Timer);

    int64_t time_ = 0;  ///< Shown last.
};

/// What a character has earned for the player, and in what time.
class OfflineBar : public LifeBar {
public:
    using LifeBar::UpdateBar;
    void UpdateBar(const std::string& amount, int seconds) override;

private:
    Ref<Text> text_Earnings, text_Timer;
    FIELDS(text_Earnings, text_Timer);
};

}  // namespace talvor
