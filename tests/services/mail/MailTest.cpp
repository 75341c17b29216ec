/*
 * Checks the stored text of mails, then the inbox inside a running game with a simulated cloud.
 * The format tests hand texts straight to the readers and compare the result with the mails and
 * with the entries that could not be read. The game tests put a list under the player's key, drive
 * the screen with scripts or call the manager, and then compare the Gems, the stored list and the
 * requests made. They share one rule: what cannot be read is neither paid nor lost. Mail ids
 * differ between rounds of a loop, because the device remembers the ids that it has claimed.
 */
#include "foundation/time/TimeUtility.h"
#include "hud/HudTest.h"
#include "platform/cloud/Cloud.h"
#include "player_data/cloud/Connection.h"
#include "player_data/preferences/PlayerPreference.h"
#include "screens/mail/UI_Mail_ItemBar.h"
#include "services/mail/DamagedMail.h"
#include "services/mail/MailLocalisationObject.h"
#include "services/mail/MailManager.h"
#include "support/Objects.h"

#include <regex>

namespace plink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands for a download that succeeded, so an empty optional here means that the text itself is no
// list, not that the cloud failed.
std::optional<MailList> Parse(std::string text) {
    return ReadMailList({.status = CloudStatus::Found, .text = std::move(text)});
}

TEST(MailFormat, IsWrittenInItsFixedOrderAndReadLeniently) {
    // Filled by position, so the values must follow the order in which MailObject declares its
    // members. The quotes in the message make the writer escape them.
    const MailList mails{{"S1", "-1", "", "7", RewardTypeEnum::GEMS, "", 5, 99, "MSGID-S1", MailStatusEnum::PENDING,
                          "Hi \"you\"", LanguageEnum::ZHTW}};
    const std::string text = R"([{"mailId":"S1","senderId":"-1","senderName":"","recipientId":"7","rewardType":"GEMS",)"
                             R"("rewardTechnicalName":"","rewardAmount":5,"expiryTimestamp":99,"messageId":"MSGID-S1",)"
                             R"("status":"PENDING","message":"Hi \"you\"","language":"ZHTW"}])";
    EXPECT_EQ(MailListToJson(mails), text);
    EXPECT_EQ(Parse(text), mails);
    // The lenient side: members in another order, names of values in any case, a status given as
    // the number 2 for CLAIMED, and a null or left out text that takes its default. The sender's
    // id, the sender's name, the message's id and the message are absent here, and the mail still
    // reads.
    EXPECT_EQ(Parse(R"([{"rewardType":"troops","status":2,"language":"Ja","rewardTechnicalName":null,)"
                    R"("rewardAmount":3,"expiryTimestamp":9,"recipientId":"7","mailId":"M1"}])"),
              (MailList{{.mailId = "M1",
                         .recipientId = "7",
                         .rewardType = RewardTypeEnum::TROOPS,
                         .rewardAmount = 3,
                         .expiryTimestamp = 9,
                         .status = MailStatusEnum::CLAIMED,
                         .language = LanguageEnum::JA}}));

    const MailLocalisationObject texts{"M", "en", "ja", "zh", "tw", "ko", "id", 3};
    EXPECT_EQ(texts.ToJson(),
              R"({"messageId":"M","EN":"en","JA":"ja","ZH":"zh","ZHTW":"tw","KO":"ko","ID":"id","created":3})");
    // There is no TH text among the members, so the English one is the answer.
    EXPECT_EQ(texts.GetLocalizedMessage(LanguageEnum::TH), "en");
}

// An unknown list must stay distinct from an empty one: a caller that took a broken text for an
// empty list could write that back and lose every mail. Only a missing object counts as an empty
// list. In the text with "]" inside quotes, that bracket belongs to the string, so the list is
// never closed.
TEST(MailFormat, AnythingButAListIsUnknownAndNotEmpty) {
    for (const char* text : {"[{", "{}", "null", "[1,]", "[,1]", "[{]}", "[{\"a\":\"]\"}", "[] []", "[{}] x"})
        EXPECT_FALSE(Parse(text)) << text;
    EXPECT_FALSE(ReadMailList({.status = CloudStatus::Failed}));
    EXPECT_EQ(ReadMailList({.status = CloudStatus::Missing}), MailList());
    EXPECT_EQ(Parse(" [ ] "), MailList());
}

// An entry that is not a whole mail of the stored form, beside a good one.
const std::string kGoodMail = R"({"mailId":"S1","senderId":"-1","senderName":"","recipientId":"7","rewardType":"GEMS",)"
                              R"("rewardTechnicalName":"","rewardAmount":125,"expiryTimestamp":2000000000,)"
                              R"("messageId":"MSGID-S1","status":"PENDING","message":"Good","language":"EN"})";
