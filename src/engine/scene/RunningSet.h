#pragma once

#include "engine/core/Local.h"

#include <algorithm>
#include <span>
#include <vector>

namespace plink {

// The running components of one type, in the order of enabling, for a system that visits them all. A component joins
// in OnEnable and leaves in OnDisable, so hidden objects cost nothing.
template <class T>
class RunningSet {
public:
    static void Join(T* member) { Local<RunningSet>().m_Members.push_back(member); }
    static void Leave(T* member) {
        auto& members = Local<RunningSet>().m_Members;
        // Short-lived members are the common case, and they are at the end.
        if (const auto found = std::find(members.rbegin(), members.rend(), member); found != members.rend())
            members.erase(std::next(found).base());
    }
    // Nothing may join or leave while this is walked.
    static std::span<T* const> All() { return Local<RunningSet>().m_Members; }

private:
    std::vector<T*> m_Members;
};

} // namespace plink
