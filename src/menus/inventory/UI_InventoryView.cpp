/*
 * Builds the widgets of the inventory: the panel with its tabs, the button for each kind and the
 * description row that opens below a button. Each Build adds the component to its root, creates
 * the widgets and stores handles to those that change later. The numbers are left blank here and
 * written by the components themselves. The nesting matters too: item buttons sit in rows and rows
 * in the list's content, which is how a button finds the place for its description.
 */
#include "hud/HudViews.h"
#include "hud/Neighbours.h"
#include "hud/panels/UI_Panel.h"
#include "menus/inventory/OwnedItems.h"
#include "menus/inventory/UI_Inventory.h"
#include "menus/inventory/UI_Inventory_DescriptionScript.h"
#include "menus/inventory/UI_Inventory_ItemScript.h"
#include "presentation/tutorial/TutorialManager.h"

namespace plink {

using namespace hud;
using namespace kit;

namespace {

constexpr int kButtonsPerRow = 5;
constexpr Vec2 kButtonSize{168.0f, 200.0f};
constexpr float kTabHeight = 136.0f;
constexpr float kPictureSize = 208.0f;

// The click sounds even when there is no tutorial manager to show the help.
void ShowHelp() {
    PlayCue(&SoundMusicManager::PlayUIClick);
    if (TutorialManager::HasInstance())
        TutorialManager::Instance()->LoadTutorialInventory();
}

// A number over its caption. Returns the number.
Text& AddCount(Widget& row, const char* name, std::string_view captionId) {
    Image& well = AddCard({row, name}, Surface::Well);
    AddLabel({well, "Caption", At::Bottom(40).Inset(kSmallGap)}, kCaption.OneLine(), Localised(captionId));
    return AddLabel({well, "Count", At::Top(60).Inset(kSmallGap)}, kHeading.OneLine());
}

} // namespace

void UI_Inventory::Build(SceneObject& root) {
    auto& inventory = root.Add<UI_Inventory>();
    const auto panel = AddPanel<UI_Button>(root, kTallPanel, Localised("MENU_INVENTORY_TITLE"));
    panel.close.OnClick({UI_Panel::Instance(), &UI_Panel::OnCloseBtnClicked});

    Widget& tabs = AddTabStrip({panel.body, "Tabs", At::Top(kTabHeight)});
    // Must be called for each tab, since the rest of the screen dereferences the items and handles
    // of every page without a test.
    const auto addPage = [&](Tab tab, const std::string& name, std::string_view titleId, const OwnedItems& items) {
        auto& button = AddBlankButton<UI_Button>({tabs, name}, ButtonColor::Wood);
        button.replaceBackingImage = PictureOf(ButtonColor::Gold);
        // The tab is captured by value because it is a parameter that ends with this call. The
        // inventory is a component and outlives Build, so a reference is enough.
        button.OnClick({&inventory, [&inventory, tab] { inventory.OnClickTab(tab); }});
        Widget& face = AddColumn({FaceOf(button), "Lines"}, 0.0f, Align::Center);
        AddLabel({face, "Title", At::Top(56)}, kOverIsland.OneLine(), Localised(titleId));
        Text& count = AddLabel({face, "Count", At::Top(40)}, kOverIslandSmall.OneLine());
        // The tab is both the index of the page and the argument of its click, so ShowSelectedTab
        // lights the button and shows the list that were made together here.
        inventory.m_Pages[tab] = {&items, button, count, AddScrollList({panel.body, name + "List"})};
    };
    addPage(kTroopsTab, "Troops", "MENU_INVENTORY_TAB_TROOPS", OwnedItems::Troops());
    addPage(kBuildingsTab, "Buildings", "MENU_INVENTORY_TAB_BUILDINGS", OwnedItems::Buildings());

    Widget& footer = AddGroup({panel.body, "Footer", At::Top(kButtonHeight)});
    AddButton<UI_Button>({footer, "KeepAll", At::Center(480, kButtonHeight)}, ButtonColor::Red,
                         Localised("MENU_INVENTORY_BUTTON_KEEPALL"), HudPicture("Store"))
        .OnClick({&inventory, &UI_Inventory::KeepAllConfirmation});
    AddRoundButton<UI_Button>({footer, "InventoryHelp", At::MiddleRight(kTouchSize, kTouchSize)}, ButtonColor::Blue,
                              HudPicture("Help"))
        .OnClick({&inventory, ShowHelp});
}

void UI_Inventory::PopulateButtons(const Page& page) {
    const std::vector<std::string> kinds = page.items->Kinds();
    // The notice goes into the list itself and not into a row. The loop below then has nothing to
    // do.
    if (kinds.empty())
        AddLabel({*page.list, "Empty", At::Fill().Inset(kScreenMargin)}, kBody.Colored(kSoftInk),
                 Localised("MENU_INVENTORY_EMPTY", page.items->Plural()));

    Widget* row = nullptr;
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        // A new row starts at indices 0, 5, 10 and so on, so 12 kinds give rows of 5, 5 and 2.
        // Index 0 also ensures that row is set before its first use.
        if (index % kButtonsPerRow == 0)
            row = &AddRow({*page.list->m_Content, "Row", At::Top(kButtonSize.y)}, kGap, Align::Start);
        const std::string& techName = kinds[index];
        // The lambda borrows techName from the local vector, so it must not be kept beyond this
        // call. The item's Build copies the name.
        Instantiate(
            techName, [&](SceneObject& root) { UI_Inventory_ItemScript::Build(root, *page.items, techName); },
            &row->Owner());
    }
}

