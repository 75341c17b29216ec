#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plink {

// The game's unbounded, non-negative integer: Rudar, rates, prices and targets. A number is up to ten base-1000 digit
// groups and a decimal exponent that counts the zeros behind them, so it keeps about thirty digits of any magnitude.
// It is a small value that never touches the heap.
//
// A negative group only comes from bad input. Such input, and every result that holds a negative group, is reported to
// the error log and to analytics; nothing throws.
class PlinkNumber {
public:
    static constexpr int kMaxSize = 10;

    PlinkNumber() = default;
    explicit PlinkNumber(int number);
    // The stored form: groups between "." or ",", so that "1.5" is 1,005.
    PlinkNumber(std::string_view number, int exponent);
    PlinkNumber(const std::vector<std::string>& number, int exponent);
    // From groups, most significant first.
    PlinkNumber(std::span<const int> number, int exponent);

    // Each replaces the value, and reads its arguments as the constructor does.
    void Init(int number);
    void Init(std::string_view number, int exponent);
    void Init(const std::vector<std::string>& number, int exponent);
    void Init(std::span<const int> number, int exponent);
    // The form of the data tables: "1500", "2.5E+6". A fraction that remains is cut off.
    void InitWithFloatExponentString(std::string_view number);
    static PlinkNumber FromFloatExponentString(std::string_view number);

    // Most significant first.
    std::span<const int> GetGroups() const { return {m_Number.data(), static_cast<std::size_t>(m_Count)}; }
    int GetNumberCount() const { return m_Count; }
    int GetExponent() const { return m_Exponent; }

    // The two halves of the stored form: "12.005.678" and "0".
    std::string GetValueString() const;
    std::string GetExponentString() const;
    // What the player sees: "999", "12.345K", "1.000aa". Digits are cut, never rounded.
    std::string GetBigNumberFormat() const;
    // "1.23e4".
    std::string GetScientificNumberFormat() const;
    // How far this number has come toward the target, 0 to 1, from three significant digits of each.
    float GetProgressRatio(const PlinkNumber& progressTarget) const;

    // Raises this number to the power. A power of 0 or below gives 1.
    void Pow(int power);

    // An addend whose exponent lies 12 or more below the other's is dropped.
    friend PlinkNumber operator+(const PlinkNumber& a, const PlinkNumber& b);
    // The larger minus the smaller, whichever way round they are given.
    friend PlinkNumber operator-(const PlinkNumber& a, const PlinkNumber& b);
    // Scales group by group in 32-bit floats and cuts the fraction off. An int factor counts as a float.
    friend PlinkNumber operator*(const PlinkNumber& a, float b);
    friend PlinkNumber operator*(const PlinkNumber& a, const PlinkNumber& b);
    PlinkNumber& operator+=(const PlinkNumber& other) { return *this = *this + other; }
    PlinkNumber& operator-=(const PlinkNumber& other) { return *this = *this - other; }
    PlinkNumber& operator*=(float factor) { return *this = *this * factor; }
    PlinkNumber& operator*=(const PlinkNumber& other) { return *this = *this * other; }

    // -1, 0 or 1.
    static int Comparison(const PlinkNumber& num1, const PlinkNumber& num2);
    std::strong_ordering operator<=>(const PlinkNumber& other) const { return Comparison(*this, other) <=> 0; }
    std::strong_ordering operator<=>(int other) const { return *this <=> PlinkNumber(other); }
    bool operator==(const PlinkNumber& other) const { return Comparison(*this, other) == 0; }
    bool operator==(int other) const { return *this == PlinkNumber(other); }

    // True when a group is negative.
    static bool HasErrors(std::span<const int> list);
    // The groups with the exponent written out as zeros.
    static std::vector<int> GetExpandedNumbersList(std::span<const int> numbersList, int exponent);

private:
    friend class DigitColumns;

    // False for a negative number whose sign has no room in its leading group.
    bool ReadInt(int number);
    // The reader's name and the text are for the report of a piece that is not a number.
    void ReadStored(std::span<const std::string> pieces, int exponent, std::string_view reader, std::string_view text);
    static void ReportError(const std::string& message);

    std::array<int, kMaxSize> m_Number{};
    int m_Count = 1;
    int m_Exponent = 0;
};

} // namespace plink
