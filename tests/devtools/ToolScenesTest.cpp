/*
 * Opens the tool scenes from the launcher and works them with keys and taps as a developer would.
 * The animation tests follow models through Handles, which turn false when a model is destroyed,
 * and then look at the one that took its slot. The others check the debug overlays by counting
 * quads and reading their text, the data editors by the tiles and buildings they move, and the
 * text tools by the files they leave. Scenes are reached through the active root, so a lookup
 * comes after its OpenTool.
 */
#include "devtools/DevelopmentTest.h"

#include "devtools/animation/Ruvo_AnimTester.h"
#include "devtools/editors/EditorButton_ColorScript.h"
#include "devtools/overlays/AnimationDebugOutputScript.h"
#include "devtools/overlays/AudioDebugOverlay.h"
#include "devtools/text/ToolFiles.h"
#include "engine/animation/Animator.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Logging.h"
#include "presentation/sound/Audio_BuildingData.h"
#include "presentation/sound/Audio_DataController.h"
#include "world/raids/TowerComponent.h"
#include "world/tiles/Tile_DataScript.h"
#include "world/troops/DeathAndDamage_UnitData.h"

namespace plink {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ToolScenesTest : public DevelopmentTest {
protected:
    // Fills a new list from the current scene, so two calls can be compared to see what an overlay
    // adds.
    static int QuadsOnScreen() {
        DrawList list;
        FillDrawList(list);
        return list.Quads(QuadLayer::Screen).QuadCount();
    }
    // Counts descendants at any depth, but not the parent itself.
    static int CountBelow(const SceneObject& parent, std::string_view name) {
        int count = 0;
        for (const SceneObject* child : parent.Children())
            count += (child->Name() == name) + CountBelow(*child, name);
        return count;
    }
    // A tower is animated by its top part, any other model by its own Animator.
    static std::string_view StateOf(const SceneObject& model) {
        const auto* tower = model.GetInChildren<TowerComponent>();
        return (tower ? *tower->m_Top : model).Get<Animator>()->CurrentStateName();
    }
};

TEST_F(ToolScenesTest, OnlyTheDevelopmentBuildWritesWarningsAndHasALauncher) {
    for (const auto& [program, isDevelopment] : {std::pair("dev", true), {"game", false}}) {
        Play(std::string("program ") + program + "\n begin\n press f2\n wait 0.3\n" +
             (isDevelopment ? "see" : "see-no") + " OpenCheats");
        // Drops what the start of the program logged, so that only the next warning is counted.
        TakeWarnings();
        Logging::LogWarning("heard");
        EXPECT_EQ(TakeWarnings().size(), isDevelopment ? 1u : 0u);
    }
}

TEST_F(ToolScenesTest, TheTesterPlaysATroopAndATowerFromTheKeyboard) {
    OpenTool("AnimTesterSingular");
    const auto& tester = InScene<Ruvo_AnimTester>();
    // A Handle and not a reference, because the tester destroys the model after its death and puts
    // another in the same slot.
    const Handle<SceneObject> troop = tester.testObjects.front();
    Play("wait 1\n see \"" + troop->Name() +
         "\"\n press 3\n see \"Playing troop_greet\"\n wait 2\n press m\n wait 0.3");
    EXPECT_EQ(StateOf(*troop), "Walk");
    Play("press n\n wait 0.3");
    EXPECT_EQ(StateOf(*troop), "Idle");
    // Held through the input feed for one second, which turns the model by 100 degrees.
    InputFeed::SetKey(Key::Right, true);
    RunSeconds(1.0);
    InputFeed::SetKey(Key::Right, false);
    EXPECT_NEAR(troop->Euler().y, 100.0f, 0.1f);
    Play("press 5\n wait 5");
    EXPECT_FALSE(troop);
    EXPECT_TRUE(tester.testObjects.front()->IsActive());

    Play("press up\n see \"TOWER\"\n press 6\n press p");
    const Handle<SceneObject> tower = tester.testObjects.back();
    // The singular tester shows one model at a time, so going up to the tower hides the troop.
    EXPECT_FALSE(tester.testObjects.front()->IsActive());
    EXPECT_EQ(StateOf(*tower), "Fire");
    // M also plays the death effect of what is shown.
    const auto* death = tower->GetInChildren<DeathAndDamage_UnitData>();
    ASSERT_TRUE(death && death->m_DeathFX);
    const auto effects = [&] { return CountBelow(Scenes::ActiveRoot(), death->m_DeathFX.name); };
    // Counted beforehand, as other objects of that name may already be in the scene. Only the
    // increase of one belongs to M.
    const int effectsBefore = effects();
    Play("press m");
    EXPECT_EQ(effects(), effectsBefore + 1);
    Play("press l");
    EXPECT_EQ(StateOf(*tower), "Death");
    Play("wait 2");
    // The tower is gone two seconds after L, and its replacement starts in Idle.
    EXPECT_FALSE(tower);
    EXPECT_EQ(StateOf(*tester.testObjects.back()), "Idle");
    Play("press down");
    EXPECT_EQ(tester.childNumber, 0);
}

TEST_F(ToolScenesTest, ManyModelsPlayTogetherAndComeBackToTheirPlaces) {
    OpenTool("AnimTesterMultiples");
    const auto& tester = InScene<Ruvo_AnimTester>();
    const Handle<SceneObject> troop = tester.testObjects.back();
    // Taken before the keys make the models move. The new model must stand here, not where the old
    // one died.
    const Vec3 place = troop->Position();
    Play("see \"Multiples\"\n press down\n press m\n press 5\n press l\n wait 5");
    EXPECT_FALSE(troop);
    EXPECT_EQ(tester.testObjects.back()->Position(), place);
    // The death must leave no model in the list hidden or with its mesh switched off.
    for (const Handle<SceneObject>& model : tester.testObjects)
        EXPECT_TRUE(model->IsActive() && model->GetInChildren<MeshRenderer>()->IsEnabled()) << model->Name();
}

TEST_F(ToolScenesTest, AlertedBuildingsSoundTheAlarmAndCalmDown) {
    OpenTool("AnimTesterMultiples");
    const auto buildings = Scenes::ActiveRoot().GetAllInChildren<Audio_BuildingData>();
    const auto countIn = [&](std::string_view state) {
        return std::ranges::count_if(buildings, [&](const Audio_BuildingData* building) {
            return building->Owner().Get<Animator>()->IsInState(state);
        });
    };
    // K alerts the six buildings. The first check comes a tenth of a second later, while they are
    // still in Alert, and three seconds on they have returned to Idle by themselves.
    Play("wait 1\n press k\n wait 0.1");
    EXPECT_EQ(countIn("Alert"), 6);
    EXPECT_TRUE(std::ranges::any_of(buildings, &Audio_BuildingData::IsAudioCalmToAlertPlaying));
    Play("wait 3");
    EXPECT_EQ(countIn("Idle"), 6);
}

TEST_F(ToolScenesTest, TheTesterTakesAListedModelAModelWithoutClipsOrNone) {
    OpenTool("OverlayTest");
    for (const auto mode : {Ruvo_AnimTester::Mode::Singular, Ruvo_AnimTester::Mode::Multiples}) {
        SceneObject &listed = NewObject(), &clipless = NewObject();
        auto& animator = listed.Add<Animator>();
        animator.AddState(AnimationClip("first", 1.0f));
        animator.AddState(AnimationClip("second", 1.0f));
        clipless.Add<Animator>();
        auto& tester = NewObject().Add<Ruvo_AnimTester>();
        // Creates a second tester of the same mode and gives it no models, so the same keys also
        // reach an empty list.
        tester.testType = NewObject().Add<Ruvo_AnimTester>().testType = mode;
        // One model with two clips, one with an Animator but no clips, and one with no Animator.
        tester.testObjects = {listed, clipless, NewObject()};
        Play("press 2");
        EXPECT_EQ(animator.CurrentStateName(), "second");
        // The list still holds this model. The keys that follow must get past the dead entry, and
        // there is nothing to assert but that the run goes on.
        clipless.Destroy();
        Play("press down\n press 1\n press left\n press down\n press 6\n press m\n press p");
    }
}

TEST_F(ToolScenesTest, TheOverlaysDrawWhatTheAnimatorAndTheSoundsDo) {
    OpenTool("OverlayTest");
    auto& readout = InScene<AnimationDebugOutputScript>();
    Play("tap NextAnim\n wait 3");
    // Measured with the audio overlay on. Tapping AudioOverlay below turns it off, which must take
    // away more than 500 quads.
    const int withAudioOverlay = QuadsOnScreen();
    EXPECT_THAT(readout.m_DebugString, StartsWith("troop_walk\nLength: "));
    Play("tap LoopAnims\n wait 3");
    // With looping on, the clip starts again, so after three seconds its time has not run far past
    // one length.
    EXPECT_LT(readout.Owner().Get<Animator>()->NormalizedTime(), 1.1f);
    Play("tap AutoTransitNext\n tap AudioOverlay\n wait 0.7");
    EXPECT_LT(QuadsOnScreen(), withAudioOverlay - 500);
    EXPECT_THAT(readout.m_DebugString, testing::Not(StartsWith("troop_walk")));

    const auto& audio = InScene<Audio_DataController>();
    // The groups add up to the total: one building sound and four troop sounds make 5 units.
    EXPECT_THAT(AudioDebugOverlay::SummaryOf(audio),
                ElementsAre("Total sound units: 5", "Playing / Total ", StartsWith("1 / 1 : BUILD"),
                            StartsWith("3 / 4 : TROOP")));
    EXPECT_THAT(AudioDebugOverlay::LinesOf(*audio.GetAllAudioData().at(3)),
                ElementsAre(testing::MatchesRegex("[0-9]+\\.[0-9]{3}m"), "Muted", "AttackDeath:1.00",
                            "AttackDeathVO: 0.50", "IdleMove: 1.00", "IdleMoveVO: 0.50"));
}

TEST_F(ToolScenesTest, TheEditorsSetHeightsAndTheDeployableFlag) {
    OpenTool("DataEditors");
    const SceneObject& tile = *Scenes::ActiveRoot().FindBelow("Tile2");
    const Vec3 place = tile.Position();
    // A text that is no number leaves the tile where it was.
    Play("tap Tile2\n see \"Tile2\"\n tap TileEditor/Height\n type x\n press enter");
    EXPECT_EQ(tile.Position(), place);
    Play("tap TileEditor/Height\n press backspace 2\n type 2.5\n press enter");
    // The height is measured from the tile's original place.
    EXPECT_EQ(tile.Position(), place + kUp * 2.5f);

    const TileDataRuntime& record = *tile.Get<Tile_DataScript>()->m_TileData;
    ASSERT_TRUE(record.GetIsInitialDeployable() && tile.Find("Marker"));
    Play("tap Deployable");
    EXPECT_FALSE(record.GetIsInitialDeployable());
    Play("tap Deployable\n tap TileEditor/Close\n see-no TileEditor");
    // The second tap sets the flag again, yet the tile has no Marker afterwards.
    EXPECT_TRUE(record.GetIsInitialDeployable());
    EXPECT_FALSE(tile.Find("Marker"));

    // The message must be absent first, so that its later appearance is due to the height entered.
    // Choosing a building must not open the tile editor.
    Play(R"(tap BUILD_TIKO_BARRACKS_ALL_01_1STAR
            see-no TileEditor
            see-no "Position Changed"
            tap BuildingEditor/Height
            type .5
            press enter
            see "Position Changed")");

    const Image& button = *InScene<EditorButton_ColorScript>().Owner().Get<Image>();
    Play("tap ToggleColor");
    EXPECT_EQ(button.GetColor(), Color::Hex(0x00FF00));
    Play("tap ToggleColor");
    EXPECT_EQ(button.GetColor(), kWhite);
}

TEST_F(ToolScenesTest, TheTextToolsWorkOnTheShippedSheet) {
    OpenTool("FontCharacters");
    Play("see \"Total Unique Characters\"");
    EXPECT_GT(std::filesystem::file_size(ToolFile("uniqueFontChartest.txt")), 1000u);
    // The converter needs a template before its scene opens. This one holds just the two
    // placeholders, so the large file comes from the sheet.
    WriteToolFile("template.txt", "<INSERT_CASE><INSERT_TEXT>");
    OpenTool("TextConverter");
    Play("see \"FINISH\"");
    EXPECT_GT(std::filesystem::file_size(ToolFile("Global_Localisation.cpp")), 100'000u);
}

} // namespace
} // namespace plink
