#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

// The gem-shop tab of the bottom menu.
class UI_SeasonalShop : public Component {
public:
    void OnTapGemButton(int tab);
    void UpdatePackageVisibility(const std::string& productID, bool isVisible);
};

} // namespace plink
