#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace plink {

// Turns the translation sheet into C++ source for a build that wants its texts compiled in. It runs once, when it
// starts, and works in the data folder: "localizationtest.txt" gets the bare lines, and "Global_Localisation.cpp" gets
// "template.txt" with <INSERT_CASE> replaced by the id look-up and <INSERT_TEXT> by the rows. A repeated id stops it.
class LocalizationTextConverter : public Component {
public:
    void OnStart() override;

    // With every line ended by LF. None, with an error in the log, when it is missing, unreadable or empty.
    static std::optional<std::string> ReadTemplate();
    // Without a template the source file keeps what it holds.
    static void WriteFile(const std::string& cases, const std::string& localisationText);

    // The sheet's content; see TextSheet.
    std::string m_OriginalLocalizationData;
};

} // namespace plink
