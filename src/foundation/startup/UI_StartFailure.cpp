#include "foundation/startup/UI_StartFailure.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/kit/Kit.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/text/LanguageEnum.h"
#include "platform/Platform.h"
#include "player_data/preferences/PreferenceTable.h"

namespace plink {

using namespace kit;

namespace {

constexpr const char* kSceneName = "StartFailure";
constexpr int kCanvasOrder = 100;

// What the stored preferences say, if they can still be read; a first start or an unreadable store is in English.
LanguageEnum StoredLanguage(const Deployment& deployment) {
    const std::optional<int> stored = Platform::ReadIntUntouched(deployment, PreferenceTable::kLanguageKey);
    return stored && *stored >= 0 && *stored < static_cast<int>(LanguageEnum::COUNT) ? LanguageEnum{*stored}
                                                                                     : LanguageEnum::EN;
}

// Without the player's store the player's language is not the current one, so the row is read here. A language
// without this text falls back to English.
std::string TextIn(std::string_view id, LanguageEnum language) {
    const int row = Global_Localisation::GetIDFromTextString(id);
    if (row < 0)
        return std::string(id);
    const LocalizationTextData& texts = Global_Localisation::GetRows()[row];
    const std::string& text = texts.TextIn(language);
    return text.empty() || text == id ? texts.TextIn(LanguageEnum::EN) : text;
}

std::string_view ReasonId(const StartProblem& problem) {
    if (!problem.fault)
        return "POPUP_CANNOTSTART_DESC";
    switch (*problem.fault) {
    case StorageFault::ReadOnly:
        return "POPUP_CANNOTSTART_READONLY_DESC";
    case StorageFault::InUse:
        return "POPUP_CANNOTSTART_INUSE_DESC";
    case StorageFault::Full:
        return "POPUP_CANNOTSTART_FULL_DESC";
    case StorageFault::Other:
        break;
    }
    return "POPUP_CANNOTSTART_CANNOTOPEN_DESC";
}

struct Texts {
    std::string title;
    std::string reason;
    // The folder, or the words of the settings that stop the start; written by the system, so shown as they are.
    std::string detail;
    std::string close;
};

void Build(SceneObject& root, const Texts& texts) {
    auto& screen = root.Add<UI_StartFailure>();
    Canvas& canvas = AddCanvas(root, "StartFailureCanvas", kCanvasOrder);
    AddImage({canvas, "Sky"}, "sheets/sky").SetTakesTouches(true);
    AddIcon({canvas, "Island", At::Between({0.08f, 0.19f}, {0.92f, 0.75f})}, "sheets/island");

    SceneObject& dialog = canvas.Owner().AddChild("Dialog");
    const auto panel = AddPanel(dialog, kDialog, texts.title);
    // Its own button says what closing does.
    panel.close.Owner().SetActive(false);
    AddLabel({panel.body, "Reason", At::Top(kFit)}, kBody, texts.reason);
    Text& detail = AddLabel({panel.body, "Detail", At::Top(kFit)}, kCaption);
    detail.SetLiteral(true);
    detail.SetText(texts.detail);
    Widget& row = AddRow({panel.body, "Buttons", At::Top(kButtonHeight)});
    AddButton({row, "Close", At::Left(440)}, ButtonColor::Red, texts.close)
        .OnClicked.Add(&screen, &UI_StartFailure::Quit);
}

} // namespace

void UI_StartFailure::Show(const StartProblem& problem, const Deployment& deployment) {
    const LanguageEnum language = StoredLanguage(deployment);
    const Texts texts{
        .title = TextIn("POPUP_CANNOTSTART_TITLE", language),
        .reason = TextIn(ReasonId(problem), language),
        .detail = problem.fault
                      ? Strings::Format(TextIn("POPUP_CANNOTSTART_FOLDER", language), deployment.dataFolder.string())
                      : problem.detail,
        .close = TextIn("CLOSE_BUTTON_TEXT", language),
    };
    Scenes::Register(kSceneName, {[texts](SceneObject& root) { Build(root, texts); }});
    Scenes::Load(kSceneName, SceneLoadMode::Single);
}

void UI_StartFailure::Quit() {
    Engine::Get().RequestQuit();
}

} // namespace plink
