/*
 * Builds the help panels and fills them from one table of topics. RegisterPanels files the same
 * Build for each topic, Build makes a frame with an empty strip and an empty row of marks, and
 * Initialise adds the pages and marks of the chosen topic. Initialise appends to what is there, so
 * it should run once on a panel, after Build.
 */
#include "presentation/tutorial/UI_Tutorial.h"

#include "engine/ui/kit/Kit.h"
#include "foundation/text/Global_Localisation.h"
#include "hud/panels/PanelBackKey.h"
#include "hud/panels/UI_Panel.h"
#include "hud/widgets/UI_Button.h"

namespace plink {

using namespace kit;

namespace {

// A page's picture and its text are named after the topic and the page's number.
struct Topic {
    PanelEnum panel;
    // Used as written in picture paths, and in upper case in text ids.
    const char* name;
    // Each number from 1 up to this needs its own picture and text.
    int pages;

    // For Buildings, the ending STRING3 looks up PLK_TUTORIAL_BUILDINGS_STRING3.
    std::string TextOf(const std::string& ending) const {
        return Global_Localisation::GetText("PLK_TUTORIAL_" + Strings::ToUpper(name) + "_" + ending);
    }
};

constexpr Topic kTopics[] = {{PanelEnum::UI_Tutorial_HQ, "HQ", 2},
                             {PanelEnum::UI_Tutorial_Facilities, "Facilities", 2},
                             {PanelEnum::UI_Tutorial_Buildings, "Buildings", 4},
                             {PanelEnum::UI_Tutorial_Troops, "Troops", 2},
                             {PanelEnum::UI_Tutorial_Inventory, "Inventory", 3}};

// 128 wider than a page, which is 64 on each side.
constexpr float kPanelWidth = 848.0f;
constexpr float kPictureHeight = 540.0f;
constexpr float kTextHeight = 168.0f;
constexpr Vec2 kMarkSize{96.0f, 80.0f};

} // namespace

void UI_Tutorial::RegisterPanels() {
    for (const Topic& topic : kTopics)
        UI_Panel::Register(topic.panel, Build);
}

void UI_Tutorial::Build(SceneObject& root) {
    auto& help = root.Add<UI_Tutorial>();
    const auto panel = AddPanel<UI_Button>(root, At::Center(kPanelWidth, kFit));
    panel.close.OnClick({&help, &UI_Tutorial::PressClose});
    // The back key goes through PressClose too, so the closing event is sent either way.
    PanelBackKey::Of(root).Presses(panel.close);
    help.m_Title = panel.title;
    help.m_ExitAnchor = panel.close.Owner();

    Widget& window = AddGroup({panel.body, "Pages", At::Center(kPageWidth, kPictureHeight + kTextHeight)});
    // The strip is several pages wide; without clipping, the neighbours of the current page would
    // show.
    window.SetClipsChildren(true);
    MakePressable<UI_Button>(window).OnClick({&help, &UI_Tutorial::ClickOnImage});
    // No gap between pages, since ScrollToPageButton moves the strip by exactly one page width for
    // each page.
    help.m_ScrollRectContent = AddRow({window, "Strip", At::Left(kFit)}, 0);
    // In the page's corner, so that the hand covers neither the picture nor the text.
    help.m_PageAnchor = AddGroup({window, "PageAnchor", At::BottomRight(0, 0).Inset(72, 12)}).Owner();
    help.m_Marks = AddRow({panel.body, "Marks", At::Top(kMarkSize.y)});
}

void UI_Tutorial::Initialise(PanelEnum panelEnum) {
    const auto topic = std::ranges::find(kTopics, panelEnum, &Topic::panel);
    // A panel that is not in the table stays empty.
    if (topic == std::end(kTopics))
        return;
    m_Title->SetText(topic->TextOf("HEADER"));
    for (int index = 0; index < topic->pages; ++index) {
        const std::string number = std::to_string(index + 1);
        Widget& page = AddGroup({*m_ScrollRectContent, "Page" + number, At::Left(kPageWidth)});
        AddIcon({page, "Picture", At::Top(kPictureHeight)}, "UI/UIAssets/Help/" + (topic->name + ("_" + number)));
        AddLabel({page, "Text", At::Bottom(kTextHeight).Inset(kGap, 0)}, kBody, topic->TextOf("STRING" + number));

        auto& mark = AddButton<UI_Button>({*m_Marks, "Mark" + number, At::Center(kMarkSize.x, kMarkSize.y)},
                                          ButtonColor::Wood, number);
        mark.replaceBackingImage = PictureOf(ButtonColor::Gold);
        // The index is captured by value, because the click comes long after the loop has ended.
        mark.OnClick({this, [this, index] { ScrollToPageButton(index); }});
        m_pageNotation.emplace_back(mark);
    }
    // Marks the first page, which would otherwise stay unmarked until a page is turned.
    SetPageNotation();
}

} // namespace plink
