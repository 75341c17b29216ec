#include "foundation/time/TimeUtility.h"
#include "player_data/preferences/PlayerPreference.h"
#include "screens/account/OutsideCloudTest.h"
#include "services/mail/DamagedMail.h"
#include "services/mail/MailObject.h"
#include "support/Objects.h"

namespace plink {
namespace {

constexpr int kMailGems = 125;

// The whole game on an outside object store behind a faulty proxy, which can refuse every write of the player's mail
// list. Whatever the order of the failures, a wipe and a restore, each mail is paid once in all.
class MailCloudTest : public OutsideCloudTest {
protected:
    void SetUp() override {
        OutsideCloudTest::SetUp();
        UseOutsideCloud(DatabaseRoute::Direct);
        Play("raids off");
        m_UserId = StartDevice("phone");
        m_Gems = Gems();
    }

    std::string Key() const { return Connection::GetServerMailFilename(m_UserId); }
    static int Gems() { return Account().GetGems(); }
    static MailObject Reward(const std::string& id) {
        return {.mailId = id,
                .rewardType = RewardTypeEnum::GEMS,
                .rewardAmount = kMailGems,
                .expiryTimestamp = TimeUtility::GetCurrentTimeStampInSeconds() + 86400,
                .messageId = "MSGID-" + id,
                .message = "Mail " + id};
    }
    void Post(const MailList& mails) const {
        Objects(Platform::Settings().production.admin).Put(Key(), MailListToJson(mails));
    }
    std::string Stored() const { return Objects(Platform::Settings().production.admin).Get(Key()); }

    void RefuseMailWrites() { m_Objects->Inject({"PUT /production/" + Key(), {503, "SlowDown"}, 1'000'000}); }
    void PutRight() { m_Objects->Inject({"no such request", {}}); }
    // As if the last refused write had reached the store and only its answer had been lost.
    void LandTheLostWrite(const MailList& left) {
        PutRight();
        Post(left);
    }

    // Opens the inbox and claims the first mail, or all.
    void Claim(const std::string& button = "Collect") {
        Play("unwind\n tap Mail\n wait-for " + button + "\n tap " + button + "\n wait 3");
    }
    void ExpectRefused() {
        Play("see \"could not be collected\"\n see MailBar/Collect\n back\n wait 1");
        EXPECT_EQ(Gems(), m_Gems);
    }

    // The account on this device, wiped, from the cloud.
    void Restore() {
        Synchronise();
        Play("device wiped" + std::to_string(++m_Wipes) + " phone");
        Play(R"(begin
                wait-for UI_ChooseAccount
                tap-while DarkBackground
                tap UI_ChooseAccount/Cloud
                tap UI_ChooseAccount/Confirm
                tap UI_ChooseAccountConfirm/Confirm
                begin
                wait 5)");
        ASSERT_EQ(Account().GetUID(), m_UserId);
    }
    // Paid once in all, shown no more, and no more in the cloud's list; also on a device restored afterwards.
    void ExpectPaidOnce(int mails = 1) {
        for (int check = 0; check < 2; ++check) {
            EXPECT_EQ(Gems(), m_Gems + mails * kMailGems);
            Play("unwind\n tap Mail\n wait-for \"No Mail\"\n back");
            EXPECT_EQ(Stored(), "[]");
            if (check == 0)
                Restore();
        }
    }

