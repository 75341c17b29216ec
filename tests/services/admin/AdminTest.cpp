/*
 * Runs the operator's console against a store and checks both what it shows and what it leaves in
 * files and objects. One half lists user ids page by page into local files and downloads the users
 * named there; the other composes a mail, confirms it and rewrites the recipient's list in the
 * store. The fixtures start the console before each test, and a test that changes the store's
 * settings must start it again. Failures are injected by request number or by a proxy, and the
 * stored state is compared before and after.
 */
#include "app/admin/AdminScenes.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/time/TimeUtility.h"
#include "platform/storage/Files.h"
#include "services/admin/AdminManager.h"
#include "services/admin/SendMailConfirmation.h"
#include "services/admin/UserIdLists.h"
#include "services/mail/DamagedMail.h"
#include "services/mail/MailLocalisationObject.h"
#include "services/mail/MailObject.h"
#include "support/FaultyProxy.h"
#include "support/GameTest.h"
#include "support/Objects.h"
#include "support/S3rver.h"

#include <fmt/format.h>

namespace plink {
namespace {

using testing::ElementsAre;

constexpr eHost kDev = eHost::DEVELOPMENT;

class AdminTest : public GameTest {
protected:
    // The program has to be registered before Start can name it in a script.
    void SetUp() override {
        m_Driver.AddProgram("admin", StartAdminConsole);
        Start();
    }
    void Start() { Play("program admin\n wait-for ListDev"); }

    // Made anew on each call from the current settings, so it follows a test that has switched to
    // another store.
    static Objects Store() { return Objects(Platform::Settings().development.admin); }
    // Nothing is checked here: the name must exist in the active scene and carry a T. The
    // reference belongs to that scene and must not be used after another has replaced it.
    template <class T>
    static T& Find(std::string_view name) {
        return *Scenes::ActiveRoot().FindBelow(name)->Get<T>();
    }
    // The world counts requests from its beginning, so the distance is added to those already
    // made: after 1,200 requests, a distance of 2 gives 1,202. It must be called directly before
    // the action that is to fail.
    void FailRequest(int fromNow) { m_Driver.World().fault = {int(m_Driver.World().cloudRequests.size()) + fromNow}; }
};

// --- Listing and downloading

class UserListTest : public AdminTest {
protected:
    // Padding to four digits makes the order of the texts that of the numbers. Without it U1000
    // would sort before U999, and the listed ids could not be compared with these in order.
    static std::vector<std::string> NumberedIds(int count) {
        std::vector<std::string> ids;
        for (int number = 1; number <= count; ++number)
            ids.push_back(fmt::format("U{:04}", number));
        return ids;
    }
    static void AddUsers(const std::vector<std::string>& ids) {
        const ObjectStore store = Platform::GetCloud().OpenBucket(Platform::Settings().development.admin);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            store.Put("users/" + ids[i] + "/uad.txt", "line of " + ids[i]);
            // Waiting at intervals keeps the number of open requests small. The wait after the
            // loop covers the remainder, so all users are stored when this returns.
            if (i % 50 == 0)
                Platform::WaitForRequests();
        }
        Platform::WaitForRequests();
    }
    static std::vector<std::string> FileNames() {
        std::vector<std::string> names;
        for (const auto& file : UserIdLists::Files(kDev))
            names.push_back(file.filename());
        return names;
    }
    // Joins the lists in file order without sorting or removing repeats, so a user listed twice or
    // out of order shows up in a comparison.
    static std::vector<std::string> ListedIds() {
        std::vector<std::string> ids;
        for (const auto& file : UserIdLists::Files(kDev))
            std::ranges::copy(UserIdLists::Read(file).value(), std::back_inserter(ids));
        return ids;
    }
    void List() { Play("tap ListDev\n wait-for \"User ids written\""); }

