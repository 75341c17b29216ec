#pragma once

#include "engine/scene/Component.h"

namespace plink {

class Text;

// Shows the Rudar that a tap earns and the Rudar that a second earns.
class UI_FinalVaziGeneratedDisplay : public Component {
public:
    void UpdateAKGText();
    void UpdatePKGText();

    Handle<Text> m_AKGText, m_PKGText;

private:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace plink