// Swaps one member's value in the text of the good mail. The pattern takes either a quoted string
// or everything up to the next comma or brace, which is enough because the good mail holds no
// escaped quotes and no nested values. The new value is put in as it is, so it may be broken JSON;
// a dollar sign in it would be read as a reference to a match.
std::string GoodMailWith(const std::string& member, const std::string& value) {
    const std::regex stored("\"" + member + R"(":("[^"]*"|[^,}]*))");
    return std::regex_replace(kGoodMail, stored, "\"" + member + "\":" + value);
}
// Built when the program starts, after kGoodMail, since variables of one source file are
// initialised in the order of their definition. Moving it above kGoodMail would build the entries
// from a string that does not exist yet.
const std::vector<std::string> kUnreadableMails = [] {
    std::vector<std::string> entries;
    // An amount has to be a plain whole number that fits an int. 2147483648 is one more than
    // INT_MAX, 12.5 has a fraction, and "125" in quotes is a string; none may be clamped, rounded
    // or converted, as that would pay something that the list does not say.
    for (const char* amount : {"1e400", "-1e400", "NaN", "Infinity", "-Infinity", "\"125\"", "12.5", "2147483648",
                               "1e99", "true", "null", "[125]", "{\"n\":125}"})
        entries.push_back(GoodMailWith("rewardAmount", amount));
    // 2e9 equals the good mail's 2000000000 in value, yet the form with an exponent is refused as
    // well.
    for (const char* expiry :
         {"1e400", "NaN", "Infinity", "\"2000000000\"", "\"12/25/2030 18:30:05\"", "2e9", "1.5", "null", "[]"})
        entries.push_back(GoodMailWith("expiryTimestamp", expiry));
    // Amount and expiry have no default either: without one of them the mail is unreadable.
    entries.push_back(std::regex_replace(kGoodMail, std::regex(R"("rewardAmount":125,)"), ""));
    entries.push_back(std::regex_replace(kGoodMail, std::regex(R"("expiryTimestamp":2000000000,)"), ""));
    // Values of the wrong kind or outside the known names. The number 7 is refused as a reward
    // type, although the number 1 reads as RUDAR in the test of the allowed forms.
    for (const auto& [member, value] : {std::pair{"rewardType", "\"GOLD\""},
                                        {"rewardType", "7"},
                                        {"status", "{}"},
                                        {"mailId", "[[1]]"},
                                        {"mailId", "1"},
                                        {"language", "\"Klingon\""}})
        entries.push_back(GoodMailWith(member, value));
    // Forms that a lenient number parser might accept: a leading zero or plus, a bare point, a
    // lone minus and hexadecimal are not JSON numbers at all. 1e2 is valid JSON for 100, but an
    // amount may not have an exponent.
    for (const char* amount : {"01", "+125", "125.", "1e2", "-", "0x7D"})
        entries.push_back(GoodMailWith("rewardAmount", amount));
    // What identifies the mail, what it pays, to whom and whether it was paid, when it is not there, or there twice:
    // no default may stand in for it.
    for (const char* member : {"mailId", "recipientId", "rewardType", "status"}) {
        entries.push_back(GoodMailWith(member, "null"));
        // Removes the comma after the value too. That leaves valid JSON because none of these four
        // is the last member of the good mail, so the entry fails for the missing member and not
        // for its syntax.
        entries.push_back(std::regex_replace(kGoodMail, std::regex("\"" + std::string(member) + R"(":"[^"]*",)"), ""));
    }
    // Two statuses, CLAIMED and then the good mail's PENDING. Taking the last one would pay a mail
    // that was already paid. A repeated message, by contrast, is harmless and its last value
    // counts.
    entries.push_back(R"({"status":"CLAIMED",)" + kGoodMail.substr(1));
    for (const char* twice : {R"("mailId":"S2")", R"("rewardTechnicalName":"BUILD_HUT")",
                              R"("rewardTechnic\u0061lName":null)", R"("messageId":"MSGID-S2")"})
        entries.push_back("{" + std::string(twice) + "," + kGoodMail.substr(1));
    // A byte that is not UTF-8 in the name of any member, which no replacement may change.
    for (const std::string_view member : kMailMemberNames)
        entries.push_back(WithDamagedName(kGoodMail, member));
    // Bytes that are not UTF-8 in what names the mail or its reward, which no replacement may change.
    for (const char* member : {"mailId", "rewardTechnicalName", "language"})
        entries.push_back(GoodMailWith(member, "\"EN\xC3\x28\""));
    for (const char* message : {"\"a\x01z\"", "\"\\x41\"", "\"\\u12\""})
        entries.push_back(GoodMailWith("message", message));
    // The stray byte stands after the closing brace but before the comma, so it belongs to this
    // entry and has to be kept with it.
    entries.push_back(kGoodMail + "\xFF");
    // The last one has brackets, braces, a comma and an escaped quote inside a string. Whoever
    // looks for the end of the entry must skip strings whole, or the cut falls in the middle and
    // the good mail beside it is lost.
    for (const char* entry : {"1", "\"mail\"", "[]", "{}", "null", "{\"rewardAmount\":NaN,\"message\":\"]}[{,\\\"\"}"})
        entries.emplace_back(entry);
    return entries;
}();

