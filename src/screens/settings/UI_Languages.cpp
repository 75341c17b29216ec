/*
 * Lets the player pick a language and applies it by going back through the loading screen. Init
 * makes one entry for each available language and marks the stored one. The entries and the chosen
 * index share the order of the language table, so an index names the same language in both. A
 * choice changes nothing outside this menu until it is confirmed.
 */
#include "screens/settings/UI_Languages.h"

#include "engine/scene/Templates.h"
#include "foundation/startup/Global_TransitionManager.h"
#include "foundation/utilities/EnumNames.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "screens/settings/UI_Languages_Entity.h"
#include "screens/shared/DialogParts.h"

namespace plink {

using namespace screens;

namespace {

// Each under its own name, whatever the present language is.
constexpr std::pair<LanguageEnum, const char*> kAvailableLanguages[] = {{LanguageEnum::EN, "ENGLISH"},
                                                                        {LanguageEnum::JA, "日本語"},
                                                                        {LanguageEnum::ZH, "简体中文"},
                                                                        {LanguageEnum::ID, "BAHASA INDONESIA"}};

} // namespace

void UI_Languages::Build(SceneObject& root) {
    auto& menu = root.Add<UI_Languages>();
    const auto panel = AddDialog(menu, "MENU_SETTINGS_LABEL_LANGUAGE", At::Center(800, kFit));
    // Left empty here; Init fills it, so the menu needs Init before it offers anything.
    menu.m_List = kit::AddColumn({panel.body, "Languages", At::Top(kFit)}).Owner();
    AddMainButton(panel.body, "Confirm", "BUILD_PLACEMENT_BUTTON_CONFIRM")
        .OnClick({&menu, &UI_Languages::OnConfirmButtonClicked});
}

void UI_Languages::Init() {
    // A second call would add every language again, so it does nothing once the entries exist.
    if (!m_EntityArray.empty())
        return;
    m_CurrentLanguage = PlayerPreferenceInterface::Instance()->GetLanguagePref();
    for (const auto& [language, displayText] : kAvailableLanguages) {
        const int index = int(m_EntityArray.size());
        auto* entry =
            Instantiate(NameOf(language), UI_Languages_Entity::Build, m_List.Get()).Get<UI_Languages_Entity>();
        // Stored before UpdateChosenLanguage can run below, since that method looks up an entry by
        // index and needs it to be in the array already.
        m_EntityArray.emplace_back(entry);
        entry->Init(*this, language, displayText, index);
        entry->UpdateChosen(language == m_CurrentLanguage);
        if (language == m_CurrentLanguage)
            UpdateChosenLanguage(language, index);
    }
}

// Moves the choice. It clears the mark on the old entry but does not set the new one; Init, for
// example, marks the entry itself before calling. Choosing the same entry again returns early, as
// it would otherwise lose its mark.
void UI_Languages::UpdateChosenLanguage(LanguageEnum chosenLanguage, int chosenIndex) {
    if (chosenIndex == m_ChosenIndex)
        return;
    // Must come before the index is overwritten, while it still points to the old entry.
    m_EntityArray[m_ChosenIndex]->UpdateChosen(false);
    m_ChosenLanguage = chosenLanguage;
    m_ChosenIndex = chosenIndex;
}

void UI_Languages::OnConfirmButtonClicked() {
    PlayCue(&SoundMusicManager::PlayUIClick);
    // Compared with the language read in Init. An unchanged choice just closes the menu and spares
    // the player a reload.
    if (m_ChosenLanguage == m_CurrentLanguage)
        return OnCloseButtonClicked();
    // Stored first, so the new language is already in place when the loading scene starts and
    // texts are fetched again.
    PlayerPreferenceInterface::Instance()->SetLanguagePref(m_ChosenLanguage);
    Global_TransitionManager::Instance()->LoadLoadingScene();
}

void UI_Languages::OnCloseButtonClicked() {
    Close(*this);
}

} // namespace plink
