/*
 * Writes life, levels, drops and times into the images and texts of the bars. An enemy's longer
 * `Init` runs the shorter ones first, so a bar from the pool is switched on and full before its
 * drops are written. Life comes as a fraction or as two amounts, which `Share` turns into a
 * fraction from 0 to 1. `Delete` on the enemy, boss and hero bars hands them back to `BarManager`.
 */
#include "core/bars/life_bar.h"

#include "core/bars/bar_manager.h"
#include "core/text/language_manager.h"
#include "core/text/strings.h"
#include "engine/core/numbers.h"
#include "engine/render/camera.h"
#include "engine/text/world_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace talvor {
namespace {

constexpr float kEliteScale = 0.6f;

/// In the icon face: "c5s2".
std::string DropText(int coin, int gem, int stone) {
    // Amounts of zero or less are left out: 5, 0 and 2 give "c5s2", and no drops give an empty
    // text, which also wipes what a pooled bar showed before.
    std::string text;
    for (auto [letter, amount] : {std::pair{'c', coin}, {'g', gem}, {'s', stone}})
        if (amount > 0) text += letter + std::to_string(amount);
    return text;
}

std::string IdText(int id) {
    return id > 0 ? std::to_string(id) : "";
}

float Share(int64_t part, int64_t whole) {
    // Divided as floats, since whole numbers would give 0 for anything short of full: 30 of 120 is
    // 0.25. A negative part gives 0.
    return Clamp01(float(part) / float(whole));
}

}  // namespace

ENGINE_COMPONENT(EnemyBar);

void EnemyBar::Init(int count) {
    Owner().Active(true);
    // What the longer overloads call `hp` ends up here as the figure for the level; it does not
    // affect the fill.
    level->Value(std::to_string(count));
    HideIcon();
    UpdateBar(1.0f);
}

void EnemyBar::Init(int hp, int coin, int gem, int ston) {
    Init(hp);
    coinText->Value(DropText(coin, gem, ston));
}

void EnemyBar::Init(int hp, int coin, int gem, int ston, int id) {
    Init(hp, coin, gem, ston);
    text_ID->Value(IdText(id));
}

void EnemyBar::UpdateBar(float fraction) {
    image->fill = Clamp01(fraction);
}

void EnemyBar::Delete() {
    HideIcon();
    BarManager::_instance->ReBack(*this);
}

ENGINE_COMPONENT(EnemyBarThreeD);

void EnemyBarThreeD::Init(int count) {
    Owner().Active(true);
    level->Value(std::to_string(count));
    UpdateBar(1.0f);
}

void EnemyBarThreeD::Init(int hp, int coin, int gem, int ston) {
    Init(hp);
    coinText->Value(DropText(coin, gem, ston));
}

void EnemyBarThreeD::UpdateBar(float fraction) {
    mesh->parameters.Set("_Health", Clamp01(fraction));
    // Takes the camera's own rotation, so the bar lies parallel to the screen. It is renewed only
    // when the life is updated.
    Owner().Rotation(Camera::Main()->Owner().Rotation());
}

void EnemyBarThreeD::Delete() {
    BarManager::_instance->ReBack(*this);
}

ENGINE_COMPONENT(BossBar);

void BossBar::SetType(bool boss) {
    iconBoss->Active(boss);
    iconElite->Active(!boss);
    Owner().Scale(boss ? 1 : kEliteScale);
    HideIcon();
    UpdateBar(1.0f);
}

void BossBar::Init() {
    Owner().Active(true);
    UpdateBar(1.0f);
    // A pooled bar may still hold the last foe's figures; new ones come with the first update that
    // gives two amounts.
    text_Life->Value("");
}

// Writes texts only: the fill and the active state stay as `SetType` and the plain `Init` left
// them.
void BossBar::Init(int /*hp*/, int coin, int gem, int ston) {
    coinText->Value(DropText(coin, gem, ston));
    text_Life->Value("");
}

void BossBar::Init(int hp, int coin, int gem, int ston, int id) {
    Init(hp, coin, gem, ston);
    text_ID->Value(IdText(id));
}

void BossBar::UpdateBar(int64_t curry, int64_t max) {
    // The fraction sets the fill and the percentage, then the figures follow. Life of -30 out of
    // 1000 reads "0/1000".
    UpdateBar(Share(curry, max));
    text_Life->Value(fmt::format("{0}/{1}", std::max<int64_t>(curry, 0), max));
}

void BossBar::UpdateBar(float fraction) {
    image->fill = Clamp01(fraction);
    // Taken from the clamped fill, so the figure agrees with the picture: a fraction of 1.2 reads
    // as 100%.
    text->Value(F0(image->fill * 100) + "%");
}

void BossBar::Delete() {
    HideIcon();
    BarManager::_instance->BossReBack(*this);
}

ENGINE_COMPONENT(HeroBar);

void HeroBar::OnCreate() {
    longBar->Owner().Active(isLong);
    longBack->Owner().Active(isLong);
    // Clears the whole row of pips, which the long bar replaces.
    if (isLong) ShowPips(0, 0);
}

void HeroBar::Init(int count) {
    if (isLong)
        longBar->fill = 1;
    else
        ShowPips(count, count);
    Owner().Active(true);
}

void HeroBar::UpdateBar(int64_t curry, int64_t max) {
    if (!isLong) return ShowPips(curry, max);
    longBar->fill = Share(curry, max);
    if (text) text->Value(std::to_string(std::max<int64_t>(curry, 0)));
}

void HeroBar::ShowPips(int64_t filled, int64_t all) {
    // With 3 of 5, the first three pips and the first five backs show and the rest are hidden. A
    // count beyond the row's length just shows the whole row.
    for (int i = 0; const Ref<Object>& pip : points) pip->Active(i++ < filled);
    for (int i = 0; const Ref<Object>& back : backs) back->Active(i++ < all);
}

void HeroBar::Delete() {
    BarManager::_instance->ReBack(*this);
}

ENGINE_COMPONENT(EggBar);

std::string EggBar::Countdown(int64_t seconds) {
    if (seconds < 1) return LanguageManager::GetTextByKey(LanguageKey::孵化完成);
    return MinutesAndSeconds(int(seconds));
}

void EggBar::OnCreate() {
    // A hatched egg's bar is written once, and the settings can switch the language while it shows.
    LanguageManager::OnLanguageConfigFinish.Add(this, [this] { UpdateBar(time_, 0); });
}

void EggBar::UpdateBar(int64_t time, int64_t /*max*/) {
    // Kept so that a change of language can write the same moment again.
    time_ = time;
    text_Timer->Value(Countdown(time));
}

ENGINE_COMPONENT(OfflineBar);

void OfflineBar::UpdateBar(const std::string& amount, int seconds) {
    text_Earnings->Value(amount);
    // Hours do not wrap into days: 3725 seconds read "01:02:05", and 360000 read "100:00:00".
    text_Timer->Value(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

}  // namespace talvor
