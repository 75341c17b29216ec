#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

class Image;
class Text;

// The bubble of the first quest: it counts the player's taps, and completes the quest and goes when there are enough.
class UI_TutorialBubbleScript : public Component {
public:
    static constexpr const char* kTemplate = "Prefab/UI/UI_TutorialBubble";
    static void Build(SceneObject& root);

    void HandleTap(const std::string& achievementName, int progress);
    void IncreaseProgressionNumber(int i);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ShowProgress();

    Handle<Text> m_TextAction, m_TextProgression;
    Handle<Image> m_ProgressFill;
    int m_ProgressionNumber = 0;
    int m_ProgressionTotal = 20;
    bool m_FinishedQuest = false;
};

} // namespace plink
