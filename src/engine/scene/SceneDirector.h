#pragma once

#include "engine/scene/SceneGraph.h"

#include <deque>
#include <map>

namespace plink {

// Owns the scenes and carries out their loads and unloads. Internal to the engine: game code goes through Scenes.
class SceneDirector {
public:
    SceneDirector();

    // Unloads what was asked for and takes the oldest load one step further.
    void Advance();
    void SetCovered(bool covered);
    // Calls on the running components of the game, which leaves out the overlay.
    void NotifyGame(const std::function<void(Component&)>& call) const;
    void TearDownAll();
    // From the asking for a single load until it is done.
    bool IsReplacingScenes() const;

    SceneObject& PersistentRoot() const { return *m_Persistent->root; }

private:
    friend class Scenes;

    struct PendingLoad {
        std::vector<ObjectBuilder> steps;
        SceneLoadMode mode;
        std::unique_ptr<Scene> scene;
        std::shared_ptr<SceneLoad> status;
        std::size_t nextStep = 0;
    };

    Scene* FindLoaded(std::string_view name) const;
    void Complete(PendingLoad load);
    void TearDown(std::vector<std::unique_ptr<Scene>> scenes);

    std::map<std::string, std::vector<ObjectBuilder>, std::less<>> m_Definitions;
    std::unique_ptr<Scene> m_Persistent;
    std::unique_ptr<Scene> m_Overlay;
    std::vector<std::unique_ptr<Scene>> m_Loaded;
    std::deque<PendingLoad> m_Loads;
    std::vector<std::string> m_Unloads;
    Scene* m_Active = nullptr;
    bool m_TearingDown = false;
};

} // namespace plink
