/*
 * Drives the dialogue box through scripted commands and checks what it shows and which global
 * events it raises. The fixture skips the tutorial and then puts a listener component in the
 * scene, which turns two event signals into one ordered list of strings. Tests open a box with a
 * script held in a string, or go through the shipped dialogue files, and then step time and
 * compare the list, the visible widgets or the text components.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalEvents.h"
#include "foundation/text/LanguageEnum.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "presentation/dialogue/OpenDialogue.h"
#include "presentation/dialogue/UI_DialogueScript.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace plink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DialogueListener : public Component {
public:
    std::vector<std::string> m_Heard;

private:
    void OnEnable() override {
        GlobalEvents::OnDialogPlaying.Add(this, &DialogueListener::HandlePlaying);
        GlobalEvents::OnDialogueComplete.Add(this, &DialogueListener::HandleComplete);
    }
    // Undoes both subscriptions of OnEnable, so that enabling the listener again cannot record an
    // event twice.
    void OnDisable() override {
        GlobalEvents::OnDialogPlaying.RemoveAll(this);
        GlobalEvents::OnDialogueComplete.RemoveAll(this);
    }
    void HandlePlaying(bool playing) { m_Heard.push_back(playing ? "playing" : "stopped"); }
    void HandleComplete(int type) { m_Heard.push_back("complete " + std::to_string(type)); }
};

class DialogueTest : public GameTest {
protected:
    void SetUp() override {
        Play("begin\n skip-tutorial");
        // Added only after the tutorial is skipped, so events raised by the start of the game stay
        // out of the lists that the tests compare in full.
        m_Listener = NewObject().Add<DialogueListener>();
    }

    // The parsed script is dereferenced without a check, so it must be well formed. The type is
    // the number that completion reports: 40 is heard as "complete 40".
    static UI_DialogueScript& Open(std::string_view script, int type) {
        UI_DialogueScript& box = *OpenDialogue("TutorialTroop", type);
        box.ShowDialogue(*DialogueKey::Parse("Test", script), true, type);
        return box;
    }

    Handle<DialogueListener> m_Listener;
};

// Five fields parted by tabs, and a line break at the end so that a test can append further lines.
constexpr const char* kNibSpeaks = "PLK_TUTORIAL_DIALOGUE_001\tPLK_TUTORIAL_NIB_NAME\t0\tNIB_HAPPY\tTIKO_SLEEP\n";

TEST_F(DialogueTest, OneTapCompletesALineAndTheNextClosesTheBox) {
    Open(kNibSpeaks, 40);
    // After 0.3 seconds the line is still coming in, so the first tap only completes it, and the
    // box stays open until the second.
    Play("wait 0.3\n see-no Next\n tap Dialogue\n see Next");
    EXPECT_THAT(m_Listener->m_Heard, ElementsAre("playing"));
    Play("tap Dialogue\n see-no Dialogue");
    EXPECT_THAT(m_Listener->m_Heard, ElementsAre("playing", "complete 40", "stopped"));
}

// Over a dark scene as over the island: the box never passes through grey, and it never stands empty.
TEST_F(DialogueTest, ABoxComesOpaqueAndWithItsFirstLetter) {
    // Zero frames looks at the box as it stands straight after opening, before any update could
    // have put it right.
    for (const int frames : {0, 1, 3}) {
        UI_DialogueScript& box = Open(kNibSpeaks, 40);
        RunFrames(frames);
        // Climbs from Box through its parents and stops short of the owner, so a fade on a widget
        // in between is caught too.
        for (const SceneObject* part = box.Owner().FindBelow("Box"); part != &box.Owner(); part = part->Parent())
            if (const Widget* widget = part->GetWidget()) {
                EXPECT_EQ(widget->Opacity(), 1.0f) << part->Name() << " after " << frames;
            }
        EXPECT_GE(box.Owner().FindBelow("Line")->Get<Text>()->RevealedCharacters(), 1) << frames;
        box.Owner().Destroy();
        RunFrames(1);
    }
}

TEST_F(DialogueTest, ALineComesInByCharactersNotBytes) {
    PlayerPreferenceInterface::Instance()->SetLanguagePref(LanguageEnum::JA);
    Text& line = *Open(kNibSpeaks, 40).Owner().FindBelow("Line")->Get<Text>();
    // At one character per fixed step the line takes this long. The checks fall 0.1 seconds before
    // that and 0.2 seconds after it. Most Japanese characters take three bytes in UTF-8, so a
    // reveal counted in bytes would still be running at the second check.
    const double seconds = line.CharacterCount() * Time::kFixedStepSeconds;
    RunSeconds(seconds - 0.1);
    Play("see-no Next\n wait 0.3\n see Next");
}

TEST_F(DialogueTest, PlatesAndPortraitsFollowTheLine) {
    // The third field goes from 0 to 2 to -1, for which the left name plate, the right one and
    // neither are expected. The second line has DEFAULT as its left portrait, which stays hidden;
    // the third names two portraits, yet neither shows.
    Open(fmt::format("{}PLK_TUTORIAL_DIALOGUE_002\tPLK_TUTORIAL_TIKO_NAME\t2\tDEFAULT\tTIKO_HAPPY\n"
                     "PLK_TUTORIAL_DIALOGUE_003\tPLK_TUTORIAL_TIKO_NAME\t-1\tTIKO_HAPPY\tNIB_SAD",
                     kNibSpeaks),
         40);
    Play("wait 3\n see LeftName\n see-no RightName\n see LeftPortrait\n see RightPortrait\n tap Dialogue");
    Play("wait 3\n see-no LeftName\n see RightName\n see-no LeftPortrait\n see RightPortrait\n tap Dialogue");
    Play("wait 3\n see-no LeftName\n see-no RightName\n see-no LeftPortrait\n see-no RightPortrait");
}

TEST_F(DialogueTest, PlayingStopsOnlyWithTheLastOfTwoBoxes) {
    UI_DialogueScript& lower = Open(kNibSpeaks, 40);
    Open(kNibSpeaks, 41).ShowSkipDialogueButton();
    Play("wait 0.3\n tap SkipDialogue");
    // The upper box reports its completion, but "stopped" has to wait because the lower one is
    // still open.
    EXPECT_THAT(m_Listener->m_Heard, ElementsAre("playing", "playing", "complete 41"));
    lower.SkipDialogue();
    RunFrames();
    EXPECT_THAT(m_Listener->m_Heard, ElementsAre("playing", "playing", "complete 41", "complete 40", "stopped"));
}

TEST_F(DialogueTest, AMissingOrRaggedScriptCompletesAtOnce) {
    OpenDialogue("NoSuchDialogue", 40);
    RunFrames();
    EXPECT_THAT(m_Listener->m_Heard, ElementsAre("complete 40", "stopped"));
    // Four fields, one short of the five that a line needs.
    EXPECT_FALSE(DialogueKey::Parse("Ragged", "line\tspeaker\t0\tNIB_HAPPY"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not found"), HasSubstr("malformed")));
}

TEST_F(DialogueTest, EveryShippedLineFitsTheBoxInEveryLanguage) {
    const auto keys = Resources::ListNames("dialogue/", "", ".tsv");
    // With no names the loops below would check nothing and still pass.
    ASSERT_THAT(keys, testing::Not(IsEmpty()));
    using enum LanguageEnum;
    for (const LanguageEnum language : {EN, JA, ZH, ZHTW, KO, ID}) {
        PlayerPreferenceInterface::Instance()->SetLanguagePref(language);
        for (const std::string& key : keys) {
            UI_DialogueScript& box = *OpenDialogue(key, 40);
            // Each line is checked before the box moves on; going past the last one makes the box
            // request its own destruction, which ends the loop.
            for (; !box.IsDestroyRequested(); box.NextLine()) {
                for (Text* text : box.Owner().GetAllInChildren<Text>()) {
                    EXPECT_FALSE(text->Overflows()) << text->GetText();
                    // An underscore gives away a raw key, such as PLK_TUTORIAL_NIB_NAME, shown in
                    // place of its translation.
                    EXPECT_THAT(text->GetText(), testing::Not(HasSubstr("_")));
                }
            }
        }
        RunFrames();
    }
}

} // namespace
} // namespace plink
