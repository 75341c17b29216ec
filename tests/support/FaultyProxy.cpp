/*
 * Stands between a client and a real server, keeps a list of the requests and answers chosen ones
 * with a scripted fault. Everything else is forwarded to the host behind it. A mutex guards the
 * fault, the flag and the list.
 */
#include "support/FaultyProxy.h"

#include <regex>

namespace plink {
namespace {

// Scheme, host and port; and the path after them.
std::pair<std::string, std::string> SplitUrl(const std::string& url) {
    // An address without a path gives an empty second part.
    static const std::regex form(R"(^(https?://[^/]+)(.*)$)");
    std::smatch parts;
    if (!std::regex_match(url, parts, form))
        throw std::invalid_argument("Not an address: " + url);
    return {parts[1], parts[2]};
}

} // namespace

FaultyProxy::FaultyProxy(const std::string& url, LoopbackServer::Connections connections)
    : m_Behind(SplitUrl(url).first),
      m_Server([this](const LoopbackServer::Request& request) { return Serve(request); }, {}, connections),
      m_Url(m_Server.Url() + SplitUrl(url).second) {}

FaultyProxy::~FaultyProxy() = default;

void FaultyProxy::Inject(Fault fault) {
    const std::scoped_lock lock(m_Mutex);
    m_Fault = std::move(fault);
    // The flag speaks of the latest fault only, and stays true once that fault is used up or put
    // right.
    m_HasInjected = false;
}

void FaultyProxy::PutRight() {
    const std::scoped_lock lock(m_Mutex);
    m_Fault.reset();
}

bool FaultyProxy::HasInjected() const {
    const std::scoped_lock lock(m_Mutex);
    return m_HasInjected;
}

std::vector<std::string> FaultyProxy::Requests() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Requests;
}

LoopbackServer::Response FaultyProxy::Serve(const LoopbackServer::Request& request) {
    const std::string line = request.method + " " + request.path;
    {
        const std::scoped_lock lock(m_Mutex);
        m_Requests.push_back(line);
        if (m_Fault && line.find(m_Fault->request) != std::string::npos) {
            m_HasInjected = true;
            LoopbackServer::Response answer = m_Fault->answer;
            // The answer was copied first, as the reset destroys the fault. A count of 0 steps
            // past zero, so that fault lasts until PutRight.
            if (--m_Fault->times == 0)
                m_Fault.reset();
            return answer;
        }
    }

    // Forwarded after the lock is released, so a slow server does not hold up other callers.
    return LoopbackServer::Forward(m_Behind, request);
}

} // namespace plink
