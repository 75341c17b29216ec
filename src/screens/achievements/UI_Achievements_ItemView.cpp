/*
 * Builds the scene objects of one row and leaves a handle to each changing part in the row's
 * component, so that the row's other methods can redraw it later without searching the scene.
 * Create instantiates an object through Build and returns the component that Build added. The
 * collect button is bound to OnCollectClicked on that same component. Text and pictures that
 * depend on an entry are left out here.
 */
#include "screens/achievements/UI_Achievements_Item.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"
#include "engine/ui/kit/Kit.h"
#include "hud/widgets/UI_Button.h"
#include "screens/achievements/UI_AchievementStar.h"

namespace plink {

using namespace kit;

namespace {

constexpr std::string_view kStarPicture = "UI/UIAssets/HUD/Star";
constexpr float kEntranceSeconds = 0.3f;

// The full star is the parent and the empty one its child, tinted in soft ink. The component sits
// on the full star's object and keeps the empty one, so it can switch between them.
UI_AchievementStar& AddStar(const Spot& spot) {
    Image& full = AddIcon(spot, kStarPicture);
    Image& empty = AddIcon({full, "Empty"}, kStarPicture);
    empty.SetColor(kSoftInk);
    auto& star = full.Owner().Add<UI_AchievementStar>();
    star.m_EmptyStarIcon = empty.Owner();
    return star;
}

Animator& AddEntrance(SceneObject& root) {
    auto& animator = root.Add<Animator>();
    animator.AddState(AnimationClip("Enter", kEntranceSeconds)
                          .Scale("", {{0.0f, Vec3(0.8f)}, {kEntranceSeconds, Vec3(1.0f), Ease::OutBack}}));
    // Starts disabled, so that building a row does not play the entrance.
    animator.SetEnabled(false);
    return animator;
}

} // namespace

UI_Achievements_Item& UI_Achievements_Item::Create(SceneObject& parent) {
    return *Instantiate("Row", Build, &parent).Get<UI_Achievements_Item>();
}

void UI_Achievements_Item::Build(SceneObject& root) {
    auto& row = root.Add<UI_Achievements_Item>();
    // Scaling works about the pivot, so the pivot is in the middle for the entrance to grow from
    // the centre. Moving it down by half the height, 192 / 2 = 96, keeps the row's top edge where
    // At::Top puts it.
    Image& card = AddListRow(Spot::On(root, At::Top(kHeight).Pivoted(0.5f, 0.5f).Moved(0, -kHeight / 2.0f)));
    row.m_Card = card;

    Image& well = AddCard({card, "IconWell", At::Center(128, 128)}, Surface::Well);
    row.m_AchievementIcon = AddIcon({well, "Icon", At::Fill().Inset(kSmallGap)});
    row.m_Star = AddStar({well, "Star", At::TopLeft(48, 48).Moved(-kGap, kGap)});

    Widget& texts = AddColumn({card, "Texts"}, 0.0f);
    row.m_AchievementTitle = AddLabel({texts, "Title"}, kHeading.Sized(32).Left());
    const ProgressBar bar = AddProgressBar({texts, "Progress", At::Top(48)});
    row.m_ProgressBar = bar.track;
    row.m_ProgressFill = bar.fill;
    row.m_ProgressText = bar.label;

    auto& button = AddBlankButton<UI_Button>({card, "Collect", At::Center(248, 144)}, ButtonColor::Green);
    button.OnClick({&row, &UI_Achievements_Item::OnCollectClicked});
    row.m_CollectButton = button;
    const PriceTag reward = AddPriceTag({FaceOf(button), "Reward", At::Top(72)}, kGemIcon, {}, kOverIsland.Sized(36));
    row.m_RewardIcon = reward.icon;
    row.m_RewardText = reward.amount;
    row.m_CollectText = AddLabel({FaceOf(button), "Caption", At::Bottom(44)}, kOverIslandSmall.OneLine());

    row.m_Entrance = AddEntrance(root);
    root.SetActive(false);
}

} // namespace plink
