/*
 * Builds the admin console, which is a scene of its own beside the game. StartAdminConsole
 * registers the icons, three panels and the scene, then loads it. The scene's builder sets up the
 * manager and a canvas that holds the home screen.
 */
#include "app/admin/AdminScenes.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/kit/Kit.h"
#include "presentation/models/ItemModels.h"
#include "services/admin/AdminHome.h"
#include "services/admin/AdminManager.h"
#include "services/admin/Bucket.h"
#include "services/admin/DataDownload.h"
#include "services/admin/SendMail.h"
#include "services/admin/SendMailConfirmation.h"

namespace plink {

namespace {

constexpr const char* kAdminSceneName = "AdminConsole";

void BuildConsole(SceneObject& root) {
    auto& manager = root.AddChild("AdminManager").Add<AdminManager>();
    manager.m_Bucket = manager.Owner().Add<Bucket>();
    // A name with a build function rather than a finished object, so that a backdrop can be made
    // when one is wanted.
    manager.darkenedTemplate = {"Backdrop", [](SceneObject& backdrop) { kit::AddBackdrop(kit::Spot::On(backdrop)); }};

    Canvas& canvas = kit::AddCanvas(root, "AdminCanvas", 0);
    kit::AddImage({canvas, "Sky"}, "sheets/sky");
    Instantiate("AdminHome", AdminHome::Build, &canvas.Owner());
}

} // namespace

void StartAdminConsole() {
    ItemModels::RegisterIcons();
    // Panels are registered under their names before the scene loads, so that they are known when
    // its manager starts.
    AdminManager::RegisterPanel(SendMail::kName, SendMail::Build);
    AdminManager::RegisterPanel(SendMailConfirmation::kName, SendMailConfirmation::Build);
    AdminManager::RegisterPanel(DataDownload::kName, DataDownload::Build);
    Scenes::Register(kAdminSceneName, {BuildConsole});
    Scenes::Load(kAdminSceneName, SceneLoadMode::Single);
}

} // namespace plink
