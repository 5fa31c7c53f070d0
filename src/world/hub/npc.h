#pragma once

#include "core/text/language_key.h"
#include "world/hub/npc_manager.h"

namespace engine {
class Rect;
}

namespace talvor {

/// What the hub's characters and the town portal's doors share: a type, and a name that floats above them.
class NamedNPC : public Behaviour {
public:
    NPCType mtype = NPCType::Skill_All;
    float namePoint = 3.6f;  ///< The label's height.
    FIELDS(mtype, namePoint);

    Ref<Rect> nemaLabel;  ///< Its first child is the red dot.

    /// After it has been moved.
    void UpdateNamePos() { worldPosition = Position() + kUp * namePoint; }

    void OnLateFrame() override;
    void OnMessage(Message& message) override { message.Handle("UpdateNamePos", this, &NamedNPC::UpdateNamePos); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { HandBackLabel(); }

    /// Takes a fresh label, without a dot.
    void Label(const std::string& text);
    void HandBackLabel();
    /// Off the screen beyond `range` of the camera.
    Vec3 LabelOnScreen(float range = kLabelRange) const;
    static constexpr float kLabelRange = 50;

private:
    Vec3 worldPosition;
};

/// A character who opens his feature's panel when the hero walks up to him, after a few words the first time.
class NPC : public NamedNPC {
public:
    int talkID = 100;  ///< The first talk; 0 for none.
    FIELDS(talkID);

    bool istolked() const;
    void istolked(bool value);
    void ShowName();
    virtual void TolkBack();

    void OnFirstFrame() override { ShowName(); }
    void OnContactEnter(Collider& other) override;
};

/// The same behind a level gate. He can also be lent to another place for a while, where he calls out to the hero.
class NPCNormal : public NPC {
public:
    int unlockLevel = 0;  ///< Counted from 0.
    bool showName = true;
    FIELDS(unlockLevel, showName);

    bool isUnlocked = false;

    void ChangePlayerLevel();
    void TolkBack() override;
    /// He has been placed away from home. `back` is called once the hero has left him behind.
    void ShowTemp(std::function<void()> back);
    /// He is home again.
    void EndTemp();

    void OnFirstFrame() override;
    void OnContactEnter(Collider& other) override;

private:
    void OnDisable() override;

    void CheckDistance();
    void ShowBox();

    std::function<void()> tempBack;
    bool showdialog = false;
    Ref<Object> ui;  // His speech bubble.
};

/// A place that floats its name above it as the characters do, such as the launch pad. Its name hides while the place
/// is shrunk to nothing, as the portal is on a journey.
class NamedPlace : public NamedNPC {
public:
    LanguageKey nameID = LanguageKey::飞行挑战入口;
    float range = kLabelRange;  ///< How far from the camera the name still shows.
    FIELDS(nameID, range);

    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    void ShowName();
};

/// An end of the town portal: `back2City` out in the world, `back2City2` at home.
class NPCDoor : public NamedNPC {
public:
    LanguageKey nameID = LanguageKey::主页_41;
    Ref<Object> backPoint;  ///< Where the hero comes back to.
    bool showName = true;
    FIELDS(nameID, backPoint, showName);

    void BackCity();

    void OnFirstFrame() override;
    void OnContactEnter(Collider& other) override;

private:
    void OnEnable() override;
    void OnDisable() override { HandBackLabel(); }

    void ShowName();

    bool started_ = false;
};

}  // namespace talvor
