/*
 * Builds the download panel's widgets under a scene object and stores them in the handles of a new
 * DataDownload. The id buttons come in one fixed set of slots, and the page row below them changes
 * which files those slots stand for.
 */
#include "services/admin/DataDownload.h"

#include "engine/ui/kit/Kit.h"

namespace plink {

using namespace kit;

void DataDownload::Build(SceneObject& root) {
    auto& download = root.Add<DataDownload>();
    const auto panel = AddPanel(root, kTallPanel);
    download.m_TitleText = panel.title;
    download.closeButton = panel.close;

    Widget& lists = *AddScrollList({panel.body, "Lists"}, kSmallGap).m_Content;
    // The same buttons serve each page, since FileIndexOf maps a slot to a file: slot 5 on page 2
    // is 48 * (2 - 1) + 5 = 53.
    for (int slot = 0; slot < maxItem; ++slot) {
        Button& button =
            AddButton({lists, "List" + std::to_string(slot), At::Top(kTouchSize)}, ButtonColor::Blue, {}, kCheckIcon);
        button.Label()->SetStyle(kOverIslandSmall.OneLine());
        download.idButtonList[slot] = button;
    }

    Widget& pages = AddGroup({panel.body, "Pages", At::Center(480, kTouchSize)});
    download.pageParent = pages.Owner();
    download.prevButton =
        AddIconButton({pages, "Previous", At::Left(160)}, ButtonColor::Wood, "UI/UIAssets/HUD/ArrowLeft");
    download.pageNumber = AddLabel({pages, "Page"}, kHeading);
    download.nextButton =
        AddIconButton({pages, "Next", At::Right(160)}, ButtonColor::Wood, "UI/UIAssets/HUD/ArrowRight");

    download.m_StatusText = AddLabel({panel.body, "Status", At::Top(56)}, kBody);
    Image& well = AddCard({panel.body, "Lines"}, Surface::Well);
    download.m_UserLines = AddScrollList({well, "UserLines", At::Fill().Inset(kWideGap, kGap)});
}

} // namespace plink
