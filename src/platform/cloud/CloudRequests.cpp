#include "platform/cloud/CloudRequests.h"

#include "platform/Deployment.h"
#include "platform/cloud/embedded/EmbeddedAccounts.h"
#include "platform/cloud/embedded/EmbeddedDatabase.h"
#include "platform/cloud/embedded/EmbeddedObjects.h"
#include "platform/cloud/network/RestAccounts.h"
#include "platform/cloud/network/RestDatabase.h"
#include "platform/cloud/network/S3Objects.h"
#include "platform/storage/Files.h"

#include <csignal>

namespace plink {
namespace {

CloudBackend MakeEmbeddedBackend(const Deployment& deployment, Durability durability) {
    const auto file = std::make_shared<EmbeddedFile>(deployment.cloudFolder / "cloud.db", durability);
    CloudBackend backend{std::make_unique<EmbeddedObjects>(file), std::make_unique<EmbeddedAccounts>(file)};
    backend.database = std::make_unique<EmbeddedDatabase>(file, *backend.accounts);
    return backend;
}

CloudBackend MakeNetworkBackend(const Deployment& deployment) {
    CloudBackend backend{std::make_unique<S3Objects>(deployment), std::make_unique<RestAccounts>(deployment)};
    backend.database = std::make_unique<RestDatabase>(deployment.databaseUrl, *backend.accounts);
    return backend;
}

} // namespace

CloudRequests::CloudRequests(const Deployment& deployment, Requests& requests, Sandbox* sandbox)
    : m_Deployment(deployment), m_Requests(requests), m_Sandbox(sandbox),
      m_Backend(deployment.UsesEmbeddedCloud()
                    ? MakeEmbeddedBackend(deployment, sandbox ? Durability::SurvivesKill : Durability::SurvivesPowerCut)
                    : MakeNetworkBackend(deployment)) {}

void CloudRequests::SignOut() {
    m_Requests.RunUntimed(RouteOf({}), [this] { m_Backend.accounts->SignOut(); });
}

void CloudRequests::CheckDependencies(Reply<std::string> reply) {
    const bool isComplete =
        m_Deployment.UsesEmbeddedCloud() || (!m_Deployment.databaseUrl.empty() && !m_Deployment.signInUrl.empty());
    m_Requests.Deliver(std::move(reply),
                       std::string(isComplete ? "" : "PLINK_DATABASE_URL and PLINK_SIGN_IN_URL must both be set"));
}

RequestRoute CloudRequests::RouteOf(const CloudCall& call) const {
    // The embedded cloud has one connection, so all its requests share a strand.
    const bool embedded = m_Deployment.UsesEmbeddedCloud();
    return {.strand = embedded ? "cloud" : "cloud " + call.objectKey,
            .isWrite = call.isWrite,
            .isImmediate = embedded && m_Sandbox};
}

std::optional<CloudFault::Kind> CloudRequests::Record(const CloudCall& call) {
    if (!m_Sandbox)
        return std::nullopt;
    m_Sandbox->cloudRequests.push_back(call.description);
    if (m_Sandbox->fault && m_Sandbox->fault->request == std::ssize(m_Sandbox->cloudRequests))
        return m_Sandbox->fault->kind;
    return std::nullopt;
}

void CloudRequests::KillProcess() {
    std::raise(SIGKILL);
}

} // namespace plink
