#pragma once

#include "engine/scene/Component.h"

namespace plink {

class Image;
class Text;
namespace kit {
class Spot;
}

// A small reward: an amount beside the icon of Rudar or of Gems.
class UI_RewardItem : public Component {
public:
    // Wants a spot about 96 high.
    static UI_RewardItem& Add(const kit::Spot& spot);

    void Init(bool isVazi, int rewardAmount);

private:
    Handle<Text> m_RewardText;
    Handle<Image> m_RewardIcon;
};

} // namespace plink
