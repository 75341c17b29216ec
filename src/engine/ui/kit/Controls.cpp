/*
 * Builds the controls that consist of several widgets, and stores those widgets in the control's
 * own fields, through which the control works them. Text fields and dropdowns share
 * AddFieldControl, and the scrolling views share AddScroller. The parts are filled in before calls
 * such as SetText, SetOptions and SetRange, and that order should be kept when a part is added.
 */
#include "engine/ui/kit/Kit.h"

namespace plink::kit {

namespace {

constexpr std::string_view kFieldPicture = "kit/field";
constexpr float kCheckBoxSize = 72.0f;
constexpr float kKnobSize = 72.0f;
constexpr float kSliderTrackHeight = 40.0f;
constexpr float kArrowSize = 56.0f;
constexpr float kStrokeWidth = 4.0f;
constexpr float kThumbWidth = 10.0f;
constexpr Color kPlaceholderInk = Color::Hex(0xB9A487);
constexpr TextStyle kFieldText = kBody.Left().OneLine();

// The control sits on the same object as its field picture, which is also the image it tints as
// its target.
template <class C>
C& AddFieldControl(const Spot& spot) {
    Image& field = AddImage(spot, kFieldPicture);
    C& control = field.Owner().Add<C>();
    control.m_TargetImage = field;
    return control;
}

// A plain box in one colour, which serves as option row, scroll thumb, caret and composition line.
Image& AddStroke(const Spot& spot, Color color) {
    Image& stroke = AddCard(spot, Surface::Plain);
    stroke.SetColor(color);
    return stroke;
}

// Given to the dropdown as m_BuildList, so its signature has to match that field. The selected
// option is recognised by its text, so options with equal texts are all gold.
Widget& BuildOptionList(SceneObject& parent, const Dropdown& dropdown) {
    Image& list = AddImage({parent, "Options", At::Top(kFit)}, kFieldPicture);
    list.SetLayout(Layout::Column(0.0f).Padded(kGap));
    // Keeps touches on the padding around the rows from reaching what lies behind the list.
    list.SetTakesTouches(true);
    for (const std::string& option : dropdown.Options()) {
        Image& row =
            AddStroke({list, "Option", At::Top(kTouchSize)}, option == dropdown.SelectedOption() ? kGold : kWhite);
        AddLabel({row, "Label", At::Fill().Inset(kGap, 0.0f)}, kFieldText, option);
        MakePressable(row);
    }
    AddFadeIn(list.Owner());
    return list;
}

// Nests view, viewport and content. Only the viewport clips, so whatever is added to the view
// itself, such as the track, can lie outside it.
ScrollView& AddScroller(const Spot& spot, const Placement& content, const Layout& layout) {
    auto& view = AddGroup(spot).Owner().Add<ScrollView>();
    view.m_Viewport = AddGroup({view, "Viewport"});
    view.m_Viewport->SetClipsChildren(true);
    view.m_Content = AddGroup({*view.m_Viewport, "Content", content}, layout);
    return view;
}

// The thumb runs just outside the view, in the margin that every panel has.
ScrollView& AddUprightScroller(const Spot& spot, float contentHeight, const Layout& layout) {
    ScrollView& view = AddScroller(spot, At::Top(contentHeight), layout);
    // A strip 10 wide at the right edge, moved by 20, covers the space from 10 to 20 beyond the
    // view. It hangs on the view because the viewport would cut it off.
    const Widget& track = AddGroup({view, "Track", At::Right(kThumbWidth).Moved(2.0f * kThumbWidth, 0.0f)});
    view.m_Thumb = AddStroke({track, "Thumb", At::Top(0.0f)}, kWood.WithAlpha(0.45f));
    return view;
}

} // namespace

Toggle& AddToggle(const Spot& spot, std::string_view caption) {
    auto& toggle = AddGroup(spot).Owner().Add<Toggle>();
    toggle.GetWidget().SetMinTouchSize(kTouchSize);
    Image& box = AddImage({toggle, "Box", At::MiddleLeft(kCheckBoxSize, kCheckBoxSize)}, kFieldPicture);
    SceneObject& check = AddIcon({box, "Check", At::Fill().Moved(6.0f, 6.0f)}, kCheckIcon).Owner();
    // Switched off before the entrance is added, so the toggle starts unchecked and the mark pops
    // in once it is shown.
    check.SetActive(false);
    AddPopIn(check);
    // The caption begins after the box and a gap, while the touch size is set on the group around
    // both.
    AddLabel({toggle, "Label", At::Fill().Inset(kCheckBoxSize + kWideGap, 0.0f, 0.0f, 0.0f)}, kBody.Left(), caption);
    toggle.m_TargetImage = box;
    toggle.m_Checkmark = check;
    return toggle;
}

Slider& AddSlider(const Spot& spot) {
    auto& slider = AddGroup(spot).Owner().Add<Slider>();
    const Image& track = AddImage({slider, "Track", At::Middle(kSliderTrackHeight)}, "kit/bar_track");
    slider.m_Fill = AddImage({track, "Fill", At::Fill().Inset(6.0f)}, "kit/bar_fill");
    slider.m_Fill->SetColor(kGreen);
    // Half a knob narrower at each end, so the knob stays inside: a slider 400 wide leaves travel
    // from 36 to 364 for the knob's centre.
    const Widget& travel = AddGroup({slider, "Travel", At::Fill().Inset(kKnobSize / 2.0f, 0.0f)});
    Image& knob = AddIcon({travel, "Knob", At::Center(kKnobSize, kKnobSize)}, "kit/round_gold");
    slider.m_Knob = knob;
    slider.m_TargetImage = knob;
    slider.SetRange(0.0f, 1.0f);
    return slider;
}

InputField& AddInputField(const Spot& spot, std::string_view placeholder) {
    auto& field = AddFieldControl<InputField>(spot);
    Widget& area = AddGroup({field, "Area", At::Fill().Inset(kWideGap, kSmallGap)});
    // Cuts off text that is longer than the field, along with the caret and the composition line.
    area.SetClipsChildren(true);
    field.m_Placeholder = AddLabel({area, "Placeholder"}, kFieldText.Colored(kPlaceholderInk), placeholder);
    field.m_Label = AddLabel({area, "Text", At::Left(kFit)}, kFieldText);
    field.m_Label->SetLiteral(true);
    const float lineHeight = kFieldText.size + kSmallGap;
    // Lies half a line below the middle, level with the caret's lower end, and starts with no
    // width.
    field.m_CompositionMark =
        AddStroke({area, "Composition", At::MiddleLeft(0.0f, kStrokeWidth).Moved(0.0f, -lineHeight / 2.0f)}, kBlue);
    field.m_Caret = AddStroke({area, "Caret", At::MiddleLeft(kStrokeWidth, lineHeight)}, kLinkInk);
    // Comes last, when the label, placeholder and both marks are in place.
    field.SetText({});
    return field;
}

Dropdown& AddDropdown(const Spot& spot, std::vector<std::string> options) {
    auto& dropdown = AddFieldControl<Dropdown>(spot);
    // The wider inset on the right keeps a long option from running under the arrow.
    const Placement caption = At::Fill().Inset(kWideGap, 0.0f, kArrowSize + kWideGap, 0.0f);
    dropdown.m_Caption = AddLabel({dropdown, "Caption", caption}, kFieldText);
    AddIcon({dropdown, "Arrow", At::Right(kArrowSize).Inset(kGap)}, kArrowDownIcon);
    dropdown.m_BuildList = BuildOptionList;
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

// Starts at height 0 and without a layout, so nothing gives the content a height until the screen
// does.
ScrollView& AddScrollView(const Spot& spot) {
    return AddUprightScroller(spot, 0.0f, {});
}

ScrollView& AddScrollList(const Spot& spot, float spacing) {
    return AddUprightScroller(spot, kFit, Layout::Column(spacing));
}

ScrollView& AddScrollGrid(const Spot& spot, Vec2 cellSize, float spacing) {
    return AddUprightScroller(spot, kFit, Layout::Grid(cellSize, spacing));
}

// Built without a track, so m_Thumb is not set here as it is for the upright views.
ScrollView& AddScrollStrip(const Spot& spot, float spacing) {
    ScrollView& view = AddScroller(spot, At::Left(kFit), Layout::Row(spacing));
    view.m_Horizontal = true;
    return view;
}

} // namespace plink::kit
