/*
 * Builds the sign-in dialog and keeps its portrait and button in step with the typed name. Refresh
 * runs once at the start and again at each change; the sheet ends with the trimmed name, or with
 * nothing when cancelled.
 */
#include "platform/services/sheets/SignInSheet.h"

#include "engine/ui/kit/Kit.h"
#include "platform/services/SheetTexts.h"
#include "platform/services/SocialLogin.h"
#include "platform/services/sheets/DialogSheet.h"

namespace plink {

using namespace kit;

namespace {

constexpr int kMaxNameCharacters = 24;

} // namespace

void SignInSheet::Build(SceneObject& root, const SheetTexts& texts, const std::string& suggestedName, Finish finish) {
    auto& sheet = root.Add<SignInSheet>(std::move(finish));
    Widget& body =
        DialogSheet::Build(root, texts.Get("SHEET_SIGNIN_TITLE"), {&sheet, [&sheet] { sheet.m_Finish(std::nullopt); }});

    sheet.m_Portrait = AddIcon({body, "Portrait", At::Top(240.0f)});
    AddLabel({body, "Explanation", At::Top(kFit)}, kBody, texts.Get("SHEET_SIGNIN_TEXT"));
    sheet.m_Name = AddInputField({body, "ProfileName", At::Top(kButtonHeight)}, texts.Get("SHEET_SIGNIN_NAME"));
    sheet.m_Name->SetCharacterLimit(kMaxNameCharacters);
    sheet.m_Name->SetText(suggestedName);
    // Added after SetText, so that filling in the suggested name cannot run Refresh before
    // m_Confirm is set.
    sheet.m_Name->OnValueChanged.Add(&sheet, [&sheet](const std::string&) { sheet.Refresh(); });
    AddLabel({body, "Note", At::Top(kFit)}, kCaption, texts.Get("SHEET_SIGNIN_NOTE"));
    sheet.m_Confirm = AddButton({body, "SignIn", At::Center(480.0f, kButtonHeight)}, ButtonColor::Green,
                                texts.Get("SHEET_SIGNIN_BUTTON"));
    sheet.m_Confirm->OnClicked.Add(&sheet, [&sheet] { sheet.m_Finish(sheet.TypedName()); });
}

void SignInSheet::OnStart() {
    Refresh();
    m_Name->BeginEditing();
}

// Strips blanks at both ends but keeps those inside: "  Ann Lee " gives "Ann Lee". A text of
// blanks alone gives an empty name.
std::string SignInSheet::TypedName() const {
    const std::string& text = m_Name->GetText();
    const size_t first = text.find_first_not_of(' ');
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// An empty name still has an id and so a portrait, but it cannot be confirmed.
void SignInSheet::Refresh() {
    const std::string name = TypedName();
    m_Portrait->SetPicture(SocialLogin::PictureOf(SocialLogin::SocialIdOf(name)));
    m_Confirm->SetInteractable(!name.empty());
}

} // namespace plink