    void ListsManyUsersInPages() {
        const std::vector<std::string> ids = NumberedIds(2500);
        AddUsers(ids);
        // This user ends the first page and now owns two objects, but must still be listed once.
        Store().Put("users/U1000/troops.txt", "a second file of the last user of a page");
        List();
        // A file is named after the id that its page continues from and the number of ids in it.
        // The pages hold 1,000, 999 and 501 ids, together 2,500: the id a page continues from is
        // already in the file before and is left out.
        EXPECT_THAT(FileNames(), ElementsAre("00_1000.txt", "U1000_999.txt", "U1999_501.txt"));
        EXPECT_EQ(ListedIds(), ids);
    }
};

TEST_F(UserListTest, ListsManyUsersOfTheEmbeddedCloud) {
    ListsManyUsersInPages();
}

TEST_F(UserListTest, ListsManyUsersOfAnOutsideStore) {
    const S3rver server(Folder() / "objects");
    server.Configure(m_Driver.Settings());
    // It reads every object to answer one listing.
    m_Driver.Settings().requestTimeoutSeconds = 120.0;
    // SetUp has started the console on the embedded cloud, so it is started again with the new
    // settings.
    Start();
    ListsManyUsersInPages();
}

// Any player can make a folder. One whose name is too long for a file is passed over, also at the end of a page, where
// it would name the next file.
TEST_F(UserListTest, AnIdTooLongForAFileIsPassedOver) {
    const std::vector<std::string> ids = NumberedIds(1500);
    AddUsers(ids);
    // The first long name sorts directly after U0999 and so takes the thousandth place of the
    // first page. The second starts with two letters and sorts behind all numbered ids.
    AddUsers({"U0999" + std::string(10'000, 'x'), std::string(10'000, 'U')});
    List();
    // The first page keeps 999 of its 1,000 names. The next file is named after U0999, the last id
    // that was kept, and holds the remaining 501.
    EXPECT_THAT(FileNames(), ElementsAre("00_999.txt", "U0999_501.txt"));
    EXPECT_EQ(ListedIds(), ids);
}

TEST_F(UserListTest, AFullLastPageEndsTheListingAndRepeatsNobody) {
    std::vector<std::string> ids = NumberedIds(999);
    // The id with the suffix belongs before U0999, because the store compares whole keys and "-"
    // sorts before the "/" that follows the shorter id. It also brings the number of users to
    // exactly one full page.
    ids.insert(ids.end() - 1, "U0999-b");
    AddUsers(ids);
    List();
    EXPECT_THAT(FileNames(), ElementsAre("00_1000.txt"));
    EXPECT_EQ(ListedIds(), ids);
}

TEST_F(UserListTest, AFailedPageEndsTheListingAndKeepsThoseBefore) {
    AddUsers(NumberedIds(1200));
    // The first request fetches the first page and the second fails. The listing still reports
    // that ids were written, which is what List waits for.
    FailRequest(2);
    Play("allow-error \"Got Exception!\"");
    List();
    EXPECT_THAT(FileNames(), ElementsAre("00_1000.txt"));
    List();
    // The repeated listing starts from the beginning and adds the missing page of 200, while the
    // first file keeps its name.
    EXPECT_THAT(FileNames(), ElementsAre("00_1000.txt", "U1000_200.txt"));
}

TEST_F(UserListTest, DownloadsTheUsersOfAListAndIgnoresPressesMeanwhile) {
    std::vector<std::string> ids = NumberedIds(60);
    AddUsers(ids);
    // Two of these ids contain path separators and are not even counted, which leaves 61 of 63.
    // "nobody" is a proper id without a stored file, so 60 are saved.
    ids.insert(ids.begin(), {"../../escaped", "U0001/../U0002", "nobody"});
    ASSERT_TRUE(UserIdLists::Write(kDev, "", ids));

    // Neither a second press on the list nor one on the close button may disturb a running
    // download.
    Play("tap DownloadDev\n see-no Pages\n tap List0\n tap DataDownload/Close\n see \"Downloading\"");
    Play("wait-for \"Saved 60 of 61\"\n see \"U0060: line of U0060\"\n see List0/Icon\n tap DataDownload/Close");
    Play("see-no DataDownload");
    // The folder takes the name of the list, whose count is of all 63 ids written, not of those
    // that could be downloaded.
    const std::filesystem::path folder = UserIdLists::DownloadFolderOf(kDev) / "00_63";
    EXPECT_EQ(ReadWholeFile(folder / "U0007.txt"), "line of U0007\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 60);
}

TEST_F(UserListTest, PagesThroughTheListsAndSurvivesABrokenOne) {
    // These 48 empty lists fill the first page.
    for (const std::string& marker : NumberedIds(48))
        ASSERT_TRUE(UserIdLists::Write(kDev, marker + "2546268DEV", {}));
    // ReplaceFile returns an error, so false means that the file was written. Its name sorts after
    // the others, which puts it alone on the second page, and its content is a number where ids
    // are expected.
    ASSERT_FALSE(ReplaceFile(UserIdLists::FolderOf(kDev) / "Z_1.txt", "[7]"));
    Play(
        "tap DownloadDev\n see-no Previous\n tap List1\n see \"Saved 0 of 0\"\n tap Next\n see-no Next\n see-no List1");
    Play("tap \"[0] Z_1.txt - 48\"\n see \"is not a list\"\n see-no List0/Icon\n tap Previous\n see List1/Icon");
    Play("check-texts");
}

// --- Mail

class ComposerTest : public AdminTest {
protected:
    // The name contains the user id that SetUp types, and the two must be changed together.
    static constexpr const char* kInbox = "mails/mail_AB7DEV.txt";

    void SetUp() override {
        AdminTest::SetUp();
        Play("tap UserId\n type AB7DEV\n tap ComposeMail");
    }

    static bool CanSend() { return Find<Button>("Send").IsInteractable(); }
    // Changes one field, reads the button and puts the old text back, so each case is judged
    // alone. The answer means something only if the other fields are valid.
    static bool Accepts(std::string_view field, const std::string& text) {
        auto& input = Find<InputField>(field);
        const std::string before = input.GetText();
        input.SetText(text);
        const bool accepted = CanSend();
        input.SetText(before);
        return accepted;
    }
    // Throws if the list cannot be read, so it is for tests that expect a readable one. Mails with
    // damaged names do not appear in the result.
    static MailList Inbox() { return ReadMailList({CloudStatus::Found, Store().Get(kInbox)}).value(); }
    void Send(const std::string& outcome) { Play("tap Send\n tap Confirm\n wait-for \"" + outcome + "\"\n wait 1"); }
};

TEST_F(ComposerTest, ChecksEveryInput) {
    // A text over the limit logs this error, which is expected here.
    Play("allow-error \"Message exceeded 60 chars!\"");
    // Several cases sit at a limit. 2147483647 is the largest 32-bit amount, and one more is
    // refused. Sixty Japanese characters pass although they take 180 bytes, so characters are
    // counted. The Korean text has 58 letters and three spaces, 61 in all, so spaces count before
    // they are trimmed. An expiry equal to the present moment is refused, as it has to lie later,
    // and the month comes before the day, so a thirteenth month fails.
    const std::tuple<const char*, std::string, bool> cases[] = {
        {"Recipient", " AB2211572092 ", true},
        {"Recipient", "AB9223372036854775807DEV", true},
        {"Recipient", " ", false},
        {"Recipient", "-1", false},
        {"Recipient", "U8", false},
        {"Recipient", "ABDEV", false},
        {"Recipient", "AB12DEVDEV", false},
        {"Recipient", "AB12345678901234567890", false},
        {"Recipient", "AB" + std::string(10'000, '7'), false},
        {"Recipient", "x/../../users/7/uad", false},
        {"Amount", "2147483647", true},
        {"Amount", "2147483648", false},
        {"Amount", "0", false},
        {"Amount", "-3", false},
        {"Amount", "many", false},
        {"Expiry", "01/01/2030 00:00:00", true},
        {"Expiry", "01/01/2020 00:00:00", false},
        {"Expiry", TimeUtility::ToDateText(Clock::LocalNow()), false},
        {"Expiry", "01/01/2039 00:00:00", false},
        {"Expiry", "13/01/2027 00:00:00", false},
        {"Expiry", "01/01/2027", false},
        {"MessageJA", fmt::format("{:あ>60}", ""), true},
        {"MessageKO", std::string(58, 'a') + "   ", false},
        {"MessageID", "  ", false},
    };
    for (const auto& [field, text, accepted] : cases)
        EXPECT_EQ(Accepts(field, text), accepted) << field << ": " << text;
}

TEST_F(ComposerTest, SaysWhatIsWrongAndKeepsTheButtonsInReachWhateverTheConfirmationHolds) {
    Find<InputField>("Recipient").SetText("AB" + std::string(10'000, '7'));
    Play("see Problem \"Enter a player's user id: AB and digits\"\n check-texts");
    Find<InputField>("Recipient").SetText("AB7DEV");
    // The surplus zeros are read as part of the month. The complaint is therefore about a past
    // time and not about the format, and with a later year the same spelling is accepted and
    // confirmed in its normal form.
    Find<InputField>("Expiry").SetText("0000000000012/31/2025 23:00:00");
    Play("see Problem \"The expiry must be later than now.\"");
    Find<InputField>("Expiry").SetText("0000000000012/31/2030 23:00:00");
    Play("tap Send\n see \"Expiry Datetime:  12/31/2030 23:00:00\"\n tap Cancel");

    // Built by hand to get past the composer's checks, so the confirmation receives far longer
    // texts than the fields would let through. Its buttons must still be reachable at the smallest
    // shape.
    MailStruct mail{.recipientId = std::string(10'000, '7'), .rewardType = RewardTypeEnum::GEMS};
    mail.message.fill(std::string(2'000, 'W'));
    auto& confirmation = *AdminManager::Instance()->CreatePanel<SendMailConfirmation>(
        SendMailConfirmation::kName, *Scenes::ActiveRoot().FindBelow("AdminCanvas"));
    confirmation.Init(std::move(mail));
    Play("size 540x720\n see Confirm\n tap Cancel\n see-no Confirm");
}

TEST_F(ComposerTest, AnExpiryCanBeEditedAndIsResetIfItIsLeftInvalid) {
    const auto& expiry = Find<InputField>("Expiry");
    const std::string offered = expiry.GetText();
    EXPECT_THAT(offered, testing::StartsWith("03/09/2026 12:00:"));
    // The offered text has 19 characters, so 13 backspaces leave the month, the day and their
    // slashes, and a new year and time are typed behind them.
    Play("tap Expiry\n press backspace 13\n type 2027 08:00:00\n press enter");
    EXPECT_EQ(expiry.GetText(), "03/09/2027 08:00:00");
    // Five backspaces cut the time down to its hour. Leaving the field then restores the expiry
    // first offered, not the last valid one that was typed.
    Play("allow-error \"invalid datetime\"\n tap Expiry\n press backspace 5\n press enter");
    EXPECT_EQ(expiry.GetText(), offered);
    EXPECT_TRUE(CanSend());
}

TEST_F(ComposerTest, TheItemIdFollowsTheReward) {
    Play("see-no ItemId\n tap Reward\n tap \"BUILDINGS\"");
    EXPECT_FALSE(CanSend());
    Play("tap ItemId\n type BUILD_TIKO_BARRACKS_ALL_01_1STAR");
    EXPECT_TRUE(CanSend());
    // The limit on the amount depends on the reward: 101 is too many for a building, though far
    // larger numbers pass for the reward offered at first.
    EXPECT_FALSE(Accepts("Amount", "101"));
    // The item id typed for a building does not count for troops, so changing the reward blocks
    // the button again.
    Play("tap Reward\n tap \"TROOPS\"");
    EXPECT_FALSE(CanSend());
    Play("tap Reward\n tap \"GEMS\"\n see-no ItemId");
    Send("Success!");
    // The id typed earlier stays out of the mail once a reward without an item is chosen.
    EXPECT_EQ(Inbox().at(0).rewardTechnicalName, "");
}

TEST_F(ComposerTest, ANewMailLeadsTheListFromWhichFinishedMailsAreDropped) {
    const int now = TimeUtility::GetCurrentTimeStampInSeconds();
    const MailObject waiting{.mailId = "waiting", .expiryTimestamp = now + 60};
    // One mail of each kind: claimed though not expired, still waiting, and expired. The last one
    // expires at the present second, which already counts as over.
    const MailList stored{{.mailId = "claimed", .expiryTimestamp = now + 60, .status = MailStatusEnum::CLAIMED},
                          waiting,
                          {.mailId = "expired", .expiryTimestamp = now}};
    Store().Put(kInbox, MailListToJson(stored));
    Find<InputField>("MessageEN").SetText(" <color=red>Hi</color> ");
    Play("tap Send\n see \"EN: <color=red>Hi</color>\"\n tap Cancel");
    Send("Success!");

    const MailList mails = Inbox();
    ASSERT_EQ(mails.size(), 2u);
    // The id is an S, the ten digits of the sending second and a number from 100 to 999. Two
    // digits of the second are left open, which allows the test 100 seconds from its start.
    EXPECT_THAT(mails[0].mailId, testing::MatchesRegex("S17724528[0-9]{2}[1-9][0-9]{2}"));
    EXPECT_EQ(mails[0].message, "<color=red>Hi</color>");
    EXPECT_EQ(mails[1], waiting);
    // The texts in other languages are stored in an object of their own, found through the mail's
    // id.
    const auto texts = MailLocalisationObject::FromJson(Store().Get("mailloc/MSGID-" + mails[0].mailId + ".txt"));
    EXPECT_EQ(texts.value().ZHTW, "這是對你的獎勵");
}

// A mail with a byte that is not UTF-8 in the name of any one member stays in the list as it was stored, after the new
// mail and the waiting one, whatever the member.
TEST_F(ComposerTest, AMailWithADamagedNameIsKeptAsItStands) {
    const int now = TimeUtility::GetCurrentTimeStampInSeconds();
    const MailObject waiting{.mailId = "waiting", .recipientId = "AB7DEV", .expiryTimestamp = now + 60};
    std::string damaged;
    for (const std::string_view member : kMailMemberNames) {
        // Claimed mails would be dropped if they could be read, so their survival shows that
        // damaged ones are not judged by their status.
        const std::string text = MailListToJson(MailList{{.mailId = "D" + std::string(member),
                                                          .recipientId = "AB7DEV",
                                                          .rewardType = RewardTypeEnum::GEMS,
                                                          .rewardAmount = 50,
                                                          .expiryTimestamp = now + 60,
                                                          .status = MailStatusEnum::CLAIMED}});
        // The brackets of the one-mail list are cut off and a comma is put in front, so the pieces
        // can be joined behind another mail.
        damaged += "," + WithDamagedName(text.substr(1, text.size() - 2), member);
    }
    const std::string waitingText = MailListToJson(MailList{waiting});
    Store().Put(kInbox, waitingText.substr(0, waitingText.size() - 1) + damaged + "]");
    Send("Success!");

    const std::string stored = Store().Get(kInbox);
    const MailList mails = Inbox();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[1], waiting);
    const std::string written = MailListToJson(mails);
    // Compared as text, because reading passes over the damaged mails. Apart from the closing
    // bracket, the readable mails must be followed by the damaged ones, byte for byte.
    EXPECT_EQ(stored, written.substr(0, written.size() - 1) + damaged + "]");
}

TEST_F(ComposerTest, AListThatCannotBeReadIsLeftAlone) {
    Play("allow-error \"cannot be read\"");
    Send("Success!");
    // The first send leaves a list in the store, so that there is something to lose when the next
    // one fails.
    const MailList before = Inbox();
    FailRequest(2);
    Send("Sent failed..");
    EXPECT_EQ(Inbox(), before);

    // Broken content must stay too: writing a new list over it would destroy whatever it still
    // holds.
    Store().Put(kInbox, "[{broken");
    Send("Sent failed..");
    EXPECT_EQ(Store().Get(kInbox), "[{broken");
}

// A network's sign-in page answers the write of the list, which is then not sent at all as far as the operator can
// tell, and the list in the store stays as it was until a send that the store takes.
TEST_F(ComposerTest, AMailIsSentOnlyWhenTheStoreHasTakenTheList) {
    const S3rver server(Folder() / "objects");
    server.Configure(m_Driver.Settings());
    FaultyProxy proxy(server.Url());
    // The proxy's address replaces the one that Configure has set, so this comes after it and
    // before the console is started again.
    m_Driver.Settings().objectStoreUrl = proxy.Url();
    Start();
    Play("tap UserId\n type AB7DEV\n tap ComposeMail");
    Send("Success!");
    const MailList before = Inbox();

    // The status is 200, so a send that looked at the status alone would report success.
    proxy.Inject(
        {"PUT /development/" + std::string(kInbox), {200, "<html><body>Sign in to use this network</body></html>"}});
    Play("allow-error \"did not acknowledge\"");
    Send("Sent failed..");
    // Shows that the failure came from the injected answer and not from something else on the way.
    EXPECT_TRUE(proxy.HasInjected());
    EXPECT_EQ(Inbox(), before);
    Send("Success!");
    // Exactly one more mail, so the failed send has left nothing behind that the next one would
    // add.
    EXPECT_EQ(Inbox().size(), before.size() + 1);
}

} // namespace
} // namespace plink