TEST(MailFormat, EachMailIsReadOnItsOwnAndAnUnreadableOneIsKeptAsItStands) {
    const MailList good = Parse("[" + kGoodMail + "]").value();
    ASSERT_EQ(good.size(), 1u);
    EXPECT_EQ(good[0].rewardAmount, 125);
    for (const std::string& entry : kUnreadableMails) {
        SCOPED_TRACE(entry);
        // The bad entry comes first, so the reader has to find its end before it can reach the
        // good mail. The line break and space after the comma belong to neither.
        const std::optional<MailInbox> inbox =
            ReadMailInbox({.status = CloudStatus::Found, .text = "[" + entry + ",\n " + kGoodMail + "]"});
        ASSERT_TRUE(inbox);
        EXPECT_EQ(inbox->mails, good);
        EXPECT_THAT(inbox->unreadable, ElementsAre(entry));
        // Readable mails are written first and the unreadable entries after them, byte for byte,
        // so the order in the list may change but no entry's content does.
        EXPECT_EQ(MailListToJson(inbox->mails, inbox->unreadable), "[" + kGoodMail + "," + entry + "]");
    }
    // 200,000 arrays inside each other, closed correctly. A reader that calls itself once per
    // level could run out of stack here; the entry must instead end up as one unreadable mail
    // beside the good one.
    const std::string abyss = std::string(200'000, '[') + std::string(200'000, ']');
    const std::optional<MailInbox> deep =
        ReadMailInbox({.status = CloudStatus::Found, .text = "[" + kGoodMail + R"(,{"mailId":)" + abyss + "}]"});
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->mails, good);
    EXPECT_EQ(deep->unreadable.size(), 1u);
}

// Other forms of the good mail that JSON allows read as it means them, and texts that are not UTF-8 read with each
// byte that begins no character replaced, so that their mails still show and pay; written back, they read the same.
TEST(MailFormat, EveryFormOfAMailReadsAsItMeansAndTextThatIsNotUtf8IsReplaced) {
    const MailObject good = Parse("[" + kGoodMail + "]").value().at(0);
    // Each expected mail is a copy of the good one with a single change, so a case also proves
    // that the other members were read unharmed.
    const auto with = [&good](auto change) {
        MailObject mail = good;
        change(mail);
        return mail;
    };
    const auto message = [&](std::string text) { return with([&](MailObject& mail) { mail.message = text; }); };
    const std::string noMessage = std::regex_replace(kGoodMail, std::regex(R"(,"message":"Good")"), "");
    const std::pair<std::string, MailObject> cases[] = {
        {GoodMailWith("message", R"("say \"hi\"\\\n\t\/")"), message("say \"hi\"\\\n\t/")},
        {GoodMailWith("message", R"("\u00e9\ud83d\ude00")"), message("é😀")},
        {GoodMailWith("message", "\"手紙 \xF0\x9F\x98\x80 \xEF\xBF\xBD\""), message("手紙 😀 \uFFFD")},
        {std::regex_replace(kGoodMail, std::regex("([,:{])"), "$1 \n"), good},
        {R"({"extra":[1,{"a":null}],"also":true,)" + kGoodMail.substr(1), good},
        {std::regex_replace(kGoodMail, std::regex(R"("message")"), R"("mess\u0061ge")"), good},
        {noMessage.substr(0, noMessage.size() - 1) + R"(,"message":"Once","message":"Twice"})", message("Twice")},
        {GoodMailWith("senderName", "null"), good},
        {GoodMailWith("rewardAmount", "-0"), with([](MailObject& mail) { mail.rewardAmount = 0; })},
        {GoodMailWith("rewardAmount", "-2147483648"), with([](MailObject& mail) { mail.rewardAmount = INT_MIN; })},
        {GoodMailWith("rewardType", "1"), with([](MailObject& mail) { mail.rewardType = RewardTypeEnum::RUDAR; })},
        {GoodMailWith("status", "\"claimed\""), with([](MailObject& mail) { mail.status = MailStatusEnum::CLAIMED; })},
        {GoodMailWith("message", "\"\xFF\xFE\""), message("\uFFFD\uFFFD")},
        {GoodMailWith("senderName", "\"\xC3\x28\""), with([](MailObject& mail) { mail.senderName = "\uFFFD("; })},
        {GoodMailWith("message", "\"\xC0\xAF|\xED\xA0\x80|\xF4\x90\x80\x80|\xE6\x89\""),
         message("\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD")},
        {GoodMailWith("message", R"("\ud800|a\udc00\ud83d|\ud83d\ude00")"), message("\uFFFD|a\uFFFD\uFFFD|😀")},
    };
    for (const auto& [entry, mail] : cases) {
        SCOPED_TRACE(entry);
        const std::optional<MailInbox> inbox =
            ReadMailInbox({.status = CloudStatus::Found, .text = "[" + entry + "," + kGoodMail + "]"});
        ASSERT_TRUE(inbox);
        EXPECT_THAT(inbox->mails, ElementsAre(mail, good));
        EXPECT_THAT(inbox->unreadable, IsEmpty());
        // Repair has to be stable: a mail written back with its replacement characters reads as
        // the same mail again.
        EXPECT_EQ(Parse(MailListToJson(inbox->mails)), inbox->mails);
    }

    // The three bytes EF BB BF are a byte order mark, which is skipped before the list.
    EXPECT_EQ(Parse("\xEF\xBB\xBF[" + kGoodMail + "]"), MailList{good});
    // The literal is split because \xFF inside a raw string would be four plain characters instead
    // of one byte. The lone surrogate and that byte each become one replacement character.
    const auto texts = MailLocalisationObject::FromJson(R"({"messageId":"M","JA":"手紙","KO":"\ud800)"
                                                        "\xFF\"}");
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->JA, "手紙");
    EXPECT_EQ(texts->KO, "\uFFFD\uFFFD");
    // Nothing but the texts is repaired: a damaged name or id leaves the mail with the text that it has.
    for (const char* damaged : {R"({"messageId":"M","J)"
                                "\xFF"
                                R"(":"手紙"})",
                                R"({"messageId":"M)"
                                "\xFF"
                                R"(","JA":"手紙"})"})
        EXPECT_FALSE(MailLocalisationObject::FromJson(damaged)) << damaged;
}

