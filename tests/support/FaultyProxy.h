#pragma once

#include "support/LoopbackServer.h"

#include <mutex>
#include <optional>
#include <vector>

namespace plink {

// A loopback proxy in front of another loopback server, such as S3rver or DatabasePeer, that passes every request on
// unchanged, except one chosen request, which it answers itself: as a faulty cloud would, with a body that cannot be
// read, a cut-off one or silence. It keeps a record of what it was asked.
class FaultyProxy {
public:
    struct Fault {
        // The first requests from now on whose "METHOD /path" line holds this, that many.
        std::string request;
        LoopbackServer::Response answer;
        int times = 1;
    };

    // The address of the server behind it, with or without a path; the proxy keeps the path.
    explicit FaultyProxy(const std::string& url,
                         LoopbackServer::Connections connections = LoopbackServer::Connections::CloseEach);
    ~FaultyProxy();

    // The given address with this proxy in place of the server behind it.
    const std::string& Url() const { return m_Url; }

    void Inject(Fault fault);
    // Passes every request on from now.
    void PutRight();
    // Whether the fault has been given out, at least once.
    bool HasInjected() const;
    // "METHOD /path" of each request so far.
    std::vector<std::string> Requests() const;

private:
    LoopbackServer::Response Serve(const LoopbackServer::Request& request);

    std::string m_Behind;
    mutable std::mutex m_Mutex;
    std::optional<Fault> m_Fault;
    bool m_HasInjected = false;
    std::vector<std::string> m_Requests;
    LoopbackServer m_Server;
    std::string m_Url;
};

} // namespace plink
