#pragma once

#include "platform/Sandbox.h"
#include "platform/cloud/CloudBackend.h"
#include "platform/requests/Requests.h"

#include <utility>

namespace plink {

struct Deployment;

struct CloudCall {
    // For a sandbox's record only.
    std::string description;
    // Calls about one object are carried out in order. All that name none, the database's and the sign-in's, are too.
    std::string objectKey;
    bool isWrite = false;
};

// The way of every cloud request to the deployment's back end, past a sandbox's network switch and its fault.
class CloudRequests {
public:
    CloudRequests(const Deployment& deployment, Requests& requests, Sandbox* sandbox);

    template <class Answer, class Work>
    void Send(const CloudCall& call, Work work, Reply<Answer> reply) {
        if (m_Requests.IsCutOff())
            return Refuse(std::move(reply), "offline");

        using enum CloudFault::Kind;
        const std::optional<CloudFault::Kind> fault = Record(call);
        if (fault == Fail)
            return Refuse(std::move(reply), "injected failure");
        if (fault == KillBefore)
            KillProcess();
        if (fault == TimeOut || fault == LoseAnswer)
            m_Requests.PostAfterTimeout([reply = std::exchange(reply, {})] { reply({.error = "timed out"}); });
        if (fault == TimeOut)
            return;

        m_Requests.Run<Answer>(
            RouteOf(call),
            [this, work = std::move(work)](const Deadline& deadline) { return work(m_Backend, deadline); },
            std::move(reply));
        if (fault == KillAfter) {
            m_Requests.WaitUntilIdle();
            KillProcess();
        }
    }

    // For a request that must not be sent.
    template <class Answer>
    void Refuse(Reply<Answer> reply, std::string error) {
        m_Requests.Fail(std::move(reply), std::move(error));
    }

    // Never lost, even while offline.
    void SignOut();
    void CheckDependencies(Reply<std::string> reply);

private:
    RequestRoute RouteOf(const CloudCall& call) const;
    // Gives the fault that is meant for this request, if there is one.
    std::optional<CloudFault::Kind> Record(const CloudCall& call);
    static void KillProcess();

    const Deployment& m_Deployment;
    Requests& m_Requests;
    Sandbox* m_Sandbox;
    CloudBackend m_Backend;
};

} // namespace plink
