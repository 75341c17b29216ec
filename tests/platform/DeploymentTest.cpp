/*
 * Checks how a deployment is read from environment variables: its defaults, its folders, its
 * separate sets of keys, and the complaint about a bad value. The variables come from a map
 * through a lookup function, so the tests neither read nor change the real environment.
 */
#include "platform/Deployment.h"

#include <gmock/gmock.h>

namespace plink {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

Deployment With(std::map<std::string, std::string> variables) {
    // emplace leaves a HOME that the test has set itself. The lookup below answers with an empty
    // string for a name not in the map, so unset and empty are the same here.
    variables.emplace("HOME", "/home/ada");
    return Deployment::FromVariables([&](const std::string& name) { return variables[name]; });
}

TEST(DeploymentTest, RunsOnTheEmbeddedCloudWithNothingSet) {
    const Deployment deployment = With({});
    EXPECT_EQ(deployment.Problem(), "");
    EXPECT_TRUE(deployment.UsesEmbeddedCloud());
    EXPECT_EQ(deployment.environment, "PRODUCTION");
    EXPECT_EQ(deployment.requiredAppVersion, deployment.appVersion);
    EXPECT_EQ(deployment.dataFolder, "/home/ada/.local/share/plink-island");
    // The joined text is empty only if each of the three secrets is.
    EXPECT_EQ(deployment.production.player.secretKey + deployment.production.accessCode + deployment.chatKey, "");
}

TEST(DeploymentTest, FoldersFollowXdgUnlessSet) {
    EXPECT_EQ(With({{"XDG_DATA_HOME", "/data"}}).cloudFolder, "/data/plink-island-cloud");
    // A relative XDG_DATA_HOME is ignored and the default below HOME is used. PLINK_DATA_DIR, in
    // the next check, wins over both.
    EXPECT_EQ(With({{"XDG_DATA_HOME", "relative"}}).dataFolder, "/home/ada/.local/share/plink-island");
    EXPECT_EQ(With({{"XDG_DATA_HOME", "/data"}, {"PLINK_DATA_DIR", "/saves"}}).dataFolder, "/saves");
}

TEST(DeploymentTest, KeepsTheKeysOfPlayerAdminAndEnvironmentsApart) {
    const Deployment deployment = With({{"PLINK_STORE_URL", "https://store.example"},
                                        {"PLINK_LIVE_BUCKET", "live"},
                                        {"PLINK_LIVE_KEY_ID", "player"},
                                        {"PLINK_LIVE_ADMIN_KEY_ID", "admin"}});
    EXPECT_FALSE(deployment.UsesEmbeddedCloud());
    EXPECT_EQ(deployment.production.player.accessKeyId, "player");
    EXPECT_EQ(deployment.production.admin.accessKeyId, "admin");
    // The bucket is shared by the player's and the administrator's access, and only the keys
    // differ. Nothing set for live may show up under development.
    EXPECT_EQ(deployment.production.admin.bucket, "live");
    EXPECT_EQ(deployment.development.player.bucket + deployment.development.player.accessKeyId, "");
}

TEST(DeploymentTest, NamesABadSettingWithoutQuotingIt) {
    // Each case gives a variable, a bad value and the words the problem has to contain. Two of the
    // hosts only begin like a local address, so a comparison of prefixes would let them through.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"PLINK_ENVIRONMENT", "live", "PLINK_ENVIRONMENT"},
        {"PLINK_STORE_URL", "http://store.example", "PLINK_STORE_URL"},
        {"PLINK_DATABASE_URL", "http://127.0.0.1.example", "PLINK_DATABASE_URL"},
        {"PLINK_SIGN_IN_URL", "http://localhost@evil.example", "PLINK_SIGN_IN_URL"},
        {"PLINK_CDN_URL", "file:///etc", "PLINK_CDN_URL"},
        {"PLINK_LIVE_ACCESS_CODE", "top/secret", "access code"},
    };
    for (const auto& [variable, value, named] : cases)
        EXPECT_THAT(With({{variable, value}}).Problem(), AllOf(HasSubstr(named), Not(HasSubstr(value))));
}

} // namespace
} // namespace plink
