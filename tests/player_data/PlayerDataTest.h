#pragma once

#include "player_data/account/UserAccountManager.h"
#include "player_data/cloud/Connection.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "support/Fork.h"
#include "support/PlatformTest.h"

namespace plink {

// The player's data on one device, with the embedded cloud but without the island and the screens. The device, its
// data and the cloud outlast each run of the game.
class PlayerDataTest : public PlatformTest {
public:
    // The cloud text of each kind, by the kind's name, without the fields that tell when and where it was written.
    using Progress = std::map<std::string, std::string>;

    // Changes a value of every kind of save, as the game would. Each round gives other values.
    static void ChangeEverything(int round = 1);
    static Progress LocalProgress();
    // A cloud text without what grows by the second: the Rudar, the Rudar ever earned and the time played today.
    static std::string Steady(const std::string& text);
    static Progress SteadyLocalProgress();

protected:
    // With no screens here, this error is how the offer of another account, or the notice of a moved one, shows.
    static constexpr const char* kChoiceOffered = "[OpenChooseAccountPanel] panel is NULL!";
    static constexpr const char* kOfflineNoticeShown = "[DisplayPermanentOfflineModeNotice] Fail to create POPUP.";

    PlayerDataTest();

    static UserAccountManager& Account() { return *UserAccountManager::Instance(); }
    static UserData& Player() { return Account().m_UserData; }
    static PlayerPreferenceInterface& Preferences() { return *PlayerPreferenceInterface::Instance(); }
    static Connection& Gateway() { return *Connection::Instance(); }
    static bool IsPlayerLoaded() { return UserAccountManager::HasInstance() && Account().IsUserDataReady(); }

    // Ends a run that is under way, starts the next, and waits for the player.
    void Start();
    // Every new player made this way draws the same quests.
    void StartWithFixedChance();
    void Quit() { m_Engine.reset(); }
    // Takes effect at the next start.
    void UseDevice(const std::string& name);
    // As after uninstalling the game.
    void WipeDevice();
    // Game time in the longest frames that the engine allows.
    static void Pass(double seconds);
    static bool PassUntil(const std::function<bool()>& condition, double maxSeconds = 120.0);
    // The account is verified, and the cloud has every change.
    static bool IsSynchronised();
    // Starts, changes everything and waits until the cloud has it.
    void StartWithCloudAccount();

    static Progress CloudProgress(const std::string& userId);
    // What the account choice and the transfer do once the player has picked the cloud's account.
    static void SwitchToCloudAccount(const std::string& userId);

    // Past the game, straight to the cloud. Each takes a frame or so; the database needs the game to have signed in.
    static CloudRead ReadObject(const std::string& key);
    static void WriteObject(const std::string& key, const std::string& text);
    static CloudRead ReadNode(const DatabasePath& path);
    static void WriteNode(const DatabasePath& path, const std::string& json);
    // How many requests so far have a description that ends so.
    int CountRequests(std::string_view ending) const;
    // Has that request from now fail; 1 is the next.
    void FailRequest(int fromNow, CloudFault::Kind kind = CloudFault::Kind::Fail);
};

} // namespace plink
