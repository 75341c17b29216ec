#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace plink {

// Hands work to the main thread, where it runs at the start of a later frame, in the order of posting. Nothing is
// delivered while the game is in the background, covered or having its scenes replaced. Workers share ownership of the
// mailbox, so posting after the engine has gone is harmless.
class Mailbox {
public:
    // From any thread.
    void Post(std::function<void()> work);
    // Runs what was posted before this call, for as long as the condition holds. The rest keeps its turn.
    void DeliverWhile(const std::function<bool()>& isWelcome);

private:
    std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Posted;
};

} // namespace plink
