/*
 * Tests the services that show sheets over the game (advertisements, social login, sharing), and
 * those that work through files (analytics, push messages). A Witness component and the callbacks
 * write into one list of events, so a test can check how pauses, resumes and results follow each
 * other. Tests act through taps, keys or scripted outcomes, then call TakeEvents, which runs a few
 * frames and empties the list.
 */
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Inspection.h"
#include "platform/services/Advertisements.h"
#include "platform/services/Analytics.h"
#include "platform/services/PushMessages.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/SocialLogin.h"
#include "platform/storage/Files.h"
#include "support/PlatformTest.h"

namespace plink {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Notes what a game would see of a sheet, in order.
class Witness : public Component {
public:
    void OnPause(bool paused) override { events.emplace_back(paused ? "pause" : "resume"); }

    std::vector<std::string> events;
};

class ServicesTest : public PlatformTest {
protected:
    ServicesTest() { StartServices(); }

    // Has to be called again after each Start, which leaves the new platform without a witness or
    // registered callbacks.
    void StartServices() {
        m_Game = NewObject().Add<Witness>();
        Platform::Ads().Initialise("1");
        // The callback tells whether the game is shown, so "hidden" is noted when the login sheet
        // opens and "shown" when it has gone.
        Platform::Social().Initialise({}, {m_Game.Get(), [this](bool shown) { Note(shown ? "shown" : "hidden"); }});
        RunFrames();
    }

    void Note(std::string event) { m_Game->events.push_back(std::move(event)); }
    // Lets a sheet that has ended go away first.
    std::vector<std::string> TakeEvents() {
        RunFrames(3);
        // Empties the list, so each expectation sees just what happened since the last one.
        return std::exchange(m_Game->events, {});
    }

    static void Tap(std::string_view name) {
        RunSeconds(0.5);
        for (const VisibleWidget& widget : ListVisibleWidgets())
            if (widget.object->Name() == name)
                return TapAt(widget.rect.Center());
        ADD_FAILURE() << name << " is not shown";
    }

    static void PressBack() {
        RunFrames(2);
        InputFeed::SetKey(Key::Escape, true);
        // The key stays down for a frame before it is released, so that a frame can see it
        // pressed.
        RunFrames();
        InputFeed::SetKey(Key::Escape, false);
    }

    void ShowAd() {
        // Indexed by the number of the AdResult, so the order must follow the enum: 0 is failed, 1
        // skipped, 2 finished.
        constexpr const char* kNames[] = {"failed", "skipped", "finished"};
        Platform::Ads().Show("video", {m_Game.Get(), [=, this](AdResult result) { Note(kNames[int(result)]); }});
    }

    void LogIn() {
        auto note = [this](const SocialAnswer& answer) {
            // An error is appended to the word, so a plain "answered" in the expectations also
            // proves that there was none.
            Note(answer.cancelled ? "cancelled" : "answered" + answer.error);
        };
        Platform::Social().LogInWithReadPermissions({"email"}, {m_Game.Get(), note});
    }

    static GraphAnswer Graph(const std::string& query) {
        return Ask<GraphAnswer>(Platform::Social(), &SocialLogin::GraphGet, query);
    }

