/*
 * Types, composes and taps into one text field and checks its text, its caret and its hold on the
 * keyboard. The fixture's constructor taps the field, so each test starts in the middle of
 * editing, and it records the text after each change. Type and Press run frames themselves, so
 * results can be read right after them.
 */
#include "engine/input/Input.h"
#include "support/WidgetTest.h"

namespace plink {
namespace {

class InputFieldTest : public WidgetTest {
protected:
    InputFieldTest() {
        m_Field.OnValueChanged.Add(&m_Field, [this](const std::string& text) { m_Changes.push_back(text); });
        Tap(m_Field);
    }
    static void Type(std::string_view text) {
        InputFeed::Type(text);
        RunFrames();
    }
    static void Press(Key key) {
        InputFeed::SetKey(key, true);
        InputFeed::SetKey(key, false);
        RunFrames(2);
    }

    InputField& m_Field = kit::AddInputField({m_Canvas, "Name", At::Center(400, 96)}, "Your name");
    std::vector<std::string> m_Changes;
};

TEST_F(InputFieldTest, EditsWholeCharactersUpToTheLimit) {
    m_Field.SetCharacterLimit(4);
    // The line break is dropped and d is over the limit, which leaves a島bc, and e finds no room.
    // Two steps left, Backspace removes 島 whole, though it is three bytes in UTF-8. Only 한 then
    // fits. Backspace at the start reports no change, and Delete takes the a.
    Type("a島\nbcd");
    Type("e");
    Press(Key::Left);
    Press(Key::Left);
    Press(Key::Backspace);
    Type("한글");
    Press(Key::Home);
    Press(Key::Backspace);
    Press(Key::Delete);
    EXPECT_THAT(m_Changes, testing::ElementsAre("a島bc", "abc", "a한bc", "한bc"));
}

TEST_F(InputFieldTest, ACompositionShowsButCountsOnlyOnceCommitted) {
    Type("<color=red>");
    InputFeed::Compose("しま");
    RunFrames();
    // Both keys belong to the open composition: Backspace deletes no typed text and Enter does not
    // end the editing.
    Press(Key::Backspace);
    Press(Key::Enter);
    EXPECT_EQ(m_Field.m_Label->PlainText(), "<color=red>しま");
    EXPECT_EQ(m_Field.GetText(), "<color=red>");

    Type("島");
    EXPECT_EQ(m_Field.GetText(), "<color=red>島");
    EXPECT_EQ(m_Field.m_Label->PlainText(), m_Field.GetText());
}

TEST_F(InputFieldTest, KeepsTheCaretInViewAndPutsItWhereItIsTapped) {
    Type("abcdefghijklmnopqrstuvwxyz0123456789");
    const Rect field = m_Field.GetWidget().ScreenRect();
    EXPECT_TRUE(field.Contains(m_Field.m_Caret->ScreenRect().Center()));
    Press(Key::Home);
    EXPECT_TRUE(field.Contains(m_Field.m_Caret->ScreenRect().Center()));

    TapAt({m_Field.m_Label->ScreenRect().min.x + 20, field.Center().y});
    Type("-");
    EXPECT_THAT(m_Field.GetText(), testing::StartsWith("a-b"));
}

TEST_F(InputFieldTest, GivesTheKeyboardUp) {
    // Hiding the field has to come last, since a tap in a further round could not reach it.
    const std::function<void()> ways[] = {[] { Press(Key::Enter); },
                                          [] {
                                              TapAt({10, 10});
                                          },
                                          [this] { m_Field.Owner().SetActive(false); }};
    for (const auto& leave : ways) {
        Tap(m_Field);
        EXPECT_TRUE(InputFeed::TextInputField());
        leave();
        Type("x");
        EXPECT_FALSE(InputFeed::TextInputField());
    }
    EXPECT_EQ(m_Field.GetText(), "");
}

TEST_F(InputFieldTest, AHandlerMayPutAnotherTextBack) {
    // Runs inside the change event, so SetText must not raise that event without end, and the
    // caret, 17 characters in, has to come back within one.
    m_Field.OnValueChanged.Add(&m_Field, [this](const std::string&) { m_Field.SetText("1"); });
    Type("a long wrong date");
    Type("2");
    EXPECT_EQ(m_Field.GetText(), "1");
}

} // namespace
} // namespace plink
