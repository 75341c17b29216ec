/*
 * Fills a dialog with a preview, the texts of the offer and one button for each way. A way that
 * works finishes the sheet with true; one that fails shows a message and leaves the sheet open, so
 * the player can try another or close it.
 */
#include "platform/services/sheets/ShareSheetView.h"

#include "engine/ui/kit/Kit.h"
#include "platform/services/SheetTexts.h"
#include "platform/services/sheets/DialogSheet.h"

namespace plink {

using namespace kit;

void BuildShareSheet(SceneObject& root, const SheetTexts& texts, const ShareOffer& offer, Callback<bool> finish) {
    Widget& body = DialogSheet::Build(root, texts.Get("SHEET_SHARE_TITLE"), {&root, [finish] { finish(false); }});

    auto& well = AddCard({body, "Well", At::Top(560.0f)}, Surface::Well);
    AddIcon({well, "Preview", At::Fill().Inset(kWideGap, kWideGap)}).SetPicture(offer.preview);
    // Caption and location come from the offer as finished text, unlike the labels looked up by
    // id.
    if (!offer.title.empty())
        AddLabel({body, "Caption", At::Top(kFit)}, kHeading, offer.title).SetLiteral(true);
    AddLabel({body, "Location", At::Top(kFit)}, kCaption, offer.location).SetLiteral(true);
    auto& failure = AddLabel({body, "Failure", At::Top(kFit)}, kBody.Colored(kBadInk), texts.Get("SHEET_SHARE_FAILED"));
    failure.Owner().SetActive(false);

    auto& buttons = AddRow({body, "Ways", At::Top(kButtonHeight)});
    for (const ShareOffer::Way& way : offer.ways) {
        // The last way is the green one. Comparing addresses works because `way` refers to the
        // element itself, not to a copy.
        const ButtonColor color = &way == &offer.ways.back() ? ButtonColor::Green : ButtonColor::Blue;
        AddButton({buttons, way.buttonName}, color, texts.Get(way.labelId))
            .OnClicked.Add(&failure, [open = way.open, finish, &failure] {
                if (open())
                    finish(true);
                else
                    failure.Owner().SetActive(true);
            });
    }
}

} // namespace plink
