/*
 * Builds the quest chain's widgets and leaves handles to the ones used later in the component. Add
 * lays out a column, puts the component on the column's own object, and has AddDays and AddStatus
 * fill the two rows inside the well. The sub-tabs and the heading come below the well.
 */
#include "screens/achievements/UI_QuestChainScript.h"

#include "engine/animation/Animator.h"
#include "engine/ui/kit/Kit.h"
#include "hud/widgets/UI_Button.h"
#include "screens/achievements/Neighbours.h"
#include "screens/achievements/ResetCountdown.h"

namespace plink {

using namespace achievements;
using namespace kit;

namespace {

// One full swell and return, with the peak halfway, at 0.45 seconds.
constexpr float kThrobSeconds = 0.9f;

// Makes the button swell to 1.05 and back for as long as IsSelected is true.
Animator& AddThrob(SceneObject& button) {
    auto& animator = button.Add<Animator>();
    animator.AddState("Rest");
    // The first and the last key are both 1.0, so the loop joins without a jump.
    animator.AddState(
        AnimationClip("Throb", kThrobSeconds)
            .Scale("", {{0.0f, Vec3(1.0f)}, {kThrobSeconds / 2.0f, Vec3(1.05f)}, {kThrobSeconds, Vec3(1.0f)}})
            .Loop());
    // The two transitions test opposite values of one flag, so setting or clearing it is all a
    // caller has to do.
    animator.AddTransition("Rest", "Throb").If("IsSelected");
    animator.AddTransition("Throb", "Rest").If("IsSelected", false);
    return animator;
}

} // namespace

UI_QuestChainScript& UI_QuestChainScript::Add(const Spot& spot) {
    Widget& head = AddColumn(spot);
    // The component must exist before the rows are built, since AddDays and AddStatus store
    // handles in its members.
    auto& chain = head.Owner().Add<UI_QuestChainScript>();

    Image& well = AddCard({head, "Chain", At::Top(kFit)}, Surface::Well);
    well.SetLayout(Layout::Column(kGap).Padded({kWideGap, kGap}));
    AddLabel({well, "Title", At::Top(56)}, kBody.OneLine(), Localised("QUESTCHAIN_PREP_TITLE"));
    chain.AddDays({well, "Days", At::Top(152)});
    chain.AddStatus({well, "Status", At::Top(112)});

    Widget& tabs = AddTabStrip({head, "SubTabs", At::Top(kTouchSize)});
    chain.m_TabNormalQuest =
        AddTab<UI_Button>(tabs, "NormalQuests", Localised("MENU_ACHIEVEMENTS_SUBTAB_NORMALQUESTS"));
    chain.m_TabStoryQuest = AddTab<UI_Button>(tabs, "StoryQuests", Localised("MENU_ACHIEVEMENTS_SUBTAB_STORYQUESTS"));
    AddLabel({head, "Heading", At::Top(48)}, kBody.Colored(kSoftInk), Localised("MENU_ACHIEVEMENTS_QUEST_VETTOR_TEXT"));
    return chain;
}

void UI_QuestChainScript::AddDays(const Spot& spot) {
    Widget& row = AddRow(spot);
    int number = 0;
    for (Day& day : m_Days) {
        // The number goes up inside the slot's name, so the label below reads the same value: the
        // first slot is Day1 and its label also gets 1.
        Image& slot = AddCard({row, "Day" + std::to_string(++number), At::Left(152)});
        AddLabel({slot, "Label", At::Top(44).Inset(kSmallGap)}, kCaption.OneLine(),
                 Localised("MENU_REWARDS_DAYS", number));
        const Placement middle = At::BottomCenter(80, 80).Moved(0, 20);
        AddIcon({slot, "Quest", middle}, "UI/UIAssets/UI_ICON_QUEST").SetAlpha(0.4f);
        // The tick takes the same place as the faded quest icon and so covers it. The day keeps
        // the objects, not the images.
        day = {slot.Owner(), AddIcon({slot, "Tick", middle}, kCheckIcon).Owner()};
        AddPopIn(*day.tick);
    }
}

void UI_QuestChainScript::AddStatus(const Spot& spot) {
    Widget& row = AddRow(spot);
    Widget& timer = AddColumn({row, "Timer", At::Left(248)}, 0.0f, Align::Center);
    AddLabel({timer, "Label", At::Top(40)}, kCaption.OneLine(), Localised("ACHIEVEMENT_DAILYQUEST_RESET"));
    ResetCountdown::On(AddLabel({timer, "Time", At::Top(52)}, kBody.OneLine()));

    // The two notices and the collect button are all made here, with no choice among them yet; the
    // stored handles are what a later choice works on.
    Widget& state = AddGroup({row, "State"});
    const TextStyle notice = kCaption.Colored(kGoodInk);
    m_QuestClaimed = AddLabel({state, "Claimed"}, notice, Localised("QUESTCHAIN_COMPLETED_TODAY"));
    m_QuestChainComplete = AddLabel({state, "Complete"}, notice, Localised("QUESTCHAIN_COMPLETED"));
    m_CollectButton = AddButton<UI_Button>({state, "CollectChain"}, ButtonColor::Green,
                                           Localised("QUESTCHAIN_COLLECTREWARDS"), "UI/UIAssets/HUD/Gift");
    m_CollectButton->OnClick({this, &UI_QuestChainScript::CreateQuestRewardPopup});
    m_CollectAnimator = AddThrob(m_CollectButton->Owner());
}

} // namespace plink
