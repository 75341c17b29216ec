#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>

namespace plink {

// A small map from ids to records that keeps the order of insertion, which the save formats follow. References to its
// records stay valid until Clear.
//
//     for (const auto& [id, record] : map) ...
template <class Record>
class RecordMap {
public:
    // Null when there is none.
    const Record* Find(std::string_view id) const {
        for (const auto& [key, record] : m_Entries)
            if (key == id)
                return &record;
        return nullptr;
    }
    Record* Find(std::string_view id) { return const_cast<Record*>(std::as_const(*this).Find(id)); }
    // Appends an empty record when there is none.
    Record& operator[](std::string_view id) {
        Record* found = Find(id);
        return found ? *found : m_Entries.emplace_back(id, Record{}).second;
    }
    void Clear() { m_Entries.clear(); }

    std::size_t size() const { return m_Entries.size(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::deque<std::pair<std::string, Record>> m_Entries;
};

} // namespace plink
