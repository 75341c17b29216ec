/*
 * Reads and writes single values straight in the platform's preference store, without a copy in
 * memory. Claimed mail is one text of ids joined by colons, which SetClaimedMail extends and
 * GetClaimedMail splits again; the other functions read, write or delete one key or build a key's
 * name.
 */
#include "player_data/preferences/PlayerPreference.h"

#include "engine/core/Clock.h"
#include "foundation/text/Strings.h"
#include "platform/Platform.h"
#include "platform/storage/PreferenceStore.h"

#include <fmt/format.h>

namespace plink {

namespace {
constexpr std::string_view kClaimedMailKey = "local_ClaimedMail";
constexpr std::string_view kClaimingMailKey = "local_ClaimingMail";
} // namespace

void PlayerPreference::SetClaimedMail(std::string_view mailId) {
    const std::string id(mailId);
    SetClaimedMail(std::span(&id, 1));
}

// Appends to the stored text and writes it once for the whole batch: "a:b" with c and d becomes
// "a:b:c:d". Ids are not compared, so one given twice is kept twice, and an id must not contain a
// colon.
void PlayerPreference::SetClaimedMail(std::span<const std::string> mailIds) {
    if (mailIds.empty())
        return;
    std::string claimed = GetClaimedMailRaw();
    for (const std::string& id : mailIds) {
        if (!claimed.empty())
            claimed += ':';
        claimed += id;
    }
    Platform::Preferences().SetString(kClaimedMailKey, claimed);
}

std::vector<std::string> PlayerPreference::GetClaimedMail() {
    return Strings::Split(GetClaimedMailRaw(), ":");
}

std::string PlayerPreference::GetClaimedMailRaw() {
    return Platform::Preferences().GetString(kClaimedMailKey);
}

void PlayerPreference::ResetClaimedMail() {
    Platform::Preferences().DeleteKey(kClaimedMailKey);
}

void PlayerPreference::SetClaimingMail(std::string_view mails) {
    if (mails.empty())
        Platform::Preferences().DeleteKey(kClaimingMailKey);
    else
        Platform::Preferences().SetString(kClaimingMailKey, mails);
}

std::string PlayerPreference::GetClaimingMail() {
    return Platform::Preferences().GetString(kClaimingMailKey);
}

int PlayerPreference::Get(std::string_view key) {
    return Platform::Preferences().GetInt(key);
}

void PlayerPreference::Set(std::string_view key, int value) {
    Platform::Preferences().SetInt(key, value);
}

std::string PlayerPreference::ContextualTutorialKey(std::string_view id) {
    return fmt::format("contextual_tutorial_for_{}", id);
}

// The local date picks the key, so a new month starts a new one: March 2025 gives
// analytics_logincount_3_2025.
std::string PlayerPreference::MonthlyLoginKey() {
    const CivilTime today = Clock::LocalNow();
    return fmt::format("analytics_logincount_{}_{}", today.month, today.year);
}

} // namespace plink
