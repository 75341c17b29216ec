// PlinkNumber's text forms, and the progress ratio, which works on the digits of the scientific form.
#include "engine/core/Math.h"
#include "foundation/numbers/DigitColumns.h"
#include "foundation/numbers/PlinkNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace plink {
namespace {

constexpr int kGroupDigits = DigitColumns::kGroupDigits;
// A target with more digits than this beyond a number's own is out of sight: the progress toward it is 0.
constexpr int kMaxDigitsBehind = 2;

// K, M, B and T, then aa to zz.
std::string Suffix(int groupCount) {
    constexpr std::string_view kShortSuffixes = "KMBT";
    constexpr int kLetters = 26;
    const int step = std::max(groupCount - 2, 0);
    if (step < std::ssize(kShortSuffixes))
        return {kShortSuffixes[step]};
    const int pair = std::min<int>(step - kShortSuffixes.size(), kLetters * kLetters - 1);
    return {static_cast<char>('a' + pair / kLetters), static_cast<char>('a' + pair % kLetters)};
}

int DigitsOf(int group) {
    return group >= 100 ? 3 : group >= 10 ? 2 : 1;
}

int DigitCount(const PlinkNumber& number) {
    return DigitsOf(number.GetGroups()[0]) + kGroupDigits * (number.GetNumberCount() - 1) + number.GetExponent();
}

// The first three digits of a number that has two groups or more.
int LeadingDigits(const PlinkNumber& number) {
    int digits = number.GetGroups()[0] * DigitColumns::kBase + number.GetGroups()[1];
    while (digits >= DigitColumns::kBase)
        digits /= 10;
    return digits;
}

struct Scientific {
    float mantissa;
    int power;
};

Scientific ToScientific(const PlinkNumber& number) {
    if (number.GetNumberCount() < 2)
        return {static_cast<float>(number.GetGroups()[0]), 0};
    return {static_cast<float>(LeadingDigits(number)) / 100.0f, DigitCount(number) - 1};
}

} // namespace

std::string PlinkNumber::GetValueString() const {
    std::string text = std::to_string(m_Number[0]);
    for (const int group : GetGroups().subspan(1))
        text += fmt::format(".{:03}", group);
    return text;
}

std::string PlinkNumber::GetExponentString() const {
    return std::to_string(m_Exponent);
}

std::string PlinkNumber::GetBigNumberFormat() const {
    if (m_Count == 1)
        return std::to_string(m_Number[0]);
    // Moves the digits into their proper groups when a stored exponent is not a multiple of three.
    const PlinkNumber shown = m_Exponent > 0 ? DigitColumns(*this).ToNumber() : *this;
    return fmt::format("{}.{:03}{}", shown.m_Number[0], shown.m_Number[1],
                       Suffix(shown.m_Count + shown.m_Exponent / kGroupDigits));
}

std::string PlinkNumber::GetScientificNumberFormat() const {
    if (m_Count == 1)
        return std::to_string(m_Number[0]);
    const int digits = LeadingDigits(*this);
    return fmt::format("{}.{:02}e{}", digits / 100, std::abs(digits % 100), DigitCount(*this) - 1);
}

float PlinkNumber::GetProgressRatio(const PlinkNumber& progressTarget) const {
    if (*this >= progressTarget)
        return 1.0f;
    if (DigitCount(progressTarget) - DigitCount(*this) > kMaxDigitsBehind)
        return 0.0f;
    const Scientific own = ToScientific(*this);
    const Scientific target = ToScientific(progressTarget);
    const float ratio =
        own.mantissa / (target.mantissa * std::pow(10.0f, static_cast<float>(target.power - own.power)));
    return std::isnan(ratio) ? 0.0f : Clamp01(ratio);
}

} // namespace plink
