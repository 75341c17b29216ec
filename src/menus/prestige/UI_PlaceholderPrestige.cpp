#include "menus/prestige/UI_PlaceholderPrestige.h"

#include "engine/ui/kit/Kit.h"
#include "foundation/GlobalEvents.h"
#include "menus/shared/Purchases.h"

namespace plink {

using namespace kit;

namespace {

// Over the whole HUD.
constexpr int kSortOrder = 100;

} // namespace

void UI_PlaceholderPrestige::Build(SceneObject& root) {
    auto& placeholder = root.Add<UI_PlaceholderPrestige>();
    Image& cover = AddBackdrop({AddCanvas(root, "Canvas", kSortOrder), "PrestigeCover"});
    AddPulse(AddIcon({cover, "Spark", At::Center(360, 360)}, kSparkIcon).Owner());
    MakePressable(cover).OnClicked.Add(&placeholder, &UI_PlaceholderPrestige::Dismiss);
}

void UI_PlaceholderPrestige::Dismiss() {
    GlobalEvents::SendPrestigeCutsceneEnd();
    menus::ShowMessage("You have started a new island!", false);
    Owner().Destroy();
}

} // namespace plink
