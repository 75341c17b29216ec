#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/Singleton.h"

namespace plink {

class Bucket;

// The root of the admin console: it holds the store's client and the stack of open panels, each on a dark backdrop.
class AdminManager : public Singleton<AdminManager> {
public:
    // Makes the builder the template of the panel of that name.
    static void RegisterPanel(std::string_view name, ObjectBuilder build);

    // Null when there is no such template.
    template <class T>
    T* CreatePanel(std::string_view name, SceneObject& parent) {
        SceneObject* panel = CreatePanelObject(name, parent);
        return panel ? panel->Get<T>() : nullptr;
    }
    // Closes the newest open panel of that name, if there is one.
    void PopPanel(std::string_view name);

    Handle<Bucket> m_Bucket;
    ObjectTemplate darkenedTemplate;

private:
    struct Entry {
        Handle<SceneObject> backdrop;
        Handle<SceneObject> panel;
    };

    void Initialise() override;
    SceneObject* CreatePanelObject(std::string_view name, SceneObject& parent);

    // Oldest first.
    std::vector<Entry> panelList;
};

} // namespace plink
