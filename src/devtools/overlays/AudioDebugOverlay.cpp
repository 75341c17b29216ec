/*
 * Draws two readouts from one Audio_DataController: a column of text at each sounding model, and a
 * red summary at the top right. LinesOf and SummaryOf only build text, while DrawOverlay finds the
 * places and passes both results to DrawColumn. The values are read anew at each draw, so nothing
 * is kept between pictures.
 */
#include "devtools/overlays/AudioDebugOverlay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "presentation/sound/Audio_BuildingData.h"
#include "presentation/sound/Audio_DataController.h"
#include "presentation/sound/Audio_UnitData.h"

#include <fmt/format.h>

namespace plink {
namespace {

// In pixels.
constexpr float kLabelPitch = 18.0f;
constexpr float kSummaryPitch = 20.0f;
constexpr float kSummaryFromRight = 320.0f;
constexpr float kSummaryMargin = 10.0f;
constexpr float kBoxWidth = 350.0f;
constexpr float kBoxBeyondLastLine = 25.0f;

constexpr Color kSummaryColor{1.0f, 0.0f, 0.0f, 1.0f};

// Returns the height at which the last line stands.
float DrawColumn(OverlayPainter& painter, Vec2 place, float pitch, Color color, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        painter.Label(place, color, line);
        place.y += pitch;
    }
    // The loop has gone one pitch past the last line, which is taken back here. The lists drawn
    // here hold at least two lines.
    return place.y - pitch;
}

} // namespace

std::vector<std::string> AudioDebugOverlay::LinesOf(const Audio_Data& audio) {
    std::vector<std::string> lines{fmt::format("{:.3f}m", audio.m_DistanceFromCamera),
                                   audio.m_CanPlayAudio ? "Playing.." : "Muted"};
    const auto add = [&lines](std::string_view name, const Audio_Data::Source& source) {
        if (source)
            lines.push_back(fmt::format("{}{:.2f}", name, source->Volume()));
    };
    // Audio that is neither a unit nor a building keeps just the two lines above.
    if (const auto* unit = dynamic_cast<const Audio_UnitData*>(&audio)) {
        add("AttackDeath:", unit->m_AttackDeath_AudioSource);
        add("AttackDeathVO: ", unit->m_AttackDeathVO_AudioSource);
        add("IdleMove: ", unit->m_IdleMove_AudioSource);
        add("IdleMoveVO: ", unit->m_IdleMoveVO_AudioSource);
    } else if (const auto* building = dynamic_cast<const Audio_BuildingData*>(&audio)) {
        add("CalmToAlert: ", building->m_CalmToAlert_AudioSource);
        add("CalmAlert: ", building->m_CalmAlert_AudioSource);
        add("AllVO: ", building->m_AllVO_AudioSource);
    }
    return lines;
}

std::vector<std::string> AudioDebugOverlay::SummaryOf(const Audio_DataController& controller) {
    std::vector<std::string> lines{fmt::format("Total sound units: {}", controller.GetAllAudioData().size()),
                                   "Playing / Total "};
    for (const auto& [type, members] : controller.GetCategories()) {
        // An empty handle does not count as playing but stays in members.size(), so three playing,
        // one muted and one empty give "3 / 5".
        const auto playing =
            std::ranges::count_if(members, [](const auto& audio) { return audio && audio->m_CanPlayAudio; });
        lines.push_back(fmt::format("{} / {} : {}", playing, members.size(), type));
    }
    return lines;
}

void AudioDebugOverlay::DrawOverlay(OverlayPainter& painter) {
    const auto* controller = Owner().Get<Audio_DataController>();
    if (!controller || !controller->isDebugging)
        return;
    for (const Handle<Audio_Data>& audio : controller->GetAllAudioData())
        if (const auto place = audio ? OverlayPainter::Project(audio->Owner().Position()) : std::nullopt)
            DrawColumn(painter, *place, kLabelPitch, kBlack, LinesOf(*audio));

    const Vec2 corner{Screen::Size().x - kSummaryFromRight, kSummaryMargin};
    const float lastLine = DrawColumn(painter, corner, kSummaryPitch, kSummaryColor, SummaryOf(*controller));
    // lastLine is measured from the top of the screen, and the box starts at 10. With two types
    // there are four lines, at 10, 30, 50 and 70, so the box is 95 high and ends at 105.
    painter.Box({corner.x - kSummaryMargin, corner.y}, {kBoxWidth, lastLine + kBoxBeyondLastLine},
                kSummaryColor.WithAlpha(0.5f));
}

} // namespace plink
