#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

namespace plink {

// A fixed number of effects that are used in turn. It never grows and never waits: the oldest is taken even if it is
// still playing.
template <class T>
class EffectPool {
public:
    // The copies start hidden. One without a T is not pooled.
    void Fill(const ObjectTemplate& effect, SceneObject& parent, int count) {
        for (int i = 0; i < count && effect; ++i) {
            SceneObject& copy = *Instantiate(effect, &parent);
            copy.SetActive(false);
            if (T* entry = copy.Get<T>())
                m_Entries.emplace_back(entry);
        }
    }

    // The oldest entry, shown; null when the pool is empty.
    T* Take() {
        if (m_Entries.empty())
            return nullptr;
        T& entry = *m_Entries[m_Next++ % m_Entries.size()];
        entry.Owner().SetActive(true);
        return &entry;
    }

private:
    std::vector<Handle<T>> m_Entries;
    std::size_t m_Next = 0;
};

} // namespace plink
