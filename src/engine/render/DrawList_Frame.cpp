/*
 * Gathers what one frame shows into a draw list. The list is first cleared for the screen's size
 * and given the time, view and sky; then the running renderers, shadows and particles add
 * themselves. Models and particles read the view from the list, so it must be set before their
 * turn. Canvases come last and need no camera.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/RunningSet.h"
#include "engine/ui/Canvas.h"

namespace plink {
namespace {

// The looks' clock starts over this often, before a float gets too coarse for it.
constexpr double kClockPeriodSeconds = 3600.0;

} // namespace

void FillDrawList(DrawList& list) {
    const Camera* camera = Camera::Main();
    list.Reset(Screen::Size());
    // The remainder is taken in double and narrowed afterwards, so 3601.5 seconds become 1.5.
    list.m_Seconds = float(std::fmod(Time::SinceStart(), kClockPeriodSeconds));
    list.m_View = camera ? camera->GetView() : View();
    list.m_SkyTop = camera ? camera->m_SkyTop : kDaySkyTop;
    list.m_SkyBottom = camera ? camera->m_SkyBottom : kDaySkyBottom;
    if (camera) {
        for (MeshRenderer* renderer : RunningSet<MeshRenderer>::All())
            renderer->Draw(list);
        for (const BlobShadow* shadow : RunningSet<BlobShadow>::All())
            shadow->Draw(list);
        for (const ParticleSystem* system : RunningSet<ParticleSystem>::All())
            system->DrawInWorld(list);
    }
    DrawCanvases(list);
}

} // namespace plink
