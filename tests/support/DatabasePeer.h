#pragma once

#include "support/LoopbackServer.h"

#include <atomic>

namespace plink {

struct Deployment;

// A JSON-tree database and its sign-in service on loopback, speaking the REST form that the README describes. It
// accepts only the newest token of an account.
class DatabasePeer {
public:
    DatabasePeer();
    ~DatabasePeer();

    // Sets the addresses of the database and the sign-in service, and the sign-in key.
    void Configure(Deployment& deployment) const;

    // How long the tokens that it gives out from now on are said to last.
    std::atomic<int> tokenSeconds = 3600;
    std::atomic<int> renewalCount = 0;

private:
    class State;

    std::unique_ptr<State> m_State;
    LoopbackServer m_Server;
};

} // namespace plink