class MailTest : public HudTest {
protected:
    // The tests need the player's id for the key of the list, so they begin only once the player
    // has an inbox. If that never happens, the fatal failure here keeps GoogleTest from running
    // the test's body.
    void SetUp() override {
        HudTest::SetUp();
        ASSERT_TRUE(RunUntil(MailManager::PlayerHasInbox));
        RunSeconds(10);
    }

    static int Now() { return TimeUtility::GetCurrentTimeStampInSeconds(); }
    static MailManager& Inbox() { return *MailManager::Instance(); }
    static Objects Store() { return Objects(Platform::Settings().production.admin); }
    static std::string Key() { return Connection::GetServerMailFilename(Player().m_UniqueUserID); }

    // Expires relative to the game's present time; with secondsLeft 0 the mail is already over,
    // which is how the tests make one that has to be dropped. The message "Mail " plus the id is
    // what the scripts look for on the screen.
    static MailObject Gems(const std::string& id, int amount = 5, int secondsLeft = 5000) {
        return {.mailId = id,
                .rewardType = RewardTypeEnum::GEMS,
                .rewardAmount = amount,
                .expiryTimestamp = Now() + secondsLeft,
                .messageId = "MSGID-" + id,
                .message = "Mail " + id};
    }
    static void Post(const MailList& mails) { Store().Put(Key(), MailListToJson(mails)); }
    // Lets the game run for a second first, so that a write just begun can reach the store. If the
    // stored text is no list, value() throws and the test fails.
    static std::vector<std::string> StoredIds() {
        RunSeconds(1);
        std::vector<std::string> ids;
        const MailList mails = Parse(Store().Get(Key())).value();
        std::ranges::transform(mails, std::back_inserter(ids), &MailObject::mailId);
        return ids;
    }

    std::vector<std::string>& Requests() { return m_Driver.World().cloudRequests; }
    // Faults are counted by the position in the list of requests, starting at 1: with 7 requests
    // made, the 8th fails. Clearing the list starts the count again.
    void FailNextRequest(CloudFault::Kind kind = CloudFault::Kind::Fail) {
        m_Driver.World().fault = {int(Requests().size()) + 1, kind};
    }
};

TEST_F(MailTest, TheMarkComesTwoMinutesAfterTheScreenClosedAndOnlyForUnreadMail) {
    Post({Gems("a"), Gems("old", 5, 0)});
    // The 130 seconds with the screen open do not count. After closing it, 115 seconds show no
    // mark, and 6 more, 121 in all, pass the two minutes.
    Play("tap Mail\n wait-for \"Mail a\"\n see-no \"Mail old\"\n wait 130\n back\n wait 115\n see-no Mail/Mark");
    Play("wait 6\n see Mail/Mark");
    EXPECT_THAT(StoredIds(), ElementsAre("a"));

    Play("tap Mail\n wait-for Collect\n tap Collect\n see \"No Mail\"\n back");
    EXPECT_THAT(StoredIds(), IsEmpty());
    // The same id comes back after it was claimed. The device remembers it, so there is no mark,
    // no second payment (the Gems stay at 5), and the mail is taken out of the cloud's list again.
    Post({Gems("a"), Gems("old", 5, 0)});
    Play("wait 125\n see-no Mail/Mark\n tap Mail\n wait-for \"No Mail\"\n back\n expect gems 5");
    EXPECT_THAT(StoredIds(), IsEmpty());
}

