#pragma once

#include "platform/cloud/Cloud.h"
#include "platform/services/SocialLogin.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/cloud/Connection.h"
#include "player_data/cloud/SocialStructure.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "support/GameTest.h"
#include "support/PlatformTest.h"

#include <array>
#include <optional>
#include <ranges>

namespace plink {

// The whole game on several devices, with social logins and a way to look into the cloud behind its back.
class CloudAccountTest : public GameTest {
protected:
    static UserAccountManager& Account() { return *UserAccountManager::Instance(); }

    // The account is verified and the cloud has every change.
    static bool IsSynchronised() {
        const auto isPending = [](SaveFileType kind) {
            return PlayerPreferenceInterface::Instance()->IsCloudSavePending(kind);
        };
        return UserAccountManager::HasInstance() && Account().IsUserDataReady() && !Account().IsNeedVerification() &&
               Account().m_LastSaveUserDataReady && !isPending(SaveFileType::USER) &&
               !isPending(SaveFileType::BUILDINGS) && !isPending(SaveFileType::TROOPS);
    }
    // Waits until the cloud has every change made before the wait began. The user file changes with each passive
    // payment, and so is wholly in the cloud only by chance; each of its uploads brings the cloud up to when it began.
    void Synchronise() {
        constexpr SaveFileType kKinds[] = {SaveFileType::USER, SaveFileType::BUILDINGS, SaveFileType::TROOPS};
        std::array<std::optional<std::uint64_t>, std::size(kKinds)> changesMade;
        m_Driver.RunUntil(
            [&] {
                if (!UserAccountManager::HasInstance() || !Account().IsUserDataReady() ||
                    Account().IsNeedVerification() || !Account().m_LastSaveUserDataReady || !Connection::HasInstance())
                    return false;
                // Each kind waits for nothing, or the cloud has the changes made before the wait began.
                return std::ranges::all_of(std::views::iota(std::size_t{0}, std::size(kKinds)), [&](std::size_t k) {
                    const CloudSave& throttle = Connection::Instance()->GetCloudSave(kKinds[k]);
                    // The changes are counted anew after a reload, and the count only ever grows otherwise.
                    if (!changesMade[k] || throttle.GetChangeCount() < *changesMade[k])
                        changesMade[k] = throttle.GetChangeCount();
                    return !PlayerPreferenceInterface::Instance()->IsCloudSavePending(kKinds[k]) ||
                           throttle.GetChangesInCloud() >= *changesMade[k];
                });
            },
            "the cloud", 400.0);
    }

    // A device with an account of its own, which the cloud knows. Returns its user id.
    std::string StartDevice(const std::string& name) {
        Play("device " + name);
        Play("skip-tutorial");
        Synchronise();
        return Account().GetUID();
    }
    // A barracks bought through the menu and placed, with the menu closed again.
    void BuildAHut() {
        Play(R"(tap MenuArrow
                tap TabBuildings
                tap BUILD_TIKO_BARRACKS_ALL_01_1STAR/Buy
                wait 1
                tap ConfirmBuilding
                tap Back
                wait 1
                back)");
    }
    // Gems, Rudar, three troops and a barracks, as a player who has played for a while.
    void GiveItems() {
        Play("give hq 25\n give gems 40\n give rudar 900000\n fill-troops 3");
        BuildAHut();
    }
    // From the settings screen.
    void LogInAs(std::optional<std::string> profile) {
        Platform::Social().ScriptNextLogin(std::move(profile));
        Play("tap Connect\n tap Login");
    }
    // Links the running account, and leaves the settings closed.
    void LinkTo(const std::string& profile) {
        Play("tap Settings");
        LogInAs(profile);
        Play("wait-for UI_Settings/Profile\n back");
        Synchronise();
    }
    // The return from the sign-in sheet has the account's owner checked, before the login's own requests.
    static constexpr int kRequestsOnResume = 1;
    // 1 is the next request.
    void FailRequest(int fromNow, CloudFault::Kind kind = CloudFault::Kind::Fail) {
        m_Driver.World().fault = CloudFault{int(m_Driver.World().cloudRequests.size()) + fromNow, kind};
    }

    template <class Answer>
    Answer Await(const std::function<void(Awaited<Answer>&)>& request) {
        Awaited<Answer> answer;
        request(answer);
        m_Driver.RunUntil([&] { return answer.value.has_value(); }, "an answer");
        return *answer.value;
    }
    std::string DeviceLink(const std::string& udid) {
        return Await<CloudRead>([&](auto& answer) { Connection::Instance()->GetUdidData(udid, answer); }).text;
    }
    // Empty when there is none.
    SocialStructure SocialRecord(const std::string& profile) {
        const CloudRead read = Await<CloudRead>([&](auto& answer) {
            Connection::Instance()->GetSocialData(SocialNetworkEnum::FACEBOOK, SocialLogin::SocialIdOf(profile),
                                                  answer);
        });
        return SocialStructure::FromJson(read.text).value_or(SocialStructure());
    }
    void WriteSocialRecord(const std::string& profile, const std::string& udid, const std::string& uid) {
        const std::string id = SocialLogin::SocialIdOf(profile);
        EXPECT_TRUE(Await<bool>([&](auto& answer) {
            Connection::Instance()->UpdateSocialData(SocialNetworkEnum::FACEBOOK, id,
                                                     SaveSocialLink{"FACEBOOK", id, udid, uid, 1}, answer);
        }));
    }
    std::string CloudFile(SaveFileType kind, const std::string& uid) {
        return Await<CloudRead>([&](auto& answer) {
                   Connection::Instance()->GetObject(Connection::GetServerFilename(kind, uid), answer);
               })
            .text;
    }
};

} // namespace plink
