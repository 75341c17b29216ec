/*
 * Builds a Deployment from named variables and tells whether the game can run with it. Two tables
 * pair a variable with the member it fills, so one short loop for each table reads it, and Problem
 * can name the variable at fault. Reading refuses nothing: an unset variable leaves the member's
 * default, and a bad value stays in place until Problem is asked. The server addresses must be
 * read before the two cloud sites, because they decide whether a default bucket name may be used.
 */
#include "platform/Deployment.h"

#include "platform/cloud/CloudNames.h"
#include "platform/cloud/network/Http.h"

#include <algorithm>
#include <cstdlib>

namespace plink {
namespace {

// The match is exact, so "production" in small letters is refused.
constexpr std::string_view kEnvironments[] = {"DEVELOPMENT", "LOCAL", "SANDBOX", "PRODUCTION"};

struct Setting {
    const char* variable;
    std::string Deployment::*member;
    // Makes Problem hold the value to TrustOf. An empty value passes, as an address that is not
    // set.
    bool isServer = false;
};

constexpr Setting kSettings[] = {
    {"PLINK_ENVIRONMENT", &Deployment::environment},
    {"PLINK_SEASON", &Deployment::season},
    {"PLINK_REQUIRED_VERSION", &Deployment::requiredAppVersion},
    {"PLINK_STORE_URL", &Deployment::objectStoreUrl, true},
    {"PLINK_STORE_REGION", &Deployment::region},
    {"PLINK_CDN_URL", &Deployment::contentDeliveryUrl, true},
    {"PLINK_DATABASE_URL", &Deployment::databaseUrl, true},
    {"PLINK_SIGN_IN_URL", &Deployment::signInUrl, true},
    {"PLINK_TOKEN_URL", &Deployment::tokenUrl, true},
    {"PLINK_SIGN_IN_KEY", &Deployment::signInKey},
    {"PLINK_CHAT_URL", &Deployment::chatUrl, true},
    {"PLINK_CHAT_KEY", &Deployment::chatKey},
    {"PLINK_TEST_SERVER_URL", &Deployment::testServerUrl, true},
};

constexpr std::pair<const char*, std::string WebAddresses::*> kWebAddresses[] = {
    {"PLINK_PRIVACY_URL", &WebAddresses::privacyPolicy},
    {"PLINK_PRIVACY_URL_JA", &WebAddresses::privacyPolicyJapanese},
    {"PLINK_PRIVACY_URL_KO", &WebAddresses::privacyPolicyKorean},
    {"PLINK_TERMS_URL", &WebAddresses::termsOfUse},
    {"PLINK_TERMS_URL_KO", &WebAddresses::termsOfUseKorean},
    {"PLINK_SOCIAL_PAGE_URL", &WebAddresses::socialPage},
    {"PLINK_STORE_PAGE_URL", &WebAddresses::storePage},
    {"PLINK_SHARED_PICTURE_URL", &WebAddresses::sharedPicture},
    {"PLINK_SUPPORT_URL", &WebAddresses::support},
};

// Empty when the user has no home.
std::filesystem::path BelowUserData(const Deployment::Variables& variables, const char* name) {
    // An unset variable gives an empty path, which is not absolute, so it is passed over just as a
    // relative one is. With HOME=/home/me the result is then /home/me/.local/share/plink-island.
    if (const std::filesystem::path dataHome = variables("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / name;
    const std::filesystem::path home = variables("HOME");
    // An empty home is handed on as it is. Joined with the rest it would become a path relative to
    // the working directory, and Problem could no longer see that the folder is missing.
    return home.empty() ? home : home / ".local/share" / name;
}

BucketAccess ReadKey(const Deployment::Variables& variables, const std::string& prefix, const std::string& bucket) {
    return {bucket, variables(prefix + "KEY_ID"), variables(prefix + "SECRET_KEY"),
            variables(prefix + "SESSION_TOKEN")};
}

CloudSite ReadSite(const Deployment::Variables& variables, const std::string& prefix,
                   const std::string& defaultBucket) {
    std::string bucket = variables(prefix + "BUCKET");
    if (bucket.empty())
        bucket = defaultBucket;
    // Both keys open the same bucket and differ only in the prefix: PLINK_DEV_KEY_ID belongs to
    // the player, PLINK_DEV_ADMIN_KEY_ID to the operator.
    return {ReadKey(variables, prefix, bucket), ReadKey(variables, prefix + "ADMIN_", bucket),
            variables(prefix + "ACCESS_CODE")};
}

} // namespace

Deployment Deployment::FromEnvironment() {
    return FromVariables([](const std::string& name) {
        const char* value = std::getenv(name.c_str());
        // getenv gives null for an unset variable, from which a string must not be made.
        return std::string(value ? value : "");
    });
}

Deployment Deployment::FromVariables(const Variables& variables) {
    // A variable set to "" counts as unset, so it cannot clear a default: an empty
    // PLINK_STORE_REGION keeps "ap-southeast-1". The setting is generic because the folders are
    // paths and the others strings.
    const auto read = [&](const char* name, auto& setting) {
        if (const std::string value = variables(name); !value.empty())
            setting = value;
    };

    // The cloud lies beside the data folder, not in it, so that it outlasts the removal of a device's data.
    Deployment deployment{.dataFolder = BelowUserData(variables, "plink-island"),
                          .cloudFolder = BelowUserData(variables, "plink-island-cloud")};
    read("PLINK_DATA_DIR", deployment.dataFolder);
    read("PLINK_CLOUD_DIR", deployment.cloudFolder);
    for (const Setting& setting : kSettings)
        read(setting.variable, deployment.*setting.member);
    for (const auto& [variable, member] : kWebAddresses)
        read(variable, deployment.web.*member);

    // On a real store a guessed bucket name could be somebody else's.
    const bool embedded = deployment.UsesEmbeddedCloud();
    // ReadSite replaces the whole site, so the default bucket name is passed in to survive the
    // assignment.
    deployment.development = ReadSite(variables, "PLINK_DEV_", embedded ? deployment.development.player.bucket : "");
    deployment.production = ReadSite(variables, "PLINK_LIVE_", embedded ? deployment.production.player.bucket : "");
    return deployment;
}

// Stops at the first problem, so a second one shows only after the first is mended.
std::string Deployment::Problem() const {
    if (dataFolder.empty())
        return "There is no data folder. Set PLINK_DATA_DIR.";
    if (UsesEmbeddedCloud() && cloudFolder.empty())
        return "There is no folder for the embedded cloud. Set PLINK_CLOUD_DIR.";
    if (std::ranges::find(kEnvironments, environment) == std::end(kEnvironments))
        return "PLINK_ENVIRONMENT must be DEVELOPMENT, LOCAL, SANDBOX or PRODUCTION.";
    for (const Setting& setting : kSettings) {
        const std::string& value = this->*setting.member;
        if (setting.isServer && !value.empty() && TrustOf(value) == AddressTrust::Refused)
            return std::string(setting.variable) + " must be an https address, or an http address on loopback.";
    }
    // An empty code passes, since SignInMarkerNode then gives "SIGNED_IN".
    if (!IsSafeSegment(development.SignInMarkerNode()) || !IsSafeSegment(production.SignInMarkerNode()))
        return "An access code may hold only letters, digits, '_' and '-'.";
    return {};
}

std::string Deployment::BuiltVersion() {
    return PLINK_VERSION;
}

} // namespace plink
