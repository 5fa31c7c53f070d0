#pragma once

#include "core/panels/base_panel.h"

namespace engine {
class Button;
class Image;
class Rect;
class Text;
struct Sound;
}  // namespace engine

namespace talvor {

class ItemFrame;
class PetPanel;

/// One nest on the hatchery's panel: empty, counting down with a video to hurry it, or with a pet to collect.
class PetSpwanItem : public Behaviour {
public:
    void Init();
    void MinusSpwanTime();
    void PutBack();

private:
    void OnFirstFrame() override;
    void ShowTimer();
    void SpwanFinished();
    void ShowItem(int id);

    int index = 0;
    Ref<Text> text_Name, text_Time;
    Ref<Image> image_Icon, image_Progress;
    Ref<Button> button_Ad, button_back;
    Ref<Object> fximg, fxHatched;  ///< Shown while the egg hatches, and once it has.
    Ref<Object> icon_video, emptyHint;
    Asset<Sound> clip_Collect;
    FIELDS(index, text_Name, text_Time, image_Icon, image_Progress, button_Ad, button_back, fximg, fxHatched,
           icon_video, emptyHint, clip_Collect);
};

/// One stack of eggs in the bag.
class PetBagItem : public Behaviour {
public:
    void Init(int id);

    Ref<PetPanel> panel;

private:
    void OnFirstFrame() override;

    int _id = 0;
};

/// The popup that describes an egg and puts it into a nest.
class PetMsg : public Behaviour {
public:
    void Show(int id);
    void Hide() { Owner().Active(false); }

private:
    void OnFirstFrame() override;
    void Hatch();

    Ref<Button> button_Close, button_Spwan;
    Ref<Text> text_Name, text_Msg;
    Ref<ItemFrame> frame;
    Ref<PetPanel> petPanel;
    FIELDS(button_Close, button_Spwan, text_Name, text_Msg, frame, petPanel);

    int _id = 0;
};

/// The hatchery's panel: its nests, and the eggs in the bag.
class PetPanel : public BasePanel {
public:
    void OnEnter() override;
    /// Shows the nests and the eggs as they are now.
    void Init();
    void ShowEgg(int id) { msgPanel->Show(id); }

private:
    void OnFirstFrame() override;

    Ref<Button> button_Close;
    Ref<PetMsg> msgPanel;
    std::vector<Ref<PetSpwanItem>> spwansEgg;
    Asset<Template> bagPrefab, emptyPrefab;  ///< A stack of eggs, and a free place after them.
    Ref<Object> bagRoot, noEggs;
    Ref<Rect> shelf;            ///< The card around the eggs, which shows them in whole rows.
    float mostShelfHeight = 0;  ///< The card's height from the template.
    FIELDS(button_Close, msgPanel, spwansEgg, bagPrefab, emptyPrefab, bagRoot, noEggs, shelf);
};

}  // namespace talvor
