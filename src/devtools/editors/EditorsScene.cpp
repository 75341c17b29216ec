/*
 * Builds a scene for trying the tile and building editors. BuildEditorsScene sets up the camera,
 * log and heading, fills a field with tiles and buildings, and adds two hidden panels. A click on
 * the field reaches EditedField, which closes both panels and offers the object to both editors;
 * each accepts only its own kind. The tile records live in the field and are edited in place, so
 * changes last as long as the scene.
 */
#include "devtools/editors/EditorsScene.h"

#include "devtools/cheats/DebugProbes.h"
#include "devtools/editors/EditorButton_ColorScript.h"
#include "devtools/editors/EditorObjectManager.h"
#include "devtools/editors/UI_BuildingDataEditorScript.h"
#include "devtools/editors/UI_TileDataEditorScript.h"
#include "devtools/stage/ToolStage.h"
#include "devtools/stage/ToolWidgets.h"
#include "engine/assets/Models.h"
#include "presentation/models/ItemModels.h"
#include "world/tiles/PrebakedHexData.h"
#include "world/tiles/Tile_DataScript.h"

#include <deque>

namespace plink {

using namespace kit;

namespace {

constexpr const char* kHelp = "Click a tile or a building, type a height and press Return.\n"
                              "A flag marks an initially deployable tile. Nothing here is saved.";
// Ring r has 6r sites around the centre, so two rings make 1 + 6 + 12 = 19 tiles with the indices
// 0 to 18. The sites listed below must stay in that range to lie on a tile.
constexpr int kRings = 2;
constexpr int kDeployableSites[] = {1, 2, 8};
constexpr int kBuildingSites[] = {13, 15};
constexpr float kFacingCamera = 160.0f;

// Owns the records of the tiles below it, and hands whatever is clicked there to the editors.
class EditedField : public Component, public PointerListener {
public:
    // A deque leaves its elements where they are when one is added at the end. A vector would move
    // them as it grows, and the tiles' references to their records would break.
    std::deque<TileDataRuntime> m_Tiles;
    Handle<UI_TileDataEditorScript> m_TileEditor;
    Handle<UI_BuildingDataEditorScript> m_BuildingEditor;

private:
    // Closing both first means that a click on something neither editor accepts leaves no panel
    // open. For a building, the tile editor returns at once and only the building editor opens.
    void OnPointerClick(const PointerEvent& event) override {
        m_TileEditor->Deactivate();
        m_BuildingEditor->Deactivate();
        m_TileEditor->InitializeWithTileInformation(*event.hit);
        m_BuildingEditor->InitializeWithInformation(*event.hit);
    }
};

void AddTile(EditedField& field, int site) {
    SceneObject& tile = *Instantiate(Exhibit(Templates::Find("Tiles/Grass_1")), &field.Owner());
    tile.SetName("Tile" + std::to_string(site));
    tile.SetPosition(PrebakedHexData::GetTilePositions()[site]);
    TileDataRuntime& record = field.m_Tiles.emplace_back();
    // The tile refers to the record rather than holding its own, so the flag set below is seen
    // through the tile as well.
    tile.Get<Tile_DataScript>()->m_TileData = record;
    if (std::ranges::count(kDeployableSites, site) > 0) {
        record.SetIsInitialDeployable(true);
        Models::AddTo(tile.AddChild("Marker"), "island/tile_marker");
    }
}

SceneObject& AddBuilding(EditedField& field, int site) {
    SceneObject& building = *Instantiate(ExhibitOfItem(ItemModels::Buildings().front().id), &field.Owner());
    building.SetPosition(PrebakedHexData::GetTilePositions()[site]);
    building.SetEuler({0.0f, kFacingCamera, 0.0f});
    // Logs the frames in which a new height moves the building, which shows that an edit has
    // arrived.
    building.Add<DebugTrackTransformChange>();
    return building;
}

// The panel hangs below the point that it follows, so that it does not hide the object.
template <class Editor>
Editor& AddEditor(Canvas& canvas, const char* name) {
    // A vertical pivot of 1.15 lies above the top edge by 0.15 of the panel's height, and that is
    // the gap between the followed point and the panel.
    Image& card = AddCard({canvas, name, At::Center(720.0f, kFit).Pivoted(0.5f, 1.15f)});
    card.SetLayout(Layout::Column(kGap).Padded(kWideGap));
    // Hidden until HeightEditor::Edit switches it on for a chosen object.
    card.Owner().SetActive(false);
    auto& editor = card.Owner().Add<Editor>();

    Widget& title = AddRow({card, "Title", At::Top(kTouchSize)});
    editor.m_TileDataText = AddLabel({title, "Name"}, kCaption.Left().Colored(kInk));
    AddRoundButton({title, "Close", At::Left(kTouchSize)}, ButtonColor::Red, kCloseIcon)
        .OnClicked.Add(&editor, &Editor::Deactivate);
    Widget& height = AddRow({card, "HeightRow", At::Top(kTouchSize)});
    AddLabel({height, "Caption", At::Left(kFit)}, kBody, "Height");
    editor.m_HeightField = AddInputField({height, "Height"});
    return editor;
}

void AddEditors(SceneObject& root, EditedField& field) {
    Canvas& canvas = AddCanvas(root, "Editors", kToolOrder);
    field.m_BuildingEditor = AddEditor<UI_BuildingDataEditorScript>(canvas, "BuildingEditor");
    auto& tiles = AddEditor<UI_TileDataEditorScript>(canvas, "TileEditor");
    tiles.m_InitialDeployToggle = AddToggle({tiles, "Deployable", At::Top(kTouchSize)}, "Initially deployable");
    // The new value is ignored because the editor reads the toggle itself. Handler and toggle
    // belong to the same panel, so the captured reference serves as long as the toggle does.
    tiles.m_InitialDeployToggle->OnValueChanged.Add(&tiles, [&tiles](bool) { tiles.ToggleTileInitialDeployable(); });
    field.m_TileEditor = tiles;
}

} // namespace

void BuildEditorsScene(SceneObject& root) {
    AddStageCamera(root, {0.0f, 8.5f, -8.5f}, Vec3(0.0f));
    AddStageLog(root, 0.14f);
    Widget& heading = AddStageHeading(root, "Tile and building editors", kHelp);
    UI_Button& button =
        AddToolButton({heading, "ToggleColor", At::Center(320.0f, kTouchSize)}, ButtonColor::Gold, "Toggle colour");
    // The script goes on the button's own object because it recolours the Image that it finds on
    // its owner.
    button.OnClick({&button.Owner().Add<EditorButton_ColorScript>(), &EditorButton_ColorScript::ToggleColor});

    auto& objects = root.AddChild("EditorObjectManager").Add<EditorObjectManager>();
    auto& field = root.AddChild("Field").Add<EditedField>();
    // The last index is included: sites 0 to 18 for two rings.
    for (int site = 0; site <= PrebakedHexData::GetRingLastIndex(kRings); ++site)
        AddTile(field, site);
    for (const int site : kBuildingSites)
        objects.BuildingsInScene.emplace_back(AddBuilding(field, site));
    // EditedField uses both editors without a check, so they must be set before the first click.
    AddEditors(root, field);
}

} // namespace plink
