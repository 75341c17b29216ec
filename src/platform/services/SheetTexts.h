#pragma once

#include <functional>
#include <string>

namespace plink {

// The words on the advertisement, sign-in and share sheets. The game translates them: their ids start with "SHEET_".
class SheetTexts {
public:
    using Translator = std::function<std::string(const std::string& id)>;

    void SetTranslator(Translator translator) { m_Translator = std::move(translator); }
    // The id itself until there is a translator.
    std::string Get(const std::string& id) const { return m_Translator ? m_Translator(id) : id; }

private:
    Translator m_Translator;
};

} // namespace plink
