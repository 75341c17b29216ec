/*
 * Draws one calendar day and plays its animation. Build makes the parts and the animator and must
 * run before Init, which fills the parts in and fires the trigger that fits the status. A day
 * being collected stays held in its waiting state: AutoCollect sets a flag, OnFrame counts the
 * delay down, and StartAnimate then lets the animator go on.
 */
#include "screens/calendar/UI_CalendarRewards_Item.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/kit/Kit.h"
#include "foundation/Logging.h"
#include "hud/Neighbours.h"
#include "hud/widgets/AmountText.h"

namespace plink {

using namespace hud;
using namespace kit;

namespace {

// Tints the days collected before today; today's keeps its full colours.
constexpr Color kCollectedColor = Color::Hex(0xCFC2AE);
constexpr Color kSlightlyTransparentColor = Color::Hex(0xFFFFFF, 0.8f);
// Day 7, for example, waits 0.07 seconds.
constexpr float kWaitSecondsPerDay = 0.01f;

// The callback holds a reference to the object, so it must not be called once the object is gone.
Callback<float> ScaleOf(SceneObject& object) {
    return {&object, [&object](float scale) { object.SetLocalScale(scale); }};
}

} // namespace

void UI_CalendarRewards_Item::Build() {
    Widget& item = AddGroup(Spot::On(Owner()));
    m_Background = AddCard({item, "Card", At::Fill().Inset(0, kWideGap, 0, 0)});
    m_Item = AddIcon({item, "Icon", At::Center(152, 152).Moved(0, -kSmallGap)});

    // The ribbon's folds keep their size, so it is laid out at twice its own.
    m_TitleRibbon = AddImage({item, "Ribbon", At::TopCenter(512, 132)}, "kit/ribbon");
    // Laid out at 512 by 132, the ribbon shows at 256 by 66.
    m_TitleRibbon->Owner().SetLocalScale(0.5f);
    m_TextDay = AddLabel({item, "Day", At::TopCenter(184, 44).Moved(0, -3)}, kOverIslandSmall.OneLine());

    m_AmountTextBacking = AddCard({item, "AmountBacking", At::BottomCenter(152, 48).Moved(0, kGap)}, Surface::Pill);
    // The label is a child of the backing, so switching the backing off hides the amount too.
    m_TextAmount = AddLabel({*m_AmountTextBacking, "Amount"}, kOverIslandSmall.OneLine());
    m_Tick = AddIcon({item, "Tick", At::Center(88, 88).Moved(76, -kWideGap)}, kCheckIcon);
    // Comes last because the collect clip drives the icon and the tick, which must exist by then.
    AddAnimator();
}

void UI_CalendarRewards_Item::AddAnimator() {
    const auto appear =
        AnimationClip("Appear", 0.3f).Scale("", {{0.0f, Vec3(0.7f)}, {0.3f, Vec3(1.0f), Ease::OutBack}});
    // The icon grows from nothing at 0.2 seconds, overshoots to 1.3 at 0.6 and settles at 0.9. The
    // tick follows from 1.0 to 1.3, and the sound comes as the icon starts to grow.
    const auto collect = AnimationClip("Collect", 1.3f)
                             .Drive(ScaleOf(m_Item->Owner()), {{0.2f, 0.0f}, {0.6f, 1.3f, Ease::OutBack}, {0.9f, 1.0f}})
                             .Drive(ScaleOf(m_Tick->Owner()), {{1.0f, 0.0f}, {1.3f, 1.0f, Ease::OutBack}})
                             .Fire(0.2f, "PlayCollectedAudio");

    Animator& animator = Owner().Add<Animator>();
    // Starts out true, which blocks the Collecting transition until StartAnimate clears it. The
    // two Appear transitions do not look at it.
    animator.Declare("isWaiting", Animator::ParameterType::Bool, 1.0f);
    animator.AddState("Waiting");
    animator.AddState(appear);
    animator.AddState(collect);
    animator.AddTransition("Waiting", "Appear").OnTrigger("NotCollected");
    animator.AddTransition("Waiting", "Appear").OnTrigger("Collected");
    animator.AddTransition("Waiting", "Collect").OnTrigger("Collecting").If("isWaiting", false);
    // The name must match the one the collect clip fires, or the sound stays silent.
    animator.On("PlayCollectedAudio", {this, &UI_CalendarRewards_Item::PlayCollectedAudio});
    m_Animator = animator;
}

void UI_CalendarRewards_Item::Init(RewardStatusEnum status, int day, int amount, const Picture& icon) {
    Owner().SetName("Day" + std::to_string(day));
    m_Status = status;
    m_WaitSeconds = kWaitSecondsPerDay * float(day);
    SetItem(day, amount, icon);

    // Both of today's states get the highlighted card. In the last branch below, the flag is true
    // only for a day that was collected earlier today.
    const bool today = status == RewardStatusEnum::TODAY_COLLECTED || status == RewardStatusEnum::NOW_COLLECTING;
    m_Background->SetPicture(PictureOf(today ? Surface::Highlight : Surface::Card));
    if (status == RewardStatusEnum::NOT_COLLECTED)
        SetNotCollected();
    else if (status == RewardStatusEnum::NOW_COLLECTING)
        SetNowCollecting();
    else
        SetCollected(today);
}

void UI_CalendarRewards_Item::SetItem(int day, int amount, const Picture& icon) {
    m_TextDay->SetText(Localised("MENU_REWARDS_DAYS", day));
    m_TextAmount->SetText(TimesAmountText(amount));
    m_Item->SetPicture(icon);
}

void UI_CalendarRewards_Item::SetNotCollected() {
    SetColors(kSlightlyTransparentColor);
    Show(m_Tick, false);
    m_Animator->SetTrigger("NotCollected");
}

void UI_CalendarRewards_Item::SetCollected(bool isCollectedToday) {
    SetColors(isCollectedToday ? kWhite : kCollectedColor);
    m_Animator->SetTrigger("Collected");
}

void UI_CalendarRewards_Item::SetNowCollecting() {
    // The icon and the tick start at nothing, because the clip's first keys for them come only at
    // 0.2 and 1.0 seconds and they would show at full size until then.
    m_Item->Owner().SetLocalScale(0.0f);
    m_Tick->Owner().SetLocalScale(0.0f);
    m_Animator->SetTrigger("Collecting");
}

void UI_CalendarRewards_Item::SetColors(Color color) {
    // The ribbon and the tick are left out and keep their own colours. The list names its type
    // because images and texts have only the base class in common.
    for (Graphic* part : std::initializer_list<Graphic*>{m_Background.Get(), m_Item.Get(), m_TextDay.Get(),
                                                         m_TextAmount.Get(), m_AmountTextBacking.Get()})
        part->SetColor(color);
}

void UI_CalendarRewards_Item::AutoCollect() {
    // Other states have no collect animation to release, so the call is logged and changes
    // nothing.
    if (m_Status != RewardStatusEnum::NOW_COLLECTING) {
        Logging::Log("This item isn't suppose to be now collecting!");
        return;
    }
    Logging::Log("[AutoCollect] START ...");
    m_IsStartAnimate = true;
}

void UI_CalendarRewards_Item::OnFrame() {
    if (!m_IsStartAnimate)
        return;
    // The delay is used up in one frame and the animation released in a later one.
    if (m_WaitSeconds > 0.0f)
        m_WaitSeconds -= Time::Delta();
    else
        StartAnimate();
}

void UI_CalendarRewards_Item::StartAnimate() {
    m_Animator->SetBool("isWaiting", false);
}

void UI_CalendarRewards_Item::PlayCollectedAudio() {
    PlayCue(&SoundMusicManager::PlayUISpawnBuilding);
}

} // namespace plink