void UI_Inventory_ItemScript::Build(SceneObject& root, const OwnedItems& items, const std::string& techName) {
    auto& item = root.Add<UI_Inventory_ItemScript>();
    // OnEnable reads the counts through these fields and writes them to m_CountText, so all of
    // them must be set before the item is enabled.
    item.m_Items = &items;
    item.m_ItemName = techName;
    Image& card = AddCard(Spot::On(root, At::Left(kButtonSize.x)));
    item.m_Card = card;
    MakePressable<UI_Button>(card).OnClick({&item, &UI_Inventory_ItemScript::OnClickInventoryButton});
    AddIcon({card, "Icon", At::Fill().Inset(kGap, kGap, kGap, 56)}).SetPicture(items.Icon(techName));
    item.m_CountText = AddLabel({card, "Count", At::Bottom(44).Inset(kSmallGap, 0, kSmallGap, 14)}, kBody.OneLine());
}

void UI_Inventory_DescriptionScript::Build(SceneObject& root, UI_Inventory_ItemScript& itemScript) {
    auto& row = root.Add<UI_Inventory_DescriptionScript>();
    // A handle, not a plain pointer, so that the row can tell at its end whether the button still
    // exists.
    row.m_ItemScript = itemScript;
    const std::string& techName = itemScript.ItemName();
    Image& card = AddCard(Spot::On(root, At::Top(kFit)), Surface::Highlight);
    card.SetLayout(Layout::Column(kGap).Padded({kWideGap, kWideGap, kWideGap, kScreenMargin}));
    AddFadeIn(root);

    // The row is as high as the picture is wide, 208 units, which makes the picture square.
    Widget& about = AddRow({card, "About", At::Top(kPictureSize)}, kWideGap);
    Image& well = AddCard({about, "Picture", At::Left(kPictureSize)}, Surface::Well);
    AddIcon({well, "Icon", At::Fill().Inset(kSmallGap)}).SetPicture(itemScript.Items().Icon(techName));
    Widget& words = AddColumn({about, "Words"}, 0.0f);
    // The texts are found by adding an ending to the technical name: an item called "Tower" would
    // need entries for "Tower_NAME" and "Tower_DESC".
    AddLabel({words, "Name", At::Top(72)}, kHeading.Left(), Localised(techName + "_NAME"));
    AddLabel({words, "Text"}, kBody.Sized(32).Colored(kSoftInk).Left().Top(), Localised(techName + "_DESC"));

    Widget& counts = AddRow({card, "Counts", At::Top(112)});
    // AddCount returns the number and not the caption, so these handles are what ResetUIState
    // writes to.
    row.m_ActiveCountText = AddCount(counts, "Active", "MENU_INVENTORY_PANEL_ACTIVE");
    row.m_StoredCountText = AddCount(counts, "Stored", "MENU_INVENTORY_PANEL_STORED");
    row.m_TotalCountText = AddCount(counts, "Total", "MENU_INVENTORY_PANEL_TOTAL");

    Widget& buttons = AddRow({card, "Buttons", At::Top(kButtonHeight)});
    // Both buttons are created without regard to the counts. ResetUIState, which runs on enabling,
    // decides whether they can be pressed.
    row.m_KeepButton = AddButton<UI_Button>({buttons, "Keep"}, ButtonColor::Blue,
                                            Localised("MENU_INVENTORY_BUTTON_KEEP"), HudPicture("Store"));
    row.m_KeepButton->OnClick({&row, &UI_Inventory_DescriptionScript::KeepItem});
    row.m_PlaceButton = AddButton<UI_Button>({buttons, "Place"}, ButtonColor::Green,
                                             Localised("MENU_INVENTORY_BUTTON_PLACE"), HudPicture("Place"));
    row.m_PlaceButton->OnClick({&row, &UI_Inventory_DescriptionScript::PlaceItem});
}

} // namespace plink
