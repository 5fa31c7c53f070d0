/*
 * Collects the matching template paths on the first frame; from then on the two buttons drive
 * everything through `Show`. That swaps the old exhibit for a new one and hands it to `SetOff`,
 * with `index_` as the place from which both buttons count. Nothing is on show until the first
 * click.
 */
#include "tools/prototype_gallery.h"

#include "combat/skills/other_attacks.h"
#include "combat/skills/player_skill.h"
#include "combat/skills/skill_releaser.h"
#include "combat/weapons/talvor.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace talvor {
namespace {

constexpr std::string_view kFolder = "Prototypes/";
constexpr int kDamage = 100;
constexpr float kSkillSeconds = 10, kOrbitRadius = 3;

}  // namespace

ENGINE_COMPONENT(PrototypeGallery);

void PrototypeGallery::OnFirstFrame() {
    for (const std::string& path : Template::All())
        if (path.starts_with(kFolder)) paths_.push_back(path);
    previous->OnClick.Add(this, [this] { Show(index_ - 1); });
    next->OnClick.Add(this, [this] { Show(index_ + 1); });
    title->Value("Prototypes");
    // One before the first, so that `next` opens with index 0.
    index_ = -1;
}

void PrototypeGallery::Show(int index) {
    // The remainder of a negative index is negative, hence the second step: with 5 templates, -1
    // becomes 4, and 5 becomes 0.
    index_ = (index % Count() + Count()) % Count();
    const std::string& path = paths_.at(index_);
    title->Value(fmt::format("{} ({}/{})", path.substr(kFolder.size()), index_ + 1, Count()));
    Destroy(exhibit_);
    const Asset<Template> from = Load<Template>(path);
    if (from->Root().Get<Canvas>())
        exhibit_ = Spawn(from);
    else
        exhibit_ = Spawn(from, from->Root().Get<Rect>() ? screenStage : worldStage);
    SetOff(*exhibit_);
}

void PrototypeGallery::SetOff(Object& exhibit) {
    if (const auto shot = exhibit.Get<DefAttack>()) shot->Shot(target, false, true, kDamage);
    if (const auto blade = exhibit.Get<TalvorLight>()) blade->Init(kDamage, exhibit.Position(), exhibit.Rotation());
    if (const auto skill = exhibit.Get<PlayerSkill>()) {
        SkillReleaser::_instance->Lifetime = kSkillSeconds;
        skill->Release();
    }
    const auto ring = exhibit.GetAllInChildren<ThunderTalvor>();
    // Each blade learns its place and the size of the ring: three get (0, 3), (1, 3) and (2, 3).
    for (size_t i = 0; i < ring.size(); ++i) ring[i]->Init(int(i), int(ring.size()), kOrbitRadius);
}

}  // namespace talvor
