#include "platform/Platform.h"
#include "platform/services/LocalNotifications.h"
#include "platform/storage/Files.h"
#include "services/push/NotificationStarter.h"
#include "support/GameTest.h"

namespace plink {
namespace {

using PushTest = GameTest;

TEST_F(PushTest, TheListenerReturnsAfterAReloadAndTheStarterSurvivesIt) {
    Play("skip-tutorial");
    EXPECT_TRUE(Platform::Notifications().IsInitialised());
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

} // namespace
} // namespace plink
