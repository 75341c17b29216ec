#pragma once

#include "foundation/numbers/PlinkNumber.h"

namespace plink {

// The worksheet on which a PlinkNumber is calculated: wide base-1000 columns, least significant first, above a count of
// zero groups that are not written out. The work therefore does not grow with a number's magnitude.
class DigitColumns {
public:
    static constexpr int kBase = 1000;
    static constexpr int kGroupDigits = 3;
    // Far beyond any game, and low enough for sums of exponents and digit counts to fit an int.
    static constexpr int kMaxExponent = 999'999'999;

    // At most ten groups, most significant first; one above 999 is split. A negative exponent counts as 0.
    DigitColumns(std::span<const int> groups, int exponent);
    explicit DigitColumns(const PlinkNumber& number) : DigitColumns(number.GetGroups(), number.GetExponent()) {}

    // The sum of two numbers as the type makes them, none of whose groups is negative or above 999, and whose
    // exponents lie less than ten apart. False, with the sum untouched, for any other two. The larger must come first,
    // and the sum must be 0 when it is given.
    static bool AddNormalised(const PlinkNumber& larger, const PlinkNumber& smaller, PlinkNumber& sum);
    // The product of such a number, whose exponent is a multiple of 3, and a factor from 0 to below a million. False,
    // with the product untouched, for any other number or factor. The product must be 0 when it is given.
    static bool ScaleNormalised(const PlinkNumber& number, float factor, PlinkNumber& product);
    void Add(const DigitColumns& other);
    // The other must not be above this one.
    void Subtract(const DigitColumns& other);
    // The factor must be finite.
    void Scale(float factor);
    void Multiply(const DigitColumns& other);

    // Keeps the ten leading groups.
    PlinkNumber ToNumber() const;
    // Every group and every zero, most significant first.
    std::vector<int> Expand() const;

private:
    static constexpr int kMaxShortGap = 10;
    // Far enough below the largest exponent for the sums of the short ways never to pass it.
    static constexpr int kMaxShortExponent = kMaxExponent - 100;
    // A number that lies further than this many groups below another changes its leading ones by one borrow at most.
    static constexpr int kMaxShift = 2 * PlinkNumber::kMaxSize + 4;
    // The longest operand, fully shifted, and the columns that carries can open.
    static constexpr int kCapacity = PlinkNumber::kMaxSize + kMaxShift + 14;

    void Accumulate(const DigitColumns& other, int sign);
    void WriteOutZeros(int count);
    void Carry();

    // Only the first m_Count hold anything.
    std::array<std::int64_t, kCapacity> m_Columns;
    int m_Count = 0;
    std::int64_t m_ZeroGroups = 0;
};

} // namespace plink