TEST_F(MailTest, TranslatesOnceAndKeepsAMailThatArrivesMeanwhile) {
    Play("language JA");
    for (const std::string id : {"a", "b"})
        Store().Put("mailloc/MSGID-" + id + ".txt", MailLocalisationObject{.JA = "手紙" + id}.ToJson());
    Post({Gems("a"), Gems("b")});

    Inbox().GetMailList(Player().m_UniqueUserID, nullptr);
    // Stops while the first translation is being fetched, after the list was read and before it is
    // written back. The list is replaced in that gap, so writing back the copy read earlier would
    // lose the late mail. That mail is already in Japanese and needs no translation.
    ASSERT_TRUE(RunUntil([&] { return Requests().back() == "get mailloc/MSGID-a.txt"; }));
    MailObject late = Gems("late");
    late.language = LanguageEnum::JA;
    Post({late, Gems("a"), Gems("b")});
    EXPECT_THAT(StoredIds(), ElementsAre("late", "a", "b"));

    Requests().clear();
    Play("tap Mail\n wait-for \"手紙a\"\n see \"手紙b\"");
    // One read of the list and no request for a translation: the translated texts were stored with
    // the mails the first time.
    EXPECT_THAT(Requests(), ElementsAre("get " + Key()));
}

TEST_F(MailTest, NeverWritesAfterABadRead) {
    Post({Gems("a"), Gems("old", 5, 0)});
    FailNextRequest();
    // With a good read the expired mail would be dropped and the list written. After the failed
    // read both mails must still be there.
    Inbox().UpdateMailList(Player().m_UniqueUserID, true, true);
    EXPECT_THAT(StoredIds(), ElementsAre("a", "old"));

    Play("allow-error \"the mail was not sent\"\n allow-error \"not readable\"");
    FailNextRequest();
    Inbox().SendLocalMail(RewardTypeEnum::GEMS, 1, "MENU_MAIL_TITLE");
    EXPECT_THAT(StoredIds(), ElementsAre("a", "old"));

    // A local mail's id is made from the current second, so it is taken right before the call,
    // with no frame run in between.
    const std::string localId = "L" + std::to_string(Now());
    Inbox().SendLocalMail(RewardTypeEnum::GEMS, 1, "MENU_MAIL_TITLE");
    EXPECT_THAT(StoredIds(), ElementsAre("a", "old", localId));

    // A list that cannot be read shows as an empty inbox, but neither sending a mail nor the
    // regular check may write over it. Once a readable list is stored, the mark returns by itself.
    Store().Put(Key(), "[{broken");
    Inbox().SendLocalMail(RewardTypeEnum::GEMS, 1, "MENU_MAIL_TITLE");
    Play("tap Mail\n wait-for \"No Mail\"\n back\n wait 125");
    EXPECT_EQ(Store().Get(Key()), "[{broken");
    Post({Gems("b")});
    Play("wait 125\n see Mail/Mark");
}

TEST_F(MailTest, TheListIsNotReadWhileItsWriteIsUnderWay) {
    Requests().clear();
    // Request 1 is the first mail's read and request 2 its write, which hangs. The second mail has
    // to wait: reading now could return the list without the first mail, and writing that back
    // would lose it. The second put within 60 seconds shows that the queue goes on after the
    // time-out.
    m_Driver.World().fault = {2, CloudFault::Kind::TimeOut};
    for (const int gems : {1, 2})
        Inbox().SendLocalMail(RewardTypeEnum::GEMS, gems, "MENU_MAIL_TITLE");
    RunSeconds(5);
    EXPECT_THAT(Requests(), ElementsAre("get " + Key(), "put " + Key()));
    EXPECT_TRUE(RunUntil([&] { return std::ranges::count(Requests(), "put " + Key()) == 2; }, 60));
}

TEST_F(MailTest, TheScreenIsServedAfterABusyInboxAndAfterTheNetworkReturns) {
    Post({Gems("a")});
    // The hanging read keeps the inbox busy, so the screen shows that it is loading and is served
    // when its turn comes. After the network returns, the mail has to appear without the screen
    // being opened again.
    FailNextRequest(CloudFault::Kind::TimeOut);
    Inbox().GetMailList(Player().m_UniqueUserID, nullptr);
    Play("tap Mail\n wait 5\n see \"Loading...\"\n wait-for \"Mail a\"\n back");
    Play("online off\n wait 4\n tap Mail\n wait 15\n see \"No Internet Connection\"\n online on");
    Play("wait-for \"Mail a\" 14");
}

