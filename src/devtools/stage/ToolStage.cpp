/*
 * Builds the common parts of the tool scenes: camera, floor, heading, log and models. A model
 * comes from the game's own template, whose build runs unchanged, after which the components that
 * count on the game are disabled. ExhibitOfItem finds the template by id and passes it to Exhibit.
 */
#include "devtools/stage/ToolStage.h"

#include "devtools/stage/DevelopmentLog.h"
#include "devtools/stage/ToolWidgets.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "presentation/speech/SpeechBubbleSpawner.h"
#include "world/skins/SkinnedModel.h"
#include "world/tiles/PrebakedHexData.h"
#include "world/troops/PeaceWander.h"

namespace plink {

using namespace kit;

namespace {

constexpr float kFieldOfViewDegrees = 40.0f;
constexpr TextStyle kLogStyle = TextStyle{.size = kSmallestText}.Left().Bottom();

bool NeedsTheGame(const Component* component) {
    return dynamic_cast<const PointerListener*>(component) || dynamic_cast<const PeaceWander*>(component) ||
           dynamic_cast<const SpeechBubbleSpawner*>(component);
}

} // namespace

Camera& AddStageCamera(SceneObject& root, Vec3 position, Vec3 target) {
    SceneObject& object = root.AddChild("Camera");
    object.SetPosition(position);
    object.LookAt(target);
    object.Add<AudioListener>();
    auto& camera = object.Add<Camera>();
    camera.m_FieldOfView = kFieldOfViewDegrees;
    return camera;
}

void AddStageFloor(SceneObject& root, int rings) {
    SceneObject& floor = root.AddChild("Floor");
    // GetRingLastIndex gives an index and first takes a count, hence the + 1: a last index of 18
    // needs 19 tiles.
    for (const Vec3& site : PrebakedHexData::GetTilePositions().first(PrebakedHexData::GetRingLastIndex(rings) + 1)) {
        SceneObject& tile = floor.AddChild("Tile");
        tile.SetPosition(site);
        SkinnedModel::AddTo(tile, "island/tiles/grass_1");
    }
}

Widget& AddStageHeading(SceneObject& root, std::string_view title, std::string_view help) {
    Image& card = AddCard({AddCanvas(root, "Heading", kToolOrder), "Card", At::Top(kFit).Inset(kGap)});
    card.SetLayout(Layout::Column(kSmallGap).Padded(kWideGap));
    AddLabel({card, "Title", At::Top(kFit)}, kHeading, title);
    AddLabel({card, "Help", At::Top(kFit)}, kCaption, help).SetLiteral(true);
    return card;
}

void AddStageLog(SceneObject& root, float heightShare) {
    Image& card = AddCard(
        {AddCanvas(root, "Log", kToolOrder), "Card", At::Between({0.0f, 0.0f}, {1.0f, heightShare}).Inset(kGap)},
        Surface::Plain);
    card.SetColor(kBackdropShade.WithAlpha(0.85f));
    Widget& window = AddGroup({card, "Window", At::Fill().Inset(kWideGap)});
    // The text is fixed to the bottom of a clipping window, so when it outgrows the window the
    // oldest lines are cut off at the top.
    window.SetClipsChildren(true);
    Text& lines = AddLabel({window, "Lines", At::Bottom(kFit)}, kLogStyle);
    lines.SetLiteral(true);
    // DevelopmentLog writes to the Text on its own object, so it goes on the label and not on the
    // card.
    lines.Owner().Add<DevelopmentLog>();
}

ObjectTemplate Exhibit(ObjectTemplate original) {
    // The lambda holds its own copy of build, so it does not depend on the original. The
    // components exist only after build has run, so they are disabled afterwards.
    return {original.name, [build = original.build](SceneObject& root) {
                build(root);
                for (Component* component : root.GetAllInChildren<Component>())
                    if (NeedsTheGame(component))
                        component->SetEnabled(false);
            }};
}

// The folders are tried in this order and the first match wins; an id in none of them gives an
// empty template.
ObjectTemplate ExhibitOfItem(std::string_view id) {
    for (const char* folder : {"Troops/", "PLK_PLK/Troops/", "Buildings/", "PLK_PLK/Buildings/"})
        if (ObjectTemplate found = Templates::Find(folder + std::string(id)))
            return Exhibit(std::move(found));
    return {};
}

} // namespace plink
