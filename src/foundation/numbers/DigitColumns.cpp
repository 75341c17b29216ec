#include "foundation/numbers/DigitColumns.h"

#include <algorithm>
#include <cmath>

namespace plink {
namespace {

// Up to this factor, the product with any group fits a column, even with a negative one that was never carried.
constexpr float kMaxFactor = 1e13f;

} // namespace

DigitColumns::DigitColumns(std::span<const int> groups, int exponent) {
    constexpr std::array<std::int64_t, kGroupDigits> kPowersOfTen{1, 10, 100};
    exponent = std::max(exponent, 0);
    m_ZeroGroups = exponent / kGroupDigits;
    const std::int64_t scale = kPowersOfTen[exponent % kGroupDigits];
    const int count = static_cast<int>(groups.size());
    bool needsCarry = false;
    for (int i = 0; i < count; ++i) {
        m_Columns[i] = groups[count - 1 - i] * scale;
        needsCarry |= m_Columns[i] >= kBase;
    }
    m_Count = count;
    if (needsCarry)
        Carry();
}

namespace {

using Groups = std::array<int, PlinkNumber::kMaxSize>;

// Every group lies in 0 to 999. The groups past a number's count are looked at too, which at worst sends a number the
// long way.
bool HasShortGroups(const Groups& groups) {
    unsigned outside = 0;
    for (const int group : groups)
        outside |= static_cast<unsigned>(static_cast<unsigned>(group) >= DigitColumns::kBase);
    return outside == 0;
}

// The quick ways keep groups most significant first, as a number does, on a sheet whose lowest column is its last.
constexpr int kSheetColumns = 16;
using Sheet = std::array<int, kSheetColumns>;

// The number whose groups are the sheet's columns from the first that is not 0, followed by a count of zero groups:
// its ten leading groups, as a number is always kept.
void TakeSheet(const Sheet& sheet, int zeroGroups, Groups& groups, int& count, int& exponent) {
    int first = 0;
    while (first < kSheetColumns && sheet[first] == 0)
        ++first;
    if (first == kSheetColumns)
        return;
    const int written = kSheetColumns - first;
    const int length = written + zeroGroups;
    count = std::min(length, PlinkNumber::kMaxSize);
    for (int i = 0; i < std::min(count, written); ++i)
        groups[i] = sheet[first + i];
    exponent = (length - count) * DigitColumns::kGroupDigits;
}

} // namespace

bool DigitColumns::AddNormalised(const PlinkNumber& larger, const PlinkNumber& smaller, PlinkNumber& sum) {
    const int exponentGap = larger.m_Exponent - smaller.m_Exponent;
    if (smaller.m_Exponent < 0 || larger.m_Exponent > kMaxShortExponent || exponentGap < 0 ||
        exponentGap >= kMaxShortGap || exponentGap % kGroupDigits != 0 || smaller.m_Exponent % kGroupDigits != 0 ||
        !HasShortGroups(larger.m_Number) || !HasShortGroups(smaller.m_Number))
        return false;

    // The lowest column is that of the smaller one's lowest group, and the first is left free for the carry. The sum
    // must be 0 when it is given, since the zeros behind a short one are not written.
    Sheet sheet{};
    const int largerEnd = kSheetColumns - exponentGap / kGroupDigits;
    std::copy_n(larger.m_Number.begin(), larger.m_Count, sheet.begin() + largerEnd - larger.m_Count);
    const int smallerStart = kSheetColumns - smaller.m_Count;
    for (int i = 0; i < smaller.m_Count; ++i)
        sheet[smallerStart + i] += smaller.m_Number[i];
    int carry = 0;
    for (int i = kSheetColumns - 1; i >= std::min(largerEnd - larger.m_Count, smallerStart); --i) {
        const int column = sheet[i] + carry;
        carry = column >= kBase ? 1 : 0;
        sheet[i] = column - carry * kBase;
    }
    sheet[std::min(largerEnd - larger.m_Count, smallerStart) - 1] = carry;
    TakeSheet(sheet, smaller.m_Exponent / kGroupDigits, sum.m_Number, sum.m_Count, sum.m_Exponent);
    return true;
}

bool DigitColumns::ScaleNormalised(const PlinkNumber& number, float factor, PlinkNumber& product) {
    constexpr float kMaxShortFactor = 1e6f;
    if (!(factor >= 0.0f && factor < kMaxShortFactor) || number.m_Exponent < 0 ||
        number.m_Exponent > kMaxShortExponent || number.m_Exponent % kGroupDigits != 0 ||
        !HasShortGroups(number.m_Number))
        return false;

    Sheet wholes;
    Sheet fractions;
    for (int i = 0; i < PlinkNumber::kMaxSize; ++i) {
        const float scaled = static_cast<float>(number.m_Number[i]) * factor;
        const auto whole = static_cast<int>(scaled);
        wholes[i] = whole;
        fractions[i] = static_cast<int>((scaled - static_cast<float>(whole)) * kBase);
    }

    // Each group gets the fraction of the one above it. Below a number with zeros behind it stands one of them, to take
    // the lowest fraction. A column holds less than a thousand million, so the carries open at most three more.
    const int zeroGroups = number.m_Exponent / kGroupDigits;
    const int writtenOutZeros = zeroGroups > 0 ? 1 : 0;
    Sheet sheet{};
    const int lowest = kSheetColumns - 1;
    if (writtenOutZeros > 0)
        sheet[lowest] = fractions[number.m_Count - 1];
    int carry = 0;
    const int top = lowest - writtenOutZeros - (number.m_Count - 1);
    for (int i = number.m_Count - 1; i >= 0; --i) {
        const int column = wholes[i] + (i > 0 ? fractions[i - 1] : 0) + carry;
        carry = column / kBase;
        sheet[top + i] = column - carry * kBase;
    }
    for (int i = top - 1; carry > 0; --i, carry /= kBase)
        sheet[i] = carry % kBase;
    TakeSheet(sheet, zeroGroups - writtenOutZeros, product.m_Number, product.m_Count, product.m_Exponent);
    return true;
}

void DigitColumns::Add(const DigitColumns& other) {
    Accumulate(other, 1);
    Carry();
}

void DigitColumns::Subtract(const DigitColumns& other) {
    Accumulate(other, -1);
    for (int i = 0; i + 1 < m_Count; ++i) {
        if (m_Columns[i] < 0) {
            m_Columns[i] += kBase;
            --m_Columns[i + 1];
        }
    }
    Carry();
}

void DigitColumns::Scale(float factor) {
    // The lowest group hands its fraction down to the first of the zeros.
    if (m_ZeroGroups > 0)
        WriteOutZeros(1);
    for (; std::abs(factor) > kMaxFactor; factor /= kBase)
        ++m_ZeroGroups;

    std::int64_t fractionAbove = 0;
    for (int i = m_Count - 1; i >= 0; --i) {
        const float product = static_cast<float>(m_Columns[i]) * factor;
        const auto whole = static_cast<std::int64_t>(product);
        m_Columns[i] = whole + fractionAbove;
        fractionAbove = static_cast<std::int64_t>((product - static_cast<float>(whole)) * kBase);
    }
    Carry();
}

void DigitColumns::Multiply(const DigitColumns& other) {
    std::array<std::int64_t, kCapacity> product{};
    for (int i = 0; i < m_Count; ++i) {
        for (int j = 0; j < other.m_Count; ++j)
            product[i + j] += m_Columns[i] * other.m_Columns[j];
    }
    m_Columns = product;
    m_Count += other.m_Count - 1;
    m_ZeroGroups += other.m_ZeroGroups;
    Carry();
}

PlinkNumber DigitColumns::ToNumber() const {
    PlinkNumber number;
    int count = m_Count;
    while (count > 0 && m_Columns[count - 1] == 0)
        --count;
    if (count == 0)
        return number;

    const std::int64_t length = count + m_ZeroGroups;
    const int kept = static_cast<int>(std::min<std::int64_t>(length, PlinkNumber::kMaxSize));
    // A negative column is the mark of an error and is never carried; it only has to stay negative.
    for (int i = 0; i < std::min(kept, count); ++i)
        number.m_Number[i] = static_cast<int>(std::max<std::int64_t>(m_Columns[count - 1 - i], 1 - kBase));
    number.m_Count = kept;
    number.m_Exponent = static_cast<int>(std::min<std::int64_t>((length - kept) * kGroupDigits, kMaxExponent));
    return number;
}

std::vector<int> DigitColumns::Expand() const {
    std::vector<int> groups(m_Count + m_ZeroGroups);
    std::reverse_copy(m_Columns.begin(), m_Columns.begin() + m_Count, groups.begin());
    return groups;
}

void DigitColumns::Accumulate(const DigitColumns& other, int sign) {
    const std::int64_t gap = other.m_ZeroGroups - m_ZeroGroups;
    const int shift = static_cast<int>(std::min<std::int64_t>(std::abs(gap), kMaxShift));
    if (gap < 0)
        WriteOutZeros(shift);
    else
        m_ZeroGroups = other.m_ZeroGroups - shift;

    const int offset = gap > 0 ? shift : 0;
    while (m_Count < offset + other.m_Count)
        m_Columns[m_Count++] = 0;
    for (int i = 0; i < other.m_Count; ++i)
        m_Columns[offset + i] += sign * other.m_Columns[i];
}

void DigitColumns::WriteOutZeros(int count) {
    std::copy_backward(m_Columns.begin(), m_Columns.begin() + m_Count, m_Columns.begin() + m_Count + count);
    std::fill_n(m_Columns.begin(), count, 0);
    m_Count += count;
    m_ZeroGroups -= count;
}

void DigitColumns::Carry() {
    std::int64_t carry = 0;
    for (int i = 0; i < m_Count; ++i) {
        const std::int64_t column = m_Columns[i] + carry;
        carry = column >= kBase ? column / kBase : 0;
        m_Columns[i] = column - carry * kBase;
    }
    for (; carry > 0; carry /= kBase)
        m_Columns[m_Count++] = carry % kBase;
}

} // namespace plink