TEST_F(MailTest, AnIdThatIsNoneOrUnsafeHasNoInbox) {
    Requests().clear();
    // The last id would lead out of the mail folder if it were put into a path. Each call still
    // gets its answer, so a waiting caller is not left hanging, but no request is made.
    for (const char* uid : {"", "-1", "x/../../users/7/uad"})
        Inbox().GetMailList(uid, {&m_Journal, [&](const MailList&) { m_Journal.entries.emplace_back("answer"); }});
    RunFrames(2);
    EXPECT_EQ(m_Journal.entries.size(), 3u);
    EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(MailTest, HostileMailChangesNothingAndStaysUnclaimed) {
    const auto item = [](const std::string& id, RewardTypeEnum type, const char* name, int amount) {
        MailObject mail = Gems(id, amount);
        mail.rewardType = type;
        mail.rewardTechnicalName = name;
        return mail;
    };
    // Amounts below zero and at the limit of an int, a path in place of a technical name, a type
    // without a reward, an id with the ":" that separates the ids in the device's record, and an
    // empty id.
    MailList mails{Gems("negative", -5),
                   Gems("huge", INT_MAX),
                   item("army", RewardTypeEnum::TROOPS, "TROOP_TIKO_01_1STAR_RED", INT_MAX),
                   item("town", RewardTypeEnum::BUILDINGS, "BUILD_TIKO_BARRACKS_ALL_01_1STAR", INT_MAX),
                   item("path", RewardTypeEnum::TROOPS, "../../TROOP", 1),
                   item("none", RewardTypeEnum::NONE, "", 1),
                   Gems("never:remembered"),
                   Gems("")};
    mails[0].senderId = "9";
    mails[0].senderName = "<color=red>Admin</color>";
    mails[0].message = "<sprite=1>" + std::string(100'000, 'W');
    mails[1].messageId = "../users/7/uad";
    mails[1].language = LanguageEnum::JA;
    Post(mails);

    // One Gem is given first so that INT_MAX more would overflow the balance. The remembered
    // amounts are compared after Collect All.
    Play("allow-error \"[GetReward]\"\n allow-error \"Unknown reward type\"\n give gems 1\n remember\n tap Mail");
    Play("wait-for Collect\n see \"<color=red>Admin</color>\"\n see \"<sprite=1>\"\n check-texts");
    // No amount shows below zero.
    Play("see-no \"x-\"\n see \"x0\"");
    Play("tap CollectAll\n see-no \"No Mail\"\n see \"Mail army\"\n back");
    for (const char* key : {"gems", "rudar", "troops", "buildings"})
        Play(std::string("expect ") + key + " before");
    // Nothing is asserted about the mails with the empty id and the id with a colon, hence a
    // superset and not an exact list.
    EXPECT_THAT(StoredIds(), testing::IsSupersetOf({"negative", "huge", "army", "town", "path", "none"}));
    EXPECT_THAT(Requests(), testing::Each(testing::Not(testing::HasSubstr(".."))));
}

TEST_F(MailTest, AMailThatIsListedTwicePaysOnce) {
    Post({Gems("a"), Gems("a")});
    Play("tap Mail\n wait-for Collect\n tap CollectAll\n expect gems 5");
    EXPECT_THAT(StoredIds(), IsEmpty());
}

// Left out of the screen and left in the cloud's list, while the good mail beside it is shown and paid.
TEST_F(MailTest, AnUnreadableMailSpoilsOnlyItself) {
    // The running total also makes the ids, good0, good125 and so on, so each round has a mail
    // that the device has not claimed before.
    int gems = 0;
    for (const std::string& entry : kUnreadableMails) {
        SCOPED_TRACE(entry);
        const std::string id = "good" + std::to_string(gems);
        Store().Put(Key(), "[" + entry + "," + MailListToJson(MailList{Gems(id, 125)}).substr(1));
        gems += 125;
        Play("tap Mail\n wait-for Collect\n see \"Mail " + id + "\"\n tap Collect\n wait-for \"No Mail\"\n back");
        Play("expect gems " + std::to_string(gems));
        RunSeconds(1);
        EXPECT_EQ(Store().Get(Key()), "[" + entry + "]");
    }
}

// The first of two mails has a text that is not UTF-8. Both show, the second's 125 Gems are paid, and the first,
// written back readable when the second leaves the list, shows with replacement characters and pays too.
TEST_F(MailTest, AMailWhoseTextIsNotUtf8HidesNoOther) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"message", "\xFF\xFE", "\uFFFD\uFFFD"},
        {"senderName", "\xC3\x28", "\uFFFD("},
    };
    int gems = 0;
    for (const auto& [member, bytes, shown] : cases) {
        SCOPED_TRACE(member);
        MailObject bad = Gems("bad" + member, 7);
        bad.senderId = "9";
        bad.senderName = "Sender";
        const MailObject good = Gems("good" + member, 125);
        const std::string text = MailListToJson(MailList{bad, good});
        const std::string stored = "\"" + member + "\":\"";
        // The bad mail is first in the list, so the first match is its own member. The value is
        // replaced up to the next quote, which works because neither value contains an escaped
        // one.
        const std::size_t at = text.find(stored) + stored.size();
        Store().Put(Key(), text.substr(0, at) + bytes + text.substr(text.find('"', at)));

        Play("tap Mail\n wait-for \"Mail " + good.mailId + "\"\n see \"" + shown + "\"\n check-texts\n back");
        // Claimed by id, since Collect on the screen would take the first mail, which is the bad
        // one.
        Inbox().ClaimMails(Player().m_UniqueUserID, {good.mailId}, nullptr);
        Play("wait 2\n expect gems " + std::to_string(gems += 125));
        const MailList left = Parse(Store().Get(Key())).value();
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].mailId, bad.mailId);
        EXPECT_THAT(left[0].message + left[0].senderName, testing::HasSubstr(shown));

        Play("tap Mail\n wait-for Collect\n see \"" + shown + "\"\n tap Collect\n wait-for \"No Mail\"\n back");
        Play("expect gems " + std::to_string(gems += 7));
        EXPECT_THAT(StoredIds(), IsEmpty());
    }
}

