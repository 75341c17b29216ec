#pragma once

#include "engine/core/Local.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace plink {

// The running components of one type, in the order of enabling, for a system that visits them all. A component joins
// in OnEnable and leaves in OnDisable, so hidden objects cost nothing.
template <class T>
class RunningSet {
public:
    static void Join(T* member) {
        auto& set = Local<RunningSet>();
        set.m_Members.push_back(member);
        ++set.m_Changes;
    }
    static void Leave(T* member) {
        auto& set = Local<RunningSet>();
        auto& members = set.m_Members;
        // Short-lived members are the common case, and they are at the end.
        if (const auto found = std::find(members.rbegin(), members.rend(), member); found != members.rend()) {
            members.erase(std::next(found).base());
            ++set.m_Changes;
        }
    }
    // Nothing may join or leave while this is walked.
    static std::span<T* const> All() { return Local<RunningSet>().m_Members; }
    // How often a member has joined or left, so that a walker that keeps what it found can tell that nothing has.
    static std::uint64_t Changes() { return Local<RunningSet>().m_Changes; }

private:
    std::vector<T*> m_Members;
    std::uint64_t m_Changes = 0;
};

} // namespace plink