    Handle<Witness> m_Game;
};

TEST_F(ServicesTest, AnAdvertisementPausesTheGameAndResumesItBeforeTheResult) {
    ShowAd();
    EXPECT_FALSE(Platform::Ads().IsReady("video"));
    // Stops half a second before the end, when just the pause may have been noted; the next second
    // passes the end.
    RunSeconds(Advertisements::kSeconds - 0.5);
    EXPECT_THAT(TakeEvents(), ElementsAre("pause"));
    RunSeconds(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("resume", "finished"));
    EXPECT_THAT(ListVisibleWidgets(), IsEmpty());

    ShowAd();
    Tap("SkipAd");
    EXPECT_THAT(TakeEvents(), ElementsAre("pause", "resume", "skipped"));

    Platform::Ads().ScriptNext(AdResult::Failed);
    ShowAd();
    EXPECT_THAT(TakeEvents(), ElementsAre("pause", "resume", "failed"));

    // Without a connection no sheet opens, so the game gets the result with no pause or resume
    // around it.
    m_Sandbox.online = false;
    ShowAd();
    EXPECT_THAT(TakeEvents(), ElementsAre("failed"));
}

TEST_F(ServicesTest, TheSignInSheetTakesANameOrIsCancelled) {
    LogIn();
    // Tapped with no name typed. The sheet must stay, so neither "resume" nor "shown" may be in
    // the list yet.
    Tap("SignIn");
    EXPECT_THAT(TakeEvents(), ElementsAre("hidden", "pause")) << "an empty name was accepted";
    Tap("CloseSheet");
    EXPECT_THAT(TakeEvents(), ElementsAre("resume", "shown", "cancelled"));
    EXPECT_FALSE(Platform::Social().IsLoggedIn());

    LogIn();
    Tap("ProfileName");
    // Spaces around the name, quotes and a character beyond ASCII. The id must ignore the spaces
    // and the case, while the profile keeps the capital and escapes the quotes in its JSON.
    InputFeed::Type(" Ada \"島\" ");
    Tap("SignIn");
    EXPECT_THAT(TakeEvents(), ElementsAre("hidden", "pause", "resume", "shown", "answered"));
    const SocialToken token = Platform::Social().CurrentToken().value();
    EXPECT_EQ(token.userId, SocialLogin::SocialIdOf("ada \"島\""));
    EXPECT_NE(token.userId, SocialLogin::SocialIdOf("Bob"));
    EXPECT_THAT(Graph("me?access_token=" + token.text + "&fields=name").raw, HasSubstr(R"("name":"Ada \"島\"")"));
    EXPECT_TRUE(Graph(token.userId + "/picture").picture);
}

TEST_F(ServicesTest, ASocialSessionOutlastsARestartExpiresAndEndsWithTheLogout) {
    Platform::Social().ScriptNextLogin("Ada");
    LogIn();
    // Gives the scripted login its frames and drops the events, which do not matter here.
    TakeEvents();
    const SocialToken token = Platform::Social().CurrentToken().value();
    Start();
    StartServices();
    EXPECT_EQ(Platform::Social().CurrentToken().value().text, token.text);

    // Moves the clock exactly onto the expiry second, which must already count as expired. The
    // answers tell the two states apart: 190 for an expired token, 102 for no session.
    Clock::Advance(token.expiryUnixSeconds - Clock::UnixSeconds());
    EXPECT_THAT(Graph("me").raw, HasSubstr(R"("code":190)"));
    Ask<SocialAnswer>(Platform::Social(), &SocialLogin::RefreshToken);
    EXPECT_EQ(Graph("me").error, "");

    Platform::Social().LogOut();
    // Another restart, to show that the logout was stored as well and the old session does not
    // come back.
    Start();
    StartServices();
    EXPECT_THAT(Graph("me").raw, HasSubstr(R"("code":102)"));
    EXPECT_NE(Graph("/picture").error, "");
}

TEST_F(ServicesTest, TheShareSheetOpensThePictureOrIsClosed) {
    const std::filesystem::path file = Folder() / "island.jpg";
    ASSERT_FALSE(ReplaceFile(file, Bitmap(8, 8).ToJpeg()));
    const Callback<bool> note(m_Game.Get(), [this](bool shared) { Note(shared ? "shared" : "closed"); });

    Platform::Share().ShareFile(file, "#island", "app", note);
    // The back key counts as closing the sheet: the callback gets false, and nothing is opened.
    PressBack();
    EXPECT_THAT(TakeEvents(), ElementsAre("pause", "resume", "closed"));
    EXPECT_THAT(m_Sandbox.opened, IsEmpty());

    Platform::Share().ShareFile(file, "#island", "app", note);
    Tap("OpenPicture");
    EXPECT_THAT(TakeEvents(), ElementsAre("pause", "resume", "shared"));
    EXPECT_THAT(m_Sandbox.opened, ElementsAre(file));
}

TEST_F(ServicesTest, AnalyticsAppendsJsonLinesAndKeepsTwoFilesOfLimitedSize) {
    Analytics& analytics = Platform::GetAnalytics();
    analytics.Send("raid", {{"user_id", "7\n"}, {"count", 3}, {"won", true}});
    RunFrames();
    // The line break in "7\n" must be written as an escape, since each event takes exactly one
    // line. The time is a literal, so the test relies on the clock reading that value at its
    // start.
    EXPECT_EQ(ReadWholeFile(analytics.File()),
              R"({"time":1772452800,"event":"raid","parameters":{"user_id":"7\n","count":3,"won":true}})"
              "\n");

    // Each event takes a little over a tenth of the limit, so nine fit in a file. Forty therefore
    // force several changes of file, after which the current and the ".old" one must both keep to
    // the limit, with event 39 in the current one.
    for (int event = 0; event < 40; ++event) {
        analytics.Send("bulk", {{"text", std::string(Analytics::kMaxFileBytes / 10, 'x')}, {"number", event}});
        RunFrames();
    }
    EXPECT_LE(std::filesystem::file_size(analytics.File()), Analytics::kMaxFileBytes);
    EXPECT_LE(std::filesystem::file_size(analytics.File().string() + ".old"), Analytics::kMaxFileBytes);
    EXPECT_TRUE(ReadWholeFile(analytics.File())->ends_with("\"number\":39}}\n"));
}

TEST_F(ServicesTest, PushMessagesComeFromTheInboxOnceAndOnlyToAListener) {
    const std::filesystem::path inbox = m_Deployment.dataFolder / "push";
    ASSERT_FALSE(ReplaceFile(inbox / "1.json", R"({"title":"Pirates","data":{"raid":"3"}})"));
    // A title that is a number makes the file invalid. It must cost a warning and not hold up the
    // valid message.
    ASSERT_FALSE(ReplaceFile(inbox / "2.json", R"({"title":5})"));
    auto noteMessage = [this](const PushMessage& message) {
        // Joins title and data, "Pirates" and "3", to show that both have arrived. A message
        // without a notification is noted by its sender.
        Note(message.notification ? message.notification->title + message.data.at("raid") : message.from);
    };
    Platform::Push().SetListener({m_Game.Get(), noteMessage},
                                 {m_Game.Get(), [this](const std::string&) { Note("token"); }});
    EXPECT_THAT(TakeEvents(), ElementsAre("token", "Pirates3"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(EndsWith("2.json is not a message.")));

    Engine::Get().SetInBackground(true);
    // Arrives while the game is in the background, and must be delivered after the game has
    // resumed. That no earlier message is noted again shows that each is handed over once.
    ASSERT_FALSE(ReplaceFile(inbox / "3.json", R"({"from":"harbour"})"));
    Engine::Get().SetInBackground(false);
    EXPECT_THAT(TakeEvents(), ElementsAre("pause", "resume", "harbour"));

    // No frame runs between these two calls, so a delivered message has to wait for a frame and is
    // dropped if the listener has gone by then.
    Platform::Push().Deliver({.from = "too late"});
    Platform::Push().RemoveListener();
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

} // namespace
} // namespace plink
