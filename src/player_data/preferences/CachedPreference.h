#pragma once

#include "player_data/preferences/PreferenceQueue.h"

namespace plink {

// One stored value. It is read from the device when it is made and served from memory afterwards.
template <class T>
class CachedPreference {
public:
    CachedPreference(PreferenceQueue& queue, std::string_view key, const T& fallback)
        : m_Queue(&queue), m_Key(key), m_Value(PreferenceQueue::Read(key, fallback)) {}

    const std::string& Key() const { return m_Key; }
    const T& Get() const { return m_Value; }
    void Set(T value) {
        m_Value = std::move(value);
        m_Queue->Write(m_Key, m_Value);
    }
    // Removes it from the device. The value in memory stays until the next start.
    void Delete() { m_Queue->Delete(m_Key); }

private:
    PreferenceQueue* m_Queue;
    std::string m_Key;
    T m_Value;
};

// One stored value for each item of a fixed list. An item is its index or an enumeration value; one outside the list
// reads as the `unlisted` value and cannot be written.
template <class T>
class CachedPreferenceFamily {
public:
    CachedPreferenceFamily(std::vector<CachedPreference<T>> items, T unlisted)
        : m_Items(std::move(items)), m_Unlisted(std::move(unlisted)) {}

    const T& Get(auto item) const {
        const auto index = static_cast<std::size_t>(item);
        return index < m_Items.size() ? m_Items[index].Get() : m_Unlisted;
    }
    void Set(auto item, T value) {
        if (const auto index = static_cast<std::size_t>(item); index < m_Items.size())
            m_Items[index].Set(std::move(value));
    }
    const std::vector<CachedPreference<T>>& Items() const { return m_Items; }

private:
    std::vector<CachedPreference<T>> m_Items;
    T m_Unlisted;
};

} // namespace plink
