#pragma once

#include "core/prelude.h"
#include "core/save/skilltype.h"
#include "engine/render/sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace talvor {

/// One talent on the talent screen. Each of its levels adds `addtion` to one of the hero's saved attributes.
class RandomItems : public Behaviour {
public:
    static constexpr int kMaxLevel = 10;

    /// Shows the saved level.
    void Init();
    /// Gains a level and tells of it in the three texts of the result box.
    void AddLevel(Text& title, Text& about, Text& gain);
    /// What all its levels give.
    std::string GetMsg() const;
    std::string GetName() const { return NameOf(skilltype); }

    Skilltype skilltype{};
    float addtion = 0;
    int msgID = 0;  ///< Its record in the skill list.
    Ref<Button> button;
    Ref<Text> text_Level, text_Name;
    Ref<Image> image;
    FIELDS(skilltype, addtion, msgID, button, text_Level, text_Name, image);

    int level = 0;
    Asset<Sprite> sprite;

private:
    void OnCreate() override;
    void SetMsg(Text& title, Text& about, Text& gain);

    std::vector<std::string> msgs;
};

/// The tooltip of a talent. Any press hides it.
class RandomSkillMsg : public Behaviour {
public:
    void ShowMsg(Vec3 position, const std::string& text);
    void OnFrame() override;

private:
    Ref<Text> text_Msg;
    FIELDS(text_Msg);
    int64_t shownAt_ = 0;
};

}  // namespace talvor