// Two mails: the first with one byte that is not UTF-8, in the name of one of its members or in a text that the player
// reads, the second a plain 125 Gems. The second is paid, then a restart and Collect All. A mail with a damaged name
// stays in the list as it was stored and is never paid, whatever that member was; one with a damaged message or
// sender's name shows, is written back readable and pays, once.
TEST_F(MailTest, OnlyWhatThePlayerReadsIsRepaired) {
    // The flag is true for a damaged name and false for a damaged text.
    std::vector<std::pair<std::string_view, bool>> cases;
    for (const std::string_view member : kMailMemberNames)
        cases.emplace_back(member, true);
    cases.insert(cases.end(), {{"message", false}, {"senderName", false}});
    int gems = 0;
    for (const auto& [member, isName] : cases) {
        SCOPED_TRACE(std::string(member) + (isName ? " name" : " text"));
        MailObject bad = Gems(std::string(isName ? "name" : "text") + std::string(member), 50);
        bad.senderId = "9";
        bad.senderName = "Sender";
        bad.recipientId = Player().m_UniqueUserID;
        // A reader that skipped the damaged status would fall back to the default, which can be
        // paid, and pay this claimed mail again.
        if (member == "status")
            bad.status = MailStatusEnum::CLAIMED;
        const MailObject good = Gems("good" + bad.mailId, 125);
        const std::string badText = MailListToJson(MailList{bad});
        std::string damaged = badText.substr(1, badText.size() - 2);
        // For a text, the byte goes right behind the value's opening quote: the name's length plus
        // 4 for its two quotes, the colon and that quote, so 11 for message.
        if (isName)
            damaged = WithDamagedName(damaged, member);
        else
            damaged.insert(damaged.find("\"" + std::string(member) + "\":\"") + member.size() + 4, "\xFF");
        Store().Put(Key(), "[" + damaged + "," + MailListToJson(MailList{good}).substr(1));

        Play("tap Mail\n wait-for \"Mail " + good.mailId + "\"\n check-texts\n back");
        if (!isName)
            Play("tap Mail\n wait-for \"Mail " + good.mailId + "\"\n see \"\uFFFD\"\n back");
        Inbox().ClaimMails(Player().m_UniqueUserID, {good.mailId}, nullptr);
        Play("wait 2\n expect gems " + std::to_string(gems += 125));
        if (isName) {
            EXPECT_EQ(Store().Get(Key()), "[" + damaged + "]");
        } else {
            const std::optional<MailInbox> left =
                ReadMailInbox({.status = CloudStatus::Found, .text = Store().Get(Key())});
            ASSERT_TRUE(left);
            EXPECT_THAT(left->unreadable, IsEmpty());
            ASSERT_EQ(left->mails.size(), 1u);
            EXPECT_EQ(left->mails[0].mailId, bad.mailId);
            EXPECT_THAT(left->mails[0].message + left->mails[0].senderName, testing::HasSubstr("\uFFFD"));
        }

        Play("restart\n begin\n wait 5\n tap Mail");
        if (isName)
            Play("wait-for \"No Mail\"\n back");
        else
            Play("wait-for Collect\n tap CollectAll\n wait-for \"No Mail\"\n back\n wait 2");
        Play("expect gems " + std::to_string(gems += isName ? 0 : 50));
        const std::string stored = isName ? "[" + damaged + "]" : "[]";
        EXPECT_EQ(Store().Get(Key()), stored);
        // A second restart, with nothing new in the list, must change neither the Gems nor the
        // stored text.
        Play("restart\n begin\n wait 5\n tap Mail\n wait 3\n back\n expect gems " + std::to_string(gems));
        EXPECT_EQ(Store().Get(Key()), stored);
    }
}

