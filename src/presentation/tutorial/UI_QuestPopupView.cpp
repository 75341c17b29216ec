/*
 * Builds the quest popup's widgets and stores in UI_QuestPopup the ones that depend on the quest.
 * The fixed captions are set here, while SetupTextFor later fills in the title, number,
 * description and reward and picks the emblem.
 */
#include "presentation/tutorial/UI_QuestPopup.h"

#include "engine/ui/kit/Kit.h"
#include "foundation/text/Global_Localisation.h"
#include "hud/panels/PanelBackKey.h"
#include "hud/popups/MessageLift.h"
#include "hud/widgets/UI_Button.h"
#include "screens/achievements/UI_RewardItem.h"

namespace plink {

using namespace kit;

namespace {

// Also the height of the emblem group, so that a shield fills it from top to bottom.
constexpr float kShieldSize = 280.0f;

SceneObject& AddShield(Widget& emblem, const char* name, std::string_view picture) {
    return AddIcon({emblem, name, At::Center(kShieldSize, kShieldSize)}, picture).Owner();
}

} // namespace

void UI_QuestPopup::Build(SceneObject& root) {
    const auto text = [](const char* id) { return Global_Localisation::GetText(id); };
    auto& popup = root.Add<UI_QuestPopup>();
    // A quest ends with messages about what it has unlocked.
    root.Add<MessageLift>();
    const auto panel = AddPanel(root, kDialog);
    // With the close button hidden, the confirm button is the one to press, and the back key is
    // tied to it below.
    panel.close.Owner().SetActive(false);
    popup.m_PopupTitleText = panel.title;

    Widget& emblem = AddGroup({panel.body, "Emblem", At::Top(kShieldSize)});
    // Both shields lie on the same spot, because SetupTextFor shows one and hides the other.
    popup.m_QuestStarted = AddShield(emblem, "QuestStarted", "UI/UIAssets/Tutorial/QuestStarted");
    popup.m_QuestComplete = AddShield(emblem, "QuestComplete", "UI/UIAssets/Tutorial/QuestComplete");
    popup.m_QuestComplete->SetActive(false);
    AddPulse(*popup.m_QuestComplete);

    popup.m_QuestTitleText = AddLabel({panel.body, "Number", At::Top(kFit)}, kBody.Colored(kSoftInk));
    popup.m_QuestDescriptionText = AddLabel({panel.body, "Quest", At::Top(kFit)}, kHeading);

    Image& reward = AddCard({panel.body, "Reward", At::Center(520, 168)}, Surface::Well);
    AddLabel({reward, "Caption", At::Top(56).Moved(0, -kSmallGap)}, kBody, text("PLK_TUTORIAL_QUEST_REWARD"));
    popup.m_RewardItem = UI_RewardItem::Add({reward, "Item", At::Bottom(88).Moved(0, kGap)});

    auto& confirm = AddButton<UI_Button>({panel.body, "Confirm", At::Center(400, kButtonHeight)}, ButtonColor::Green,
                                         text("FILTER_BUTTON_CONFIRM"));
    confirm.OnClick({&popup, &UI_QuestPopup::ConfirmButtonPress});
    // A back key press therefore runs ConfirmButtonPress as well, and leads the tutorial on in the
    // same way.
    PanelBackKey::Of(root).Presses(confirm);
}

} // namespace plink
