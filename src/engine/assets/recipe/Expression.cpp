/*
 * Evaluates arithmetic by recursive descent. Sum calls Product, Product calls Factor, and Factor
 * goes back to Sum for brackets, which gives the usual precedence. Each takes its characters off
 * the front of m_Rest, while m_Whole stays intact for the error message.
 */
#include "engine/assets/recipe/Expression.h"

#include "engine/assets/recipe/Recipe.h"
#include "engine/core/Math.h"

#include <fmt/format.h>

#include <charconv>

namespace plink {

// Judges by the beginning alone: "2x" passes here and fails in Evaluate.
bool Expression::LooksLikeOne(std::string_view word) {
    return word.find_first_of("0123456789.+-(") == 0 || word.starts_with("sin(") || word.starts_with("cos(");
}

float Expression::Evaluate(std::string_view text) {
    Expression expression(text);
    const float value = expression.Sum();
    // Leftover text is an error, and so is a division by zero, whose result is not finite.
    expression.Require(expression.m_Rest.empty() && std::isfinite(value));
    return value;
}

bool Expression::Compare(std::string_view text) {
    Expression expression(text);
    const float left = expression.Sum();
    // "!=" counts as less or greater, and "<=" as "<" followed by "=". So "3<=3" holds through
    // equal, and "3!=4" through less.
    const bool differs = expression.Take("!=");
    const bool less = differs || expression.Take("<");
    const bool greater = differs || expression.Take(">");
    const bool equal = expression.Take("=");
    expression.Require(less || greater || equal);
    const float right = Evaluate(expression.m_Rest);
    return (less && left < right) || (greater && left > right) || (equal && left == right);
}

// Works from left to right, so that 5-2-1 is 2.
float Expression::Sum() {
    for (float value = Product();;) {
        if (Take("+"))
            value += Product();
        else if (Take("-"))
            value -= Product();
        else
            return value;
    }
}

float Expression::Product() {
    for (float value = Factor();;) {
        if (Take("*"))
            value *= Factor();
        else if (Take("/"))
            value /= Factor();
        else if (Take("%"))
            value = std::fmod(value, Factor());
        else
            return value;
    }
}

float Expression::Factor() {
    if (Take("-"))
        return -Factor();
    // Needed because from_chars accepts a minus but no plus.
    if (Take("+"))
        return Factor();
    if (Take("("))
        return Bracketed();
    // The token includes the opening bracket, so Bracketed only has to find the closing one.
    if (Take("sin("))
        return std::sin(Bracketed() * kDegreesToRadians);
    if (Take("cos("))
        return std::cos(Bracketed() * kDegreesToRadians);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(m_Rest.data(), m_Rest.data() + m_Rest.size(), value);
    Require(error == std::errc());
    m_Rest.remove_prefix(end - m_Rest.data());
    return value;
}

float Expression::Bracketed() {
    const float value = Sum();
    Require(Take(")"));
    return value;
}

// Takes nothing when the token does not match, so callers can try one after another.
bool Expression::Take(std::string_view token) {
    const bool found = m_Rest.starts_with(token);
    m_Rest.remove_prefix(found ? token.size() : 0);
    return found;
}

void Expression::Require(bool condition) const {
    if (!condition)
        throw RecipeError(fmt::format("cannot work out \"{}\"", m_Whole));
}

} // namespace plink
