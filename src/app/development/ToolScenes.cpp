/*
 * Defines the tool scenes of the development program. Each row of the table pairs a name and a
 * caption with a builder; some builders come from the devtools modules and the others stand here.
 * Tools that report through the log share AddLoggingTool, which sets the stage and returns the new
 * component so that the builder can fill in its input.
 */
#include "app/development/ToolScenes.h"

#include "devtools/animation/AnimTesterScene.h"
#include "devtools/editors/EditorsScene.h"
#include "devtools/hex/Tool_HexDataGenerator.h"
#include "devtools/network/ChatService.h"
#include "devtools/network/Encryption.h"
#include "devtools/network/TestCompression.h"
#include "devtools/overlays/OverlaysScene.h"
#include "devtools/stage/ToolStage.h"
#include "devtools/text/LocalizationTextConverter.h"
#include "devtools/text/ToolFiles.h"
#include "devtools/text/UniqueFontParser.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "foundation/templates/TemplateDataManager.h"
#include "foundation/text/TextSheet.h"
#include "world/tiles/PrebakedHexData.h"

namespace plink {
namespace {

// For a tool whose results are lines of the log.
template <class Tool>
Tool& AddLoggingTool(SceneObject& root, std::string_view title, std::string_view help) {
    AddStageCamera(root, -kForward, Vec3(0.0f));
    AddStageHeading(root, title, help);
    AddStageLog(root, 0.78f);
    // The caller sets the tool's fields only after this returns, so a tool must not read them
    // while it is being constructed.
    return root.AddChild("Tool").Add<Tool>();
}

void BuildHexGenerator(SceneObject& root) {
    AddStageCamera(root, {0.0f, 40.0f, -6.0f}, Vec3(0.0f));
    AddStageHeading(root, "Hex layout generator",
                    "Writes the island's tile tables to ToolGenerated below the working directory, and shows each "
                    "tile's number of links. It does nothing while HexDataFile.txt is there.");
    AddStageLog(root, 0.14f);
    // The manager is added before the generator, and its tile is an exhibit made from the game's
    // own grass template.
    root.AddChild("TemplateDataManager").Add<TemplateDataManager>().m_TileTemplate =
        Exhibit(Templates::Find("Tiles/Grass_1"));
    // Taken from the game's table rather than typed in, so that the generator follows when the
    // wall ring moves.
    root.AddChild("Tool").Add<Tool_HexDataGenerator>().m_NumberOfRings = PrebakedHexData::kWallRing;
}

void BuildTextConverter(SceneObject& root) {
    // Put together at run time because it names the real folder. Only a view of it is passed on,
    // so the string has to live until the call returns.
    const std::string help = "Turns the text sheet into localizationtest.txt and, given a template.txt, into "
                             "Global_Localisation.cpp. All are in " +
                             ToolFile("").string();
    AddLoggingTool<LocalizationTextConverter>(root, "Text converter", help).m_OriginalLocalizationData =
        Resources::Require(TextSheet::kResourceName);
}

void BuildFontCharacters(SceneObject& root) {
    const std::string help = "Lists the characters of the text sheet in " + ToolFile("uniqueFontChartest.txt").string();
    // Reads the same sheet as the text converter. Require rather than Read, since the tool has
    // nothing to do without it.
    AddLoggingTool<UniqueFontParser>(root, "Font characters", help).m_FileToConvert =
        Resources::Require(TextSheet::kResourceName);
}

void BuildChat(SceneObject& root) {
    AddLoggingTool<ChatService>(root, "Chat prototype",
                                "Polls PLINK_CHAT_URL, under the key PLINK_CHAT_KEY, from now until the program ends. "
                                "F1 sends a message.");
}

void BuildEncryptionTest(SceneObject& root) {
    AddLoggingTool<Encryption>(
        root, "Encryption test",
        "Encrypts a sentence and posts it to PLINK_TEST_SERVER_URL, once in each run of the program.");
    // A second test in the same scene. It sits on the root, not on the "Tool" child that carries
    // the encryption test.
    root.Add<TestCompression>();
}

// A new row is enough to add a tool: StartDevelopment registers each row as a scene and the
// launcher makes a button of it. The name serves as the key of the scene, so it must differ from
// the other rows and from the game's two scenes.
constexpr ToolScene kToolScenes[] = {
    {"AnimTesterSingular", "Animations, one model", BuildSingularAnimTesterScene},
    {"AnimTesterMultiples", "Animations, many", BuildMultiplesAnimTesterScene},
    {"OverlayTest", "Overlays", BuildOverlaysScene},
    {"DataEditors", "Editors", BuildEditorsScene},
    {"HexGenerator", "Hex generator", BuildHexGenerator},
    {"TextConverter", "Text converter", BuildTextConverter},
    {"FontCharacters", "Font characters", BuildFontCharacters},
    {"Chat", "Chat", BuildChat},
    {"EncryptionTest", "Encryption test", BuildEncryptionTest},
};

} // namespace

// The span points at a constant table, so it and the names in it stay valid for the whole run.
std::span<const ToolScene> ToolScenes() {
    return kToolScenes;
}

} // namespace plink
