// The kit's stateful controls: tabs, switches, fields, sliders, toasts, chips and list windows.

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_parts.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"

namespace engine::kit {

using namespace parts;
namespace ks = kit_sprites;

namespace {

/// A toggle on the root that swaps the root's picture and its label's colour with its value.
Toggle* Selectable(Object* root, UISprite* face, Label* label, std::string_view off, std::string_view on, int group,
                   Color offText, Color onText) {
    // The picture is the touch area for the whole tab, so the Toggle beside it depends on this
    // flag.
    face->touchable = true;
    auto* t = root->AddComponent<Toggle>();
    t->group = group;
    // The listener can run after a caller has removed the picture or the label, so it holds Refs
    // and tests them before use. The sprite names are copied into strings because the string_views
    // passed in need only last for this call.
    Ref<UISprite> f = face->GetRef<UISprite>();
    Ref<Label> l = label->GetRef<Label>();
    std::string offName(off), onName(on);
    auto show = [f, l, offName, onName, offText, onText](bool value) {
        if (f) f->SetSprite(value ? onName : offName);
        if (l) l->color = value ? onText : offText;
    };
    t->onChange.Add(*t, [t, show] { show(t->Value()); });
    // Nothing has changed yet, so this call draws the unselected look; in MakeTabButton it also
    // turns the label from kText to kNote. A caller that wants the tab chosen at the start sets
    // the Toggle on the returned root, as the showcase does with its first tabs.
    show(false);
    return t;
}

}  // namespace

Object* MakeTabButton(Object* parent, std::string_view name, std::string_view icon, std::string_view text,
                      glm::vec2 size, int group) {
    // The scope must stay a named local: it then lasts until the function returns, while an
    // unnamed temporary would end on this line.
    BuildScope build;
    int d = BaseDepth(parent);
    Object* root = Node(parent, name);
    UISprite* face = Sprite(root, ks::kTabButton, size, d);
    constexpr float kIcon = 58;
    // The icon hangs from the top edge with a gap of 6. In a cell 100 high its centre is at 50 -
    // 29 - 6 = 15, so it reaches from -14 to 44.
    Sprite(Node(root, "Icon", {0, size.y * 0.5f - kIcon * 0.5f - 6}), icon, glm::vec2(kIcon), d + theme::kPartDepth);
    Label* label = Text(Node(root, "Label", {0, -size.y * 0.5f + 16}), text, theme::Figure(theme::kNoteSize),
                        theme::kText, {size.x - 6, 26}, d + theme::kTextDepth);
    // The 24-wide dot sits 12 in from both edges, flush with the top right corner. It starts
    // hidden; callers find it by the name "Badge" to show it.
    Object* badge = Node(root, "Badge", {size.x * 0.5f - 12, size.y * 0.5f - 12});
    Sprite(badge, ks::kBadgeDot, {24, 24}, d + theme::kMarkDepth);
    badge->SetActive(false);
    root->AddComponent<Button>()->pressScale = false;
    Selectable(root, face, label, ks::kTabButton, ks::kTabButtonSelected, group, theme::kNote, theme::kText);
    return root;
}

Object* MakePageTab(Object* parent, std::string_view name, std::string_view icon, std::string_view text, glm::vec2 size,
                    int group) {
    BuildScope build;
    int d = BaseDepth(parent);
    Object* root = Node(parent, name);
    UISprite* face = Sprite(root, ks::kPageTab, size, d);
    float iconSize = size.y * 0.7f;
    float textShift = 0;
    // A tab of text alone lets its word run closer to the rim; one with an icon keeps a gap from it.
    float inset = 16;
    // With an icon, the text box starts exactly where the icon ends. For a 200 x 54 tab the icon
    // is 37.8 wide and covers -88 to -50.2; the label is 200 - 24 - 37.8 = 138.2 wide around 18.9,
    // so it covers -50.2 to 88. Without an icon the label is centred and 184 wide, 8 short of the
    // rim on each side.
    if (!icon.empty()) {
        inset = 24;
        Sprite(Node(root, "Icon", {-size.x * 0.5f + iconSize * 0.5f + 12, 0}), icon, glm::vec2(iconSize),
               d + theme::kPartDepth);
        textShift = iconSize * 0.5f;
    }
    Label* label = Text(Node(root, "Label", {textShift, 2}), text, theme::ButtonText(theme::kBodySize + 2),
                        theme::kNote, {size.x - inset - 2 * textShift, size.y * 0.7f}, d + theme::kTextDepth);
    root->AddComponent<Button>()->pressScale = false;
    Selectable(root, face, label, ks::kPageTab, ks::kPageTabSelected, group, theme::kNote, theme::kText);
    return root;
}

Object* MakeToast(Object* parent, std::string_view name, std::string_view text, float width) {
    BuildScope build;
    Object* root = Node(parent, name);
    root->AddComponent<Panel>();
    constexpr float kHeight = 64;
    Object* bg = Node(root, "Background");
    // Depths 0 and 1 only order the background and its text. The toast as a whole is placed
    // through the depth of its root's Panel, which the caller sets.
    Sprite(bg, ks::kToast, {width, kHeight}, 0);
    Text(Node(bg, "Label"), text, theme::Body(), theme::kText, {width - 2 * theme::kPadding - 16, kHeight - 16}, 1)
        ->maxLines = 2;
    // The fade is attached but switched off, so the toast stays as built until a caller enables
    // the tween.
    auto* fade = root->AddComponent<TweenAlpha>();
    fade->SetEnabled(false);
    return root;
}

Object* MakeCurrencyChip(Object* parent, std::string_view name, std::string_view icon, std::string_view amount,
                         float width) {
    BuildScope build;
    int d = BaseDepth(parent);
    const float h = theme::kChipHeight, iconSize = theme::kCurrencyIconSize;
    Object* root = Node(parent, name);
    Sprite(root, ks::kChip, {width, h}, d);
    // The icon sits over the chip's left end, a little larger than the chip is tall.
    Sprite(Node(root, "Icon", {-width * 0.5f + iconSize * 0.5f - 2, 0}), icon, glm::vec2(iconSize + 4),
           d + theme::kPartDepth);
    // The amount takes the whole chip right of the icon, short of the rim.
    constexpr float kRim = 4;
    // The icon overhangs the chip's left end by 4 and ends iconSize in from it. The amount's box
    // starts 2 after that and stops 2 before the right end, so kRim is shared between its two
    // sides.
    Text(Node(root, "Amount", {iconSize * 0.5f, 1}), amount, theme::Figure(theme::kNoteSize + 2), theme::kText,
         {width - iconSize - kRim, h - 8}, d + theme::kTextDepth);
    return root;
}

Object* MakeSwitch(Object* parent, std::string_view name, std::string_view onText, std::string_view offText, bool on) {
    BuildScope build;
    int d = BaseDepth(parent);
    constexpr glm::vec2 kTrack(104, 46);
    // The travel is (104 - 40) / 2 - 4 = 28. The knob's outer edge then stops at 48, 4 short of
    // the track's end at 52, on either side.
    constexpr float kKnob = 40, kKnobTravel = (kTrack.x - kKnob) * 0.5f - 4;
    Object* root = Node(parent, name);
    UISprite* track = Sprite(root, ks::kToggleOff, kTrack, d);
    track->touchable = true;
    Object* knob = Node(root, "Knob", {-kKnobTravel, 0});
    Sprite(knob, ks::kToggleKnob, glm::vec2(kKnob), d + theme::kMarkDepth);
    Label* label = Text(Node(root, "Label", {kKnob * 0.4f, 0}), offText, theme::Figure(theme::kNoteSize), theme::kText,
                        {kTrack.x - kKnob - 8, kTrack.y - 10}, d + theme::kTextDepth);
    auto* t = root->AddComponent<Toggle>();
    Ref<UISprite> tr = track->GetRef<UISprite>();
    Ref<Object> k = knob->GetRef();
    Ref<Label> l = label->GetRef<Label>();
    // The listener needs both words for as long as the switch exists, so it keeps its own copies.
    std::string onS(onText), offS(offText);
    auto show = [tr, k, l, onS, offS](bool value) {
        if (tr) tr->SetSprite(value ? ks::kToggleOn : ks::kToggleOff);
        if (k) k->localPosition.x = value ? kKnobTravel : -kKnobTravel;
        if (l) {
            l->SetText(value ? onS : offS);
            // The word moves to the side the knob has left. Switched off, the knob is centred at
            // -28 and the 56-wide label at 16; switched on, the signs flip to 28 and -16.
            l->GetObject().localPosition.x = (value ? -1.0f : 1.0f) * kKnob * 0.4f;
            l->color = value ? theme::kText : theme::kNote;
        }
    };
    t->onChange.Add(*t, [t, show] { show(t->Value()); });
    // The look is drawn by calling show directly and does not rely on onChange. A switch that
    // starts off also needs this, because Text gave its label kText and the off state uses kNote.
    t->Set(on, false);
    show(on);
    return root;
}

Object* MakeTextField(Object* parent, std::string_view name, std::string_view hint, glm::vec2 size) {
    BuildScope build;
    int d = BaseDepth(parent);
    Object* root = Node(parent, name);
    Sprite(root, ks::kInputField, size, d)->touchable = true;
    Label* label = Text(Node(root, "Label"), "", Aligned(theme::Body(), HAlign::Left), theme::kText,
                        {size.x - 2 * theme::kPadding - 8, size.y - 12}, d + theme::kTextDepth);
    // The field stays on one line, and text too long for the box is handled by the label's
    // overflow mode.
    label->overflow = Overflow::ClampContent;
    label->maxLines = 1;
    Object* caret = Node(root, "Caret");
    Sprite(caret, ks::kCaret, {4, theme::kBodySize + 6}, d + theme::kMarkDepth);
    auto* input = root->AddComponent<TextInput>();
    input->label = label->GetRef<Label>();
    // The caret's sprite must already be on the object here, since it is looked up as the object's
    // Widget.
    input->caret = caret->GetComponent<Widget>()->GetRef<Widget>();
    input->hint = hint;
    input->textColor = theme::kText;
    input->hintColor = theme::kNote.WithAlpha(0.7f);
    return root;
}

Object* MakeSlider(Object* parent, std::string_view name, float width, float value) {
    BuildScope build;
    int d = BaseDepth(parent);
    constexpr float kHeight = 24, kInset = 4, kThumb = 44;
    Object* root = Node(parent, name);
    UISprite* track = Sprite(root, ks::kBarTrack, {width, kHeight}, d);
    track->touchable = true;
    Object* fill = Node(root, "Fill", {-width * 0.5f + kInset, 0});
    UISprite* f = Sprite(fill, ks::kBarFillBlue, {width - 2 * kInset, kHeight - 2 * kInset}, d + theme::kPartDepth);
    // The pivot is on the left edge, so the fill keeps its start and changes length to the right.
    // For a width of 260 it starts at -126 and is 252 long when full, leaving 4 of track at both
    // ends.
    f->pivot = {0, 0.5f};
    Object* thumb = Node(root, "Thumb");
    Sprite(thumb, ks::kSliderThumb, glm::vec2(kThumb), d + theme::kMarkDepth);
    auto* slider = root->AddComponent<Slider>();
    slider->foreground = f->GetRef<Widget>();
    slider->thumb = thumb->GetComponent<Widget>()->GetRef<Widget>();
    // The value comes last, once the slider knows the fill and the thumb it has to move.
    slider->SetValue(value, false);
    return root;
}

Object* MakeScrollList(Object* parent, std::string_view name, glm::vec2 size, int depth) {
    Object* root = Node(parent, name);
    auto* p = root->AddComponent<Panel>();
    p->depth = depth;
    p->clipping = true;
    p->clipSize = size;
    constexpr float kSoftEdge = 12;
    // Only the vertical softness is set: rows fade over 12 units at the top and bottom, while the
    // sides are cut sharply.
    p->clipSoftness = {0, kSoftEdge};
    root->AddComponent<ScrollView>();
    return root;
}

}  // namespace engine::kit
