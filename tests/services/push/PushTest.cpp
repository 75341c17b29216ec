/*
 * Checks, in the running game, that push messages still find a listener after a reload, and what
 * the development log shows of a message, a token and a failed permission request. The listener is
 * proved indirectly, by a message file that disappears. For the log, a list collects the lines and
 * is emptied after each step, so an expectation covers only its own step.
 */
#include "foundation/Logging.h"
#include "platform/Platform.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/PushMessages.h"
#include "platform/storage/Files.h"
#include "services/push/Halyard_OneSignalManager.h"
#include "services/push/NotificationStarter.h"
#include "support/GameTest.h"

namespace plink {
namespace {

using testing::ElementsAre;
using PushTest = GameTest;

TEST_F(PushTest, TheListenerReturnsAfterAReloadAndTheStarterSurvivesIt) {
    Play("skip-tutorial");
    EXPECT_TRUE(Platform::Notifications().IsInitialised());
    // Taken before the reload, so a starter that was destroyed and built again would fail both
    // checks below.
    const Handle<NotificationStarter> starter = NotificationStarter::Instance();
    Play("away 200\n wait 1\n begin");
    EXPECT_TRUE(starter);
    EXPECT_EQ(NotificationStarter::Instance(), starter.Get());

    // The service takes a message from its folder only for a listener.
    const std::filesystem::path message = Platform::Settings().dataFolder / "push/hello.json";
    ASSERT_FALSE(ReplaceFile(message, R"({"title":"Hello","data":{"a":"b"}})"));
    Play("away 1\n wait 1\n expect panels \"\"");
    EXPECT_FALSE(std::filesystem::exists(message));
}

TEST_F(PushTest, TheDevelopmentLogGetsWhatArrivesButNeverTheToken) {
    Play("skip-tutorial\n wait 10");
    // The callback holds its own share of the list, so the list lives as long as the callback
    // does.
    const auto lines = std::make_shared<std::vector<std::string>>();
    Logging::WriteEverything([lines](LogLevel, std::string_view line) { lines->emplace_back(line); });
    const auto takeLines = [lines] {
        RunFrames(2);
        return std::exchange(*lines, {});
    };

    Platform::Push().Deliver({.notification = {{"Hello", "Text"}}, .from = "Nib", .link = "island"});
    EXPECT_THAT(takeLines(),
                ElementsAre("Received a new message", "title: Hello", "body: Text", "from: Nib", "link: island"));
    Platform::Push().Deliver({.data = {{"a", "b"}}});
    EXPECT_THAT(takeLines(), ElementsAre("Received a new message", "data:", "  a: b"));
    Platform::Push().DeliverToken("SECRET");
    // Exactly one line has to arrive, so a silent log fails here too.
    EXPECT_THAT(takeLines(), ElementsAre(testing::Not(testing::HasSubstr("SECRET"))));

    const PushPermission failure{PushPermission::Outcome::Failed, {{"Denied", "one"}, {"", "two"}}};
    EXPECT_FALSE(Halyard_OneSignalManager::LogTaskCompletion(failure, "Ask"));
    EXPECT_THAT(takeLines(), ElementsAre("Ask encounted an error.", "Error.Denied: one", "two"));
}

} // namespace
} // namespace plink
