#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace plink {

class Animator;
class Image;
class Text;

enum class RewardStatusEnum { NOT_COLLECTED, COLLECTED, TODAY_COLLECTED, NOW_COLLECTING };

// One day of a calendar: its number on a ribbon, the reward, and a tick once that has been collected. It only shows;
// the screen collects. The object is named "Day" and the number.
class UI_CalendarRewards_Item : public Component {
public:
    // Builds the parts on its own object, which then stretches over its share of a row.
    void Build();

    void Init(RewardStatusEnum status, int day, int amount, const Picture& icon);
    // Starts the animation of the day that is being collected.
    void AutoCollect();

protected:
    Handle<Image> m_TitleRibbon;
    Handle<Text> m_TextDay;
    Handle<Image> m_AmountTextBacking;
    bool m_IsStartAnimate = false;

private:
    void OnFrame() override;

    void AddAnimator();
    void SetItem(int day, int amount, const Picture& icon);
    void SetNotCollected();
    void SetCollected(bool isCollectedToday);
    void SetNowCollecting();
    void SetColors(Color color);
    void StartAnimate();
    void PlayCollectedAudio();

    Handle<Image> m_Background;
    Handle<Image> m_Item;
    Handle<Image> m_Tick;
    Handle<Text> m_TextAmount;
    Handle<Animator> m_Animator;
    RewardStatusEnum m_Status = RewardStatusEnum::NOT_COLLECTED;
    // Later days start their animation a little later.
    float m_WaitSeconds = 0.0f;
};

} // namespace plink
