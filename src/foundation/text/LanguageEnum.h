#pragma once

namespace plink {

// The language of the player's texts. The numbers are stored in the preferences and the names in mails.
enum class LanguageEnum { EN, JA, ZH, ZHTW, KO, TH, RU, ID, MS, COUNT };

} // namespace plink
