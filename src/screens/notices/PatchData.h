#pragma once

#include <map>
#include <string>
#include <vector>

namespace plink {

// The notes of one version of the app: a row of assets/text/patch_notes.tsv.
struct PatchData {
    std::string device;
    std::string version;
    // A picture's resource path, or empty.
    std::string image;
    std::string content_EN, content_JA, content_ZH, content_ZHTW, content_KR, content_ID;

    // The keys give each column's index by its heading. A cell that is not there reads as empty.
    void PopulateData(const std::vector<std::string>& columns, const std::map<std::string, int>& keys);
    static std::string ParseContent(std::string_view cell);
    // In the stored language, or in English where that has no notes.
    const std::string& GetContent() const;
};

// The whole table.
struct PatchNotesItemList {
    // The first row holds the headings, in any order.
    static PatchNotesItemList FromRows(const std::vector<std::vector<std::string>>& rows);

    std::vector<PatchData> m_ItemList;
};

} // namespace plink
