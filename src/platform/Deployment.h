#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace plink {

// A bucket of the object store and the key that opens it. The embedded cloud needs only the name.
struct BucketAccess {
    std::string bucket;
    std::string accessKeyId;
    std::string secretKey;
    // Only temporary credentials have one.
    std::string sessionToken;
};

// What differs between the development cloud and the production cloud.
struct CloudSite {
    BucketAccess player;
    // The same bucket, with the operator's key. Only the admin console uses it.
    BucketAccess admin;
    // Names the database node that holds the sign-in markers.
    std::string accessCode;

    // The access code or, for the embedded cloud, which needs none, a plain name.
    std::string SignInMarkerNode() const { return accessCode.empty() ? "SIGNED_IN" : accessCode; }
};

// Pages that the game opens in the browser. One that is not set is empty.
struct WebAddresses {
    std::string privacyPolicy;
    std::string privacyPolicyJapanese;
    std::string privacyPolicyKorean;
    std::string termsOfUse;
    std::string termsOfUseKorean;
    std::string socialPage;
    std::string storePage;
    std::string sharedPicture;
    // A "mailto:" address.
    std::string support;
};

// Everything that differs from one installation to another. This is the only place that reads the PLINK_* environment
// variables, which the README lists. Tests and the driver fill one in by hand, and need only set the two folders.
struct Deployment {
    // Gives a variable's value, or "" when it is not set.
    using Variables = std::function<std::string(const std::string& name)>;

    static Deployment FromEnvironment();
    static Deployment FromVariables(const Variables& variables);

    // The version of this build.
    static std::string BuiltVersion();

    // Why the game cannot run with these settings; empty when it can. Never quotes a value.
    std::string Problem() const;
    // True when no cloud address is set.
    bool UsesEmbeddedCloud() const { return objectStoreUrl.empty() && databaseUrl.empty(); }

    std::filesystem::path dataFolder;
    std::filesystem::path cloudFolder;
    // DEVELOPMENT, LOCAL, SANDBOX or PRODUCTION.
    std::string environment = "PRODUCTION";
    // The name of the running season; empty leaves the choice to the game.
    std::string season;
    std::string appVersion = BuiltVersion();
    // An older app must be updated.
    std::string requiredAppVersion = BuiltVersion();

    std::string objectStoreUrl;
    std::string region = "ap-southeast-1";
    std::string contentDeliveryUrl;
    std::string databaseUrl;
    std::string signInUrl;
    // Where a sign-in token is renewed; empty means "token" below the sign-in address.
    std::string tokenUrl;
    std::string signInKey;
    CloudSite development{.player = {.bucket = "development"}, .admin = {.bucket = "development"}};
    CloudSite production{.player = {.bucket = "production"}, .admin = {.bucket = "production"}};
    double requestTimeoutSeconds = 15.0;

    WebAddresses web;

    // For the development tools: the chat server, the AES key shared with it as Base64, and the server of the post
    // test.
    std::string chatUrl;
    std::string chatKey;
    std::string testServerUrl;
};

} // namespace plink