    std::string m_UserId;
    int m_Gems = 0;
    int m_Wipes = 0;
};

// The claim pays nothing while the list cannot be written, and the player is told. Put right, the account keeps the
// mail for a restored device, or pays it on this one when claimed again.
TEST_F(MailCloudTest, AClaimThatTheCloudRefusesPaysNothingUntilItIsStored) {
    Post({Reward("S1")});
    RefuseMailWrites();
    Claim();
    ExpectRefused();
    EXPECT_THAT(Stored(), testing::HasSubstr(R"("mailId":"S1")"));
    PutRight();
    Restore();
    EXPECT_EQ(Gems(), m_Gems);

    // Still refused on the restored device; then the cloud takes it.
    RefuseMailWrites();
    Claim();
    ExpectRefused();
    PutRight();
    Claim();
    ExpectPaidOnce();
}

// A refused write that reached the store all the same: the next read of the list pays the mail, on the screen or at
// the next start, and never again.
TEST_F(MailCloudTest, AClaimWhoseAnswerWasLostIsPaidAtTheNextRead) {
    Post({Reward("S1")});
    RefuseMailWrites();
    Claim();
    ExpectRefused();
    LandTheLostWrite({});
    Play("tap Mail\n wait-for \"No Mail\"\n back");
    ExpectPaidOnce();

    m_Gems += kMailGems;
    Post({Reward("S2")});
    RefuseMailWrites();
    Claim();
    ExpectRefused();
    LandTheLostWrite({});
    Play("restart\n begin\n wait 5");
    ExpectPaidOnce();
}

// Collect All over an inbox that takes several frames to pay, refused and then stored unanswered, with the game
// restarted in between.
TEST_F(MailCloudTest, ALargeInboxIsPaidOnceWhateverTheCloudAnswers) {
    constexpr int kMails = 1'100;
    MailList mails;
    for (int mail = 0; mail < kMails; ++mail)
        mails.push_back(Reward("M" + std::to_string(mail)));
    Post(mails);
    RefuseMailWrites();
    Claim("CollectAll");
    ExpectRefused();
    PutRight();
    Play("restart\n begin\n wait 5");
    EXPECT_EQ(Gems(), m_Gems);
    EXPECT_EQ(ReadMailList({CloudStatus::Found, Stored()})->size(), std::size_t(kMails));

    RefuseMailWrites();
    Claim("CollectAll");
    ExpectRefused();
    LandTheLostWrite({});
    Play("restart\n begin\n wait 5");
    ExpectPaidOnce(kMails);
}

// A mail whose status has a damaged name, already claimed, beside a good one: the refused write, the write whose answer
// was lost, a restart and a restored device all keep it as it was stored, and pay the good one once. So does the
// device's record of the mails on their way out with a line that it cannot read.
TEST_F(MailCloudTest, AMailWithADamagedNameOutlastsEveryFaultAsItWasStored) {
    const std::string lost = "someone lost GEMS 5x\n";
    PlayerPreference::SetClaimingMail(lost);
    MailObject claimed = Reward("S0");
    claimed.status = MailStatusEnum::CLAIMED;
    const std::string text = MailListToJson(MailList{claimed});
    const std::string damaged = WithDamagedName(text.substr(1, text.size() - 2), "status");
    Objects(Platform::Settings().production.admin)
        .Put(Key(), "[" + damaged + "," + MailListToJson(MailList{Reward("S1")}).substr(1));

    RefuseMailWrites();
    Claim("CollectAll");
    ExpectRefused();
    EXPECT_THAT(Stored(), testing::StartsWith("[" + damaged + ","));
    EXPECT_THAT(PlayerPreference::GetClaimingMail(), testing::EndsWith("S1 GEMS 125\n" + lost));
    PutRight();
    Objects(Platform::Settings().production.admin).Put(Key(), "[" + damaged + "]");
    Play("restart\n begin\n wait 5\n unwind\n tap Mail\n wait-for \"No Mail\"\n back");
    EXPECT_EQ(Gems(), m_Gems + kMailGems);
    EXPECT_EQ(Stored(), "[" + damaged + "]");
    EXPECT_EQ(PlayerPreference::GetClaimingMail(), lost);

    Restore();
    Play("unwind\n tap Mail\n wait-for \"No Mail\"\n back");
    EXPECT_EQ(Gems(), m_Gems + kMailGems);
    EXPECT_EQ(Stored(), "[" + damaged + "]");
}

} // namespace
} // namespace plink
