/*
 * Takes one step per call, opening a waiting sheet or closing an answered one, so even a sheet
 * that answers while it is built covers the game until the next call.
 */
#include "platform/services/sheets/Sheets.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace plink {

void Sheets::Update() {
    if (m_Build) {
        Engine::Get().Cover();
        m_Root = Instantiate("Sheet", std::exchange(m_Build, nullptr), &Scenes::OverlayRoot());
    } else if (m_Root && m_Answer) {
        m_Root->SetActive(false);
        m_Root->Destroy();
        m_Root = nullptr;
        // Posted rather than called, so that Uncover comes first.
        m_Requests.Post(std::exchange(m_Answer, nullptr));
        Engine::Get().Uncover();
    }
}

} // namespace plink
