#pragma once

#include "core/prelude.h"
#include "shop/tasks/tasks_manager.h"

namespace engine {
class Image;
class Rect;
class Text;
}  // namespace engine

namespace talvor {

/// Plays a conversation as a bubble over whoever speaks, a line for each tap. It holds play and hides the stick from
/// the first line until after the handler has run.
class DialogBox : public Behaviour {
public:
    /// Made from "UI/DialogPanel" on first use.
    static Ref<DialogBox> _instance();

    /// Replaces a running dialogue, whose handler is then never called. Without lines it ends at once.
    void ShowDialog(const std::vector<DialogMsg>* Msgs, Ref<Object> target, std::function<void()> callBack = {});
    /// The next line, or the end after the last.
    void NettDialog();
    /// While paused it does not advance.
    void Pause(bool paused) { pause = paused; }
    /// Ends it now, paused or not.
    void Stop();

    bool Showing() const { return rect_Root->Active(); }
    int index = 0;  ///< The line that is shown.
    /// With the new index, once a further line is on the screen.
    Event<int> DialogChanged;

    void OnFrame() override;

private:
    void OnCreate() override;

    void ShowNext();
    void ShowDialog(const std::string& icon, const std::string& nam, const std::string& str, Vec3 pos, bool isplayer);
    static Vec2 ConverPos(Vec3 worldPosition);
    static void CallBack();

    static inline Ref<DialogBox> instance;

    Ref<Object> rect_Root;
    Ref<Rect> rect_Head_Npc, rect_Head_Player, rect_Box, rect_Point;
    Ref<Image> image_Head_Npc, image_Head_Player;
    Ref<Text> text_NpcName, text_Msg;
    Color npc_Color, player_Color;
    FIELDS(rect_Root, rect_Head_Npc, rect_Head_Player, rect_Box, rect_Point, image_Head_Npc, image_Head_Player,
           text_NpcName, text_Msg, npc_Color, player_Color);

    std::vector<DialogMsg> Msgs_;
    Ref<Object> target_;
    std::function<void()> callBack_;
    Ref<Image> box;
    bool pause = false;
    int64_t deafUntil_ = 0;  // The last frame whose tap was meant for something else.
};

}  // namespace talvor
