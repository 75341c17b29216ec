#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plink {

class PlinkNumber;

// The present moment as the saves write it: Unix seconds with their fraction, in at most 15 digits.
std::string CurrentTimeText();

// A big number as the preference store keeps it. An exponent that no save may hold counts as 0, which is how the
// arithmetic takes a negative one, and a value that is not a stored number, which only damage can write, as a number
// never stored. So the number can always be written to the cloud and read back from it.
PlinkNumber StoredNumber(std::string_view value, int exponent);
// The groups of a big number as the saves write them, whole: "971.900". A text with anything more or less is damage,
// never a number read from its first groups.
bool IsStoredNumber(std::string_view value);
// A stored id that can stand as one field of a cloud save: short enough, and free of the characters that part fields.
bool IsSaveField(std::string_view text);

// Walks the fields of one entry of a cloud save. The text may be anything, so every read can fail; a failed read leaves
// its target as it was.
//
//     SaveTextReader fields(entry);
//     if (!fields.Read(name, level))
//         return false;
class SaveTextReader {
public:
    // No id, name or date is longer.
    static constexpr std::size_t kMaxFieldLength = 256;

    // Runs of separators count as one. The text must outlive the reader.
    explicit SaveTextReader(std::string_view text, std::string_view separators = " (),");

    std::size_t Count() const { return m_Fields.size(); }
    bool IsAtEnd() const { return m_Next == m_Fields.size(); }
    // Reads into each target in turn, up to the first field that is missing or is not of the target's type. A big
    // number takes two fields.
    bool Read(auto&... targets) { return (ReadOne(targets) && ...); }

private:
    bool ReadOne(std::string_view& text);
    bool ReadOne(std::string& text);
    bool ReadOne(int& number);
    bool ReadOne(PlinkNumber& number);

    std::vector<std::string_view> m_Fields;
    std::size_t m_Next = 0;
};

} // namespace plink
