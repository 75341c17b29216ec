#pragma once

#include "foundation/text/LanguageEnum.h"

#include <string>

namespace plink {

// One row of the text table: the text id and its text in each language. The fields are in the order of the sheet's
// columns, which is not that of LanguageEnum.
struct LocalizationTextData {
    std::string Default, EN, JA, ZH, ZHTW, KO, ID, TH, RU, MS;

    // The id stands in for an empty cell. A value that is no language gives the empty text.
    const std::string& TextIn(LanguageEnum language) const;
};

} // namespace plink
