/*
 * Tests what the device layer offers: a device id tied to the data folder, opening of addresses,
 * timed notifications, and cryptography. The id and address tests run on the platform fixture,
 * while the notification timer and Crypto are tested alone, without an engine.
 */
#include "platform/device/Device.h"
#include "platform/device/Crypto.h"
#include "platform/device/NotificationTimer.h"
#include "support/PlatformTest.h"

#include <future>

namespace plink {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;
using DeviceTest = PlatformTest;

TEST_F(DeviceTest, TheRealIdSurvivesEmptyingOrMovingTheFolderAndDiffersBetweenFolders) {
    // Runs the platform once on the given folder and takes it down again, so that the next call
    // can start it on another.
    const auto idIn = [this](const char* folder) {
        m_Deployment.dataFolder = Folder() / folder;
        EXPECT_EQ(Platform::Start(m_Deployment), std::nullopt);
        std::string id = Platform::GetDevice().Id();
        RestartEngine();
        return id;
    };
    RestartEngine();
    const std::string id = idIn("first");
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(idIn("second"), id);
    // The id cannot rest on a file in the folder alone, as it survives the removal, nor on the
    // path alone, as it survives the rename.
    std::filesystem::remove_all(Folder() / "first");
    EXPECT_EQ(idIn("first"), id);
    std::filesystem::rename(Folder() / "first", Folder() / "moved");
    EXPECT_EQ(idIn("moved"), id);
}

TEST_F(DeviceTest, OpensOnlyWebAndMailAddresses) {
    for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "https://example.org/a", "mailto:help@example.org"})
        Platform::GetDevice().OpenUrl(url);
    EXPECT_THAT(m_Sandbox.opened, ElementsAre("https://example.org/a", "mailto:help@example.org"));
}

TEST(NotificationTimerTest, ShowsWhatIsDueWithoutFramesUnlessCancelledOrReplaced) {
    std::vector<std::string> shown;
    // Fulfilled by notification 3. Waiting on its future also ensures that the callback's
    // additions to shown are visible here.
    std::promise<void> lastShown;
    NotificationTimer timer([&](const LocalNotification& notification) {
        shown.push_back(notification.title);
        if (notification.id == 3)
            lastShown.set_value();
    });
    // Scheduled first, so the timer must not sleep until this one is due while nearer ones arrive,
    // and must not wait for it when destroyed.
    timer.Schedule({.id = 4, .delaySeconds = 3600, .title = "far off"});
    timer.Schedule({.id = 1, .delaySeconds = 0.3, .title = "cancelled"});
    timer.Cancel(1);
    timer.Schedule({.id = 2, .delaySeconds = 0.3, .title = "replaced"});
    timer.Schedule({.id = 2, .delaySeconds = 0.01, .title = "first"});
    // Due after the 0.3 seconds of the cancelled and the replaced one, so either would already be
    // in the list if it were still alive.
    timer.Schedule({.id = 3, .delaySeconds = 0.4, .title = "last"});

    ASSERT_EQ(lastShown.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_THAT(shown, ElementsAre("first", "last"));
}

TEST(CryptoTest, AesMatchesThePublishedVectorAndRefusesWhatDoesNotFit) {
    // NIST SP 800-38A, F.2.1. The second block is the padding.
    const std::string key = *Crypto::FromBase64("K34VFiiu0qar9xWICc9PPA==");
    const std::string iv = *Crypto::FromBase64("AAECAwQFBgcICQoLDA0ODw==");
    const std::string plain = *Crypto::FromBase64("a8G+4i5An5bpPX4Rc5MXKg==");
    const std::string cipher = Crypto::AesEncrypt(plain, key, iv).value();
    // The first 32 hex digits are the published block. The plain text fills its 16 bytes exactly,
    // so padding adds a whole second block.
    EXPECT_THAT(Crypto::ToHex(cipher), MatchesRegex("7649abac8119b246cee98e9b12e9197d.{32}"));
    EXPECT_EQ(Crypto::AesDecrypt(cipher, key, iv), plain);

    // Each of these has a wrong size: 31 bytes of cipher text are no whole number of blocks, the
    // key has 17 bytes, and the vector has 5.
    EXPECT_EQ(Crypto::AesDecrypt(cipher.substr(1), key, iv), std::nullopt);
    EXPECT_EQ(Crypto::AesEncrypt(plain, key + "x", iv), std::nullopt);
    EXPECT_EQ(Crypto::AesEncrypt(plain, key, "short"), std::nullopt);
    EXPECT_NE(Crypto::RandomBytes(16), Crypto::RandomBytes(16));
}

TEST(CryptoTest, Base64KeepsItsPaddingAndRejectsOtherTexts) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Crypto::ToBase64(bytes), text);
        EXPECT_EQ(Crypto::FromBase64(text), bytes);
    }
    EXPECT_EQ(Crypto::FromBase64("Zm\r\n9v\n"), "foo");
    // In order: padding left out, too much padding, a letter after the padding, two texts in a
    // row, and characters outside the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=v", "Zg==Zg==", "Zm9*", "error: no"})
        EXPECT_EQ(Crypto::FromBase64(text), std::nullopt) << text;
}

} // namespace
} // namespace plink
