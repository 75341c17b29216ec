/*
 * Turns the text sheet into C++ source: a chain of if statements from textID to row number, and
 * the table rows that those numbers index. OnStart builds both strings in one pass and writes them
 * to a test file, and then WriteFile puts them into the template's placeholders. A duplicate id or
 * an unusable template stops the work before the source file is written.
 */
#include "devtools/text/LocalizationTextConverter.h"

#include "devtools/text/ToolFiles.h"
#include "foundation/Logging.h"
#include "foundation/text/Strings.h"
#include "foundation/text/TextSheet.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <unordered_set>

namespace plink {
namespace {

constexpr std::string_view kTestFile = "localizationtest.txt";
constexpr std::string_view kTemplateFile = "template.txt";
constexpr std::string_view kSourceFile = "Global_Localisation.cpp";
constexpr std::string_view kTableOpening = "const std::vector<LocalizationTextData> m_LocalizationData{\n";

// The sheet writes a line break just as C++ does; every other backslash is meant literally.
std::string Quoted(std::string_view text) {
    std::string literal = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A cell C:\dir becomes C:\\dir, while a backslash before n stays single, so that C++
        // reads the pair as a line break.
        if (text[i] == '"' || (text[i] == '\\' && !text.substr(i).starts_with("\\n")))
            literal += '\\';
        literal += text[i];
    }
    return literal + '"';
}

std::string RowLine(const TextSheet::Line& line) {
    std::vector<std::string> arguments;
    for (const std::string& cell : line.cells)
        arguments.push_back(Quoted(cell));
    return "LocalizationTextData{" + Strings::Join(arguments, ", ") + "},\n";
}

} // namespace

void LocalizationTextConverter::OnStart() {
    std::string cases;
    std::string rows;
    std::unordered_set<std::string> ids;
    int rowNumber = 0;
    for (const TextSheet::Line& line : TextSheet::ReadUsedLines(m_OriginalLocalizationData)) {
        // The chain returns at its first match, so a second row with the same id could not be
        // reached. The test file then keeps the cases up to the duplicate.
        if (!ids.insert(line.id).second) {
            Logging::LogError(fmt::format("Duplicate textID found for: {} at row: {}", line.id, line.number));
            Logging::LogError(
                "Write to file failed. Please decide which textID you'd want to use and remove the unnecessary one.");
            WriteToolFile(kTestFile, cases);
            return;
        }
        // rowNumber advances only when a row is added, so it equals that row's index in the table,
        // from 0.
        if (!line.id.empty()) {
            cases += fmt::format("if (textID == {}) return {};\n", Quoted(line.id), rowNumber++);
            rows += RowLine(line);
        }
    }
    // In the format string }} stands for one brace, which closes the table.
    WriteToolFile(kTestFile, fmt::format("{}{}{}}}\n", cases, kTableOpening, rows));
    WriteFile(cases, rows);
}

std::optional<std::string> LocalizationTextConverter::ReadTemplate() {
    const std::filesystem::path file = ToolFile(kTemplateFile);
    // With an error code, exists does not throw, and a failed check counts as a missing file.
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) {
        Logging::LogError("[ReadTemplate] unable to find template.txt at persistent data path.");
        return std::nullopt;
    }
    const std::optional<std::string> content = ReadWholeFile(file);
    if (!content || Strings::Trim(*content).empty()) {
        Logging::LogError(
            fmt::format("[ReadTemplate] error: template.txt {}.", content ? "is empty" : "cannot be read"));
        return std::nullopt;
    }
    const std::string text = Strings::ReplaceAll(*content, "\r\n", "\n");
    return text.ends_with('\n') ? text : text + '\n';
}

void LocalizationTextConverter::WriteFile(const std::string& cases, const std::string& localisationText) {
    const std::optional<std::string> frame = ReadTemplate();
    if (!frame)
        return;
    const std::string withCases = Strings::ReplaceAll(*frame, "<INSERT_CASE>", cases);
    // ReadTemplate's text already ends in a line break, so the one added here leaves an empty line
    // at the end.
    if (WriteToolFile(kSourceFile, Strings::ReplaceAll(withCases, "<INSERT_TEXT>", localisationText) + '\n'))
        Logging::Log("[WriteFile] FINISH.");
}

} // namespace plink