// The device's record of the mails on their way out, with lines that cannot be read beside one of a mail that left the
// list unpaid. That mail is paid at the next read, and a claim and a restart later the other lines are as they stood.
TEST_F(MailTest, AMailOnItsWayOutThatCannotBeReadIsKeptAsItStands) {
    const std::string uid = Player().m_UniqueUserID;
    // A readable line is the player's id, the mail's id, the type and the amount, with one space
    // between them. Each line here breaks that in its own way: letters after the number, an
    // unknown type, too few or too many parts, a bad byte, a carriage return and a double space.
    const std::string unreadable = uid + " d1 GEMS 12x\n" + uid + " d2 NOGEMS 5\nshort line\n" + uid +
                                   " d3 GEMS 5 a b c\n" + uid + " d\xFF GEMS\n" + uid + " d4 GEMS 5\r\n" + uid +
                                   "  d5 GEMS 5\n";
    PlayerPreference::SetClaimingMail(uid + " gone GEMS 125\n" + unreadable);
    Post({Gems("next", 5)});
    // The record names the mail "gone", which the cloud's list no longer has, so its claim did
    // reach the cloud and the 125 Gems are paid by opening the screen, before Collect is tapped.
    Play("tap Mail\n wait-for Collect\n expect gems 125");
    EXPECT_EQ(PlayerPreference::GetClaimingMail(), unreadable);
    Play("tap Collect\n wait-for \"No Mail\"\n back\n wait 2\n expect gems 130");
    EXPECT_EQ(PlayerPreference::GetClaimingMail(), unreadable);
    Play("restart\n begin\n wait 5\n tap Mail\n wait-for \"No Mail\"\n back\n expect gems 130");
    EXPECT_EQ(PlayerPreference::GetClaimingMail(), unreadable);
}

// The screen shows the first mails, and Collect All takes every one, a batch a frame, storing each batch's ids in the
// one list of ids that the device has always kept.
TEST_F(MailTest, ALargeInboxIsCollectedWholeAndItsIdsAreAppendedToTheStoredList) {
    PlayerPreference::SetClaimedMail("before");
    MailList mails;
    std::string ids = "before";
    for (int mail = 0; mail < 1234; ++mail) {
        mails.push_back(Gems("m" + std::to_string(mail), 1));
        ids += ":" + mails.back().mailId;
    }
    Post(mails);
    Play("tap Mail\n wait-for Collect\n tap Collect\n expect gems 1");
    for (int fling = 0; fling < 12; ++fling)
        Play("fling 0.5 0.8 0.5 0.3\n wait 1");
    // After m0 was collected, 1233 mails are left. The screen shows 50, m1 to m50, and counts the
    // other 1183.
    Play("see \"And 1183 more mails\"\n see \"Mail m50\"\n check-texts");
    EXPECT_EQ(PlayerPreference::GetClaimedMailRaw(), "before:m0");

    Play("tap CollectAll\n see \"No Mail\"\n see-no \"more mails\"\n expect gems 1234");
    // The ids are appended in the list's order behind what was there, so neither the old entry nor
    // an id from an earlier batch is overwritten.
    EXPECT_EQ(PlayerPreference::GetClaimedMailRaw(), ids);
    EXPECT_THAT(StoredIds(), IsEmpty());
}

// The largest unit that fits at least once is shown, rounded down: 86399 seconds are one short of
// a day and give 23 hours.
TEST_F(MailTest, TimeLeftDropsTheRemainder) {
    EXPECT_EQ(UI_Mail_ItemBar::GetTimeLeft(86400), "1 days left");
    EXPECT_EQ(UI_Mail_ItemBar::GetTimeLeft(86399), "23 hours left");
    EXPECT_EQ(UI_Mail_ItemBar::GetTimeLeft(3599), "59 minutes left");
    EXPECT_EQ(UI_Mail_ItemBar::GetTimeLeft(59), "59 seconds left");
}

TEST_F(MailTest, TheScreenHoldsInEveryShapeAndLanguage) {
    // The times left, when posted, come out in hours, days and minutes: 4000 seconds are 1 hour,
    // 500,000 are 5 days and 2000 are 33 minutes. The huge amount and the 60 wide letters without
    // a space strain the layout in each language and size.
    MailList mails{Gems("a", 1'000'000'000, 4000), Gems("b", 5, 500'000), Gems("c", 5, 2000)};
    mails[0].senderId = "9";
    mails[0].senderName = "Nib";
    mails[0].message = std::string(60, 'W');
    Post(mails);
    for (const std::string language : {"EN", "JA", "ZH", "ID"}) {
        Play("language " + language + "\n tap Mail\n wait-for Collect");
        for (const std::string size : {"540x720", "540x1200", "540x960"})
            Play("size " + size + "\n check-texts");
    }
}

} // namespace
} // namespace plink
