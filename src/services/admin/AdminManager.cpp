#include "services/admin/AdminManager.h"

#include "foundation/Logging.h"

namespace plink {

namespace {

std::string TemplatePath(std::string_view name) {
    return "Admin/" + std::string(name);
}

} // namespace

void AdminManager::Initialise() {
    Logging::Log("[AdminManager] Initialise");
    ReportDuplicate();
}

void AdminManager::RegisterPanel(std::string_view name, ObjectBuilder build) {
    Templates::Register(TemplatePath(name), std::move(build));
}

SceneObject* AdminManager::CreatePanelObject(std::string_view name, SceneObject& parent) {
    const ObjectTemplate panelTemplate = Templates::Find(TemplatePath(name));
    if (!panelTemplate)
        return nullptr;
    SceneObject* backdrop = Instantiate(darkenedTemplate, &parent);
    SceneObject* panel = Instantiate(panelTemplate, &parent);
    panelList.push_back({backdrop, panel});
    return panel;
}

void AdminManager::PopPanel(std::string_view name) {
    const auto newest = std::find_if(panelList.rbegin(), panelList.rend(),
                                     [name](const Entry& entry) { return entry.panel->Name() == name; });
    if (newest == panelList.rend())
        return;
    newest->panel->Destroy();
    newest->backdrop->Destroy();
    panelList.erase(std::next(newest).base());
}

} // namespace plink
