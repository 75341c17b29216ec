#pragma once

#include "engine/scene/Component.h"
#include "foundation/text/LanguageEnum.h"

#include <vector>

namespace plink {

class UI_Languages_Entity;

// The language menu. Confirming another language than the stored one reloads the game, so that every screen is built
// anew in it.
class UI_Languages : public Component {
public:
    static void Build(SceneObject& root);

    // Lists the languages, once.
    void Init();
    void UpdateChosenLanguage(LanguageEnum chosenLanguage, int chosenIndex);
    void OnConfirmButtonClicked();
    void OnCloseButtonClicked();

private:
    Handle<SceneObject> m_List;
    std::vector<Handle<UI_Languages_Entity>> m_EntityArray;
    int m_ChosenIndex = 0;
    LanguageEnum m_ChosenLanguage = LanguageEnum::EN;
    LanguageEnum m_CurrentLanguage = LanguageEnum::EN;
};

} // namespace plink
