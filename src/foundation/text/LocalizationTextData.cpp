/*
 * Picks a row's text with the language's number as the index.
 */
#include "foundation/text/LocalizationTextData.h"

#include <array>

namespace plink {

const std::string& LocalizationTextData::TextIn(LanguageEnum language) const {
    static const std::string kNoText;
    // The order must be that of LanguageEnum.
    const std::array byLanguage{&EN, &JA, &ZH, &ZHTW, &KO, &TH, &RU, &ID, &MS};
    const auto index = static_cast<std::size_t>(language);
    // COUNT ends here, and so does a negative value, which becomes a huge index.
    if (index >= byLanguage.size())
        return kNoText;
    return byLanguage[index]->empty() ? Default : *byLanguage[index];
}

} // namespace plink
