/*
 * Builds the tooltip box once: a dialog panel whose body holds two layouts, a picture with its
 * explanation and the guide to the filter signs. Only text ids are recorded here for the title and
 * the guide; the words are filled in by SetTooltipData, which also shows one layout and hides the
 * other.
 */
#include "presentation/tooltips/UI_PlinkTooltip.h"

#include "engine/ui/kit/Kit.h"

namespace plink {

using namespace kit;

namespace {

constexpr float kPictureSize = 144.0f;
// The height also serves as the width of the icon, which makes it 88 by 88.
constexpr Vec2 kSignCell{392.0f, 88.0f};

struct Sign {
    const char* picture;
    const char* textId;
};

constexpr Sign kRaces[] = {{"UI/UIAssets/UI_ICON_TIKO", "TIKO_RACE"},
                           {"UI/UIAssets/UI_ICON_VARN", "VARN_RACE"},
                           {"UI/UIAssets/UI_ICON_KOGG", "KOGG_RACE"}};
constexpr Sign kBuildingKinds[] = {{"UI/UIAssets/UI_ICON_BUILDINGTROOP", "BUILDTYPE_TROOPPROD"},
                                   {"UI/UIAssets/UI_ICON_TOWER", "BUILDTYPE_TOWER"},
                                   {"UI/UIAssets/UI_ICON_SILO", "BUILDTYPE_SILO"},
                                   {"UI/UIAssets/UI_ICON_TREE", "BUILDTYPE_TREE"},
                                   {"UI/UIAssets/UI_ICON_BUILDINGMISC", "BUILDTYPE_MISC"}};
constexpr Sign kTroopKinds[] = {{"UI/UIAssets/UI_ICON_TRAITS_GROUND", "TROOPTYPE_GROUND"},
                                {"UI/UIAssets/UI_ICON_TRAITS_AIR", "TROOPTYPE_AIR"}};

} // namespace

UI_PlinkTooltip& UI_PlinkTooltip::Build(SceneObject& canvas) {
    SceneObject& root = canvas.AddChild("Tooltip");
    root.SetActive(false);
    auto& tooltip = root.Add<UI_PlinkTooltip>();
    const auto panel = AddPanel(root, kDialog);
    // No close button is needed, because a new touch anywhere closes the box.
    panel.close.Owner().SetActive(false);
    tooltip.m_FixedTexts.push_back({panel.title, "POPUP_TOOLTIP_TITLE"});

    // As high as the picture's 144 units and two gaps.
    Widget& plain = AddRow({panel.body, "Explanation", At::Top(kPictureSize + 2 * kGap)}, kWideGap);
    tooltip.m_NonFilterTooltip = plain.Owner();
    // This picture is the icon's own; SetTooltipData lays the requested one over it.
    tooltip.m_ImageRef = AddIcon({plain, "Picture", At::Left(kPictureSize)}, "UI/UIAssets/HUD/Info");
    tooltip.m_TooltipText = AddLabel({plain, "Text"}, kBody.Left());

    tooltip.BuildFilterGuide(AddColumn({panel.body, "FilterGuide", At::Top(kFit)}, kSmallGap));
    return tooltip;
}

void UI_PlinkTooltip::BuildFilterGuide(Widget& guide) {
    m_FilterTooltip = guide.Owner();
    m_FixedTexts.push_back({AddLabel({guide, "Caption", At::Top(kFit)}, kHeading), "FILTER_GUIDE_TEXT"});
    using Signs = std::span<const Sign>;
    // Spans let tables of different lengths share one loop. They hold 3, 5 and 2 signs, so
    // m_FixedTexts ends with 12 entries: the title, the caption and ten names.
    for (const Signs signs : {Signs(kRaces), Signs(kBuildingKinds), Signs(kTroopKinds)}) {
        AddDivider({guide, "Divider", At::Top(kGap)});
        Widget& grid = AddGroup({guide, "Signs", At::Top(kFit)}, Layout::Grid(kSignCell, kSmallGap));
        for (const auto& [picture, textId] : signs) {
            Widget& cell = AddRow({grid, "Sign"});
            AddIcon({cell, "Icon", At::Left(kSignCell.y)}, picture);
            m_FixedTexts.push_back({AddLabel({cell, "Name"}, kBody.Left()), textId});
        }
    }
}

} // namespace plink
