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
