/*
 * Builds numbers from digit groups, calculates with them, orders them and reports faulty results.
 * Arithmetic normally lays its operands out as DigitColumns, works there and cuts the columns back
 * to ten groups; sums and scalings first try a quicker way, which refuses operands it cannot take.
 * Sum and difference sort their operands with Comparison beforehand, because the columns want the
 * larger one first. A result with a negative group is reported and still returned, so the
 * calculation goes on with it.
 */
#include "foundation/numbers/PlinkNumber.h"

#include "foundation/Logging.h"
#include "foundation/numbers/DigitColumns.h"
#include "foundation/text/Strings.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace plink {
namespace {

// An addend whose exponent is this much below the other's no longer counts.
constexpr int kNegligibleExponentGap = 10;

std::string Describe(const PlinkNumber& number) {
    return number.GetValueString() + " e" + number.GetExponentString();
}

std::string Describe(auto operand) {
    return Strings::ToText(operand);
}

template <class Operand>
std::string FailureText(std::string_view operation, const PlinkNumber& a, char symbol, const Operand& b,
                        const PlinkNumber& result) {
    return fmt::format("PlinkNumberError: {}\n{}\n{}\n{}\nResult\n{}", operation, Describe(a), symbol, Describe(b),
                       Describe(result));
}

} // namespace

PlinkNumber::PlinkNumber(std::span<const int> number, int exponent) {
    Init(number, exponent);
}

void PlinkNumber::Init(std::span<const int> number, int exponent) {
    // Leading zero groups must go before the cut to ten, or they would take the place of groups
    // that count.
    while (!number.empty() && number.front() == 0)
        number = number.subspan(1);
    const std::span<const int> kept = number.first(std::min<std::size_t>(number.size(), kMaxSize));
    // Each group past the tenth becomes three digits of exponent, so two dropped groups add 6.
    const std::int64_t droppedDigits = std::ssize(number.subspan(kept.size())) * DigitColumns::kGroupDigits;

    *this = DigitColumns(kept, 0).ToNumber();
    // The exponent is added only now because DigitColumns counts a negative one as 0. Zero has no
    // groups left here and ignores it. The sum is clamped in 64 bits before it is narrowed to an
    // int.
    if (!number.empty()) {
        m_Exponent = static_cast<int>(std::clamp<std::int64_t>(
            m_Exponent + droppedDigits + exponent, -DigitColumns::kMaxExponent, DigitColumns::kMaxExponent));
    }
}

PlinkNumber operator+(const PlinkNumber& a, const PlinkNumber& b) {
    const auto& [smaller, larger] = std::minmax(a, b);
    // Filled in place: a result that is written group by group and then copied whole is slow to read back.
    PlinkNumber sum;
    // The quick way takes only sound groups, and so makes only sound groups.
    if (larger.m_Exponent - smaller.m_Exponent < kNegligibleExponentGap &&
        DigitColumns::AddNormalised(larger, smaller, sum))
        return sum;
    // Tested again because the quick way may have refused the groups instead. Between exponents
    // that are multiples of 3, a gap of 9 is still added and 12 is the first to be dropped.
    if (larger.m_Exponent - smaller.m_Exponent >= kNegligibleExponentGap) {
        sum = larger;
    } else {
        DigitColumns columns(larger);
        columns.Add(DigitColumns(smaller));
        sum = columns.ToNumber();
    }
    if (PlinkNumber::HasErrors(sum.GetGroups()))
        PlinkNumber::ReportError(FailureText("Addition", a, '+', b, sum));
    return sum;
}

PlinkNumber operator-(const PlinkNumber& a, const PlinkNumber& b) {
    const auto& [smaller, larger] = std::minmax(a, b);
    DigitColumns columns(larger);
    columns.Subtract(DigitColumns(smaller));
    const PlinkNumber difference = columns.ToNumber();
    if (PlinkNumber::HasErrors(difference.GetGroups()))
        PlinkNumber::ReportError(FailureText("Subtraction", a, '-', b, difference));
    return difference;
}

PlinkNumber operator*(const PlinkNumber& a, float b) {
    PlinkNumber product;
    if (DigitColumns::ScaleNormalised(a, b, product))
        return product;
    // An infinite or NaN factor is not applied: the product then comes from the unscaled columns
    // and is reported below.
    DigitColumns columns(a);
    if (std::isfinite(b))
        columns.Scale(b);
    product = columns.ToNumber();
    if (!std::isfinite(b) || PlinkNumber::HasErrors(product.GetGroups()))
        PlinkNumber::ReportError(FailureText("Multiplication", a, '*', b, product));
    return product;
}

PlinkNumber operator*(const PlinkNumber& a, const PlinkNumber& b) {
    DigitColumns columns(a);
    columns.Multiply(DigitColumns(b));
    const PlinkNumber product = columns.ToNumber();
    if (PlinkNumber::HasErrors(product.GetGroups()))
        PlinkNumber::ReportError(FailureText("Multiplication", a, '*', b, product));
    return product;
}

void PlinkNumber::Pow(int power) {
    const PlinkNumber base = *this;
    if (power <= 0)
        *this = PlinkNumber(1);
    // Every step is cut to ten groups, so squaring would give other digits.
    const DigitColumns factor(base);
    // Multiplies power - 1 times, so a power of 3 takes two steps and one of 1 or less takes none.
    for (int step = 1; step < power; ++step) {
        DigitColumns columns(*this);
        columns.Multiply(factor);
        *this = columns.ToNumber();
    }
    if (HasErrors(GetGroups()))
        ReportError(FailureText("Power", base, '^', power, *this));
}

// The group count decides before the exponent, so two groups rank below three whatever their
// exponents are. Sum and difference pick their larger operand by this order.
int PlinkNumber::Comparison(const PlinkNumber& num1, const PlinkNumber& num2) {
    if (num1.m_Count != num2.m_Count)
        return num1.m_Count < num2.m_Count ? -1 : 1;
    if (num1.m_Exponent != num2.m_Exponent)
        return num1.m_Exponent < num2.m_Exponent ? -1 : 1;
    for (int i = 0; i < num1.m_Count; ++i) {
        if (num1.m_Number[i] != num2.m_Number[i])
            return num1.m_Number[i] < num2.m_Number[i] ? -1 : 1;
    }
    return 0;
}

bool PlinkNumber::HasErrors(std::span<const int> list) {
    return std::ranges::any_of(list, [](int group) { return group < 0; });
}

// The list grows by one group for every three zeros of the exponent. Twelve groups from 1 to 999
// come back with the last two as zeros, because the constructor keeps ten.
std::vector<int> PlinkNumber::GetExpandedNumbersList(std::span<const int> numbersList, int exponent) {
    return DigitColumns(PlinkNumber(numbersList, std::max(exponent, 0))).Expand();
}

void PlinkNumber::ReportError(const std::string& message) {
    Logging::LogError(message);
    Halyard_AnalyticsInterface::LogError(message);
}

} // namespace plink
