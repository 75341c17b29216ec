#pragma once

#include <string_view>

namespace plink {

// The arithmetic of recipes: numbers, + - * / %, brackets, and sin() and cos() of degrees, all without blanks.
class Expression {
public:
    // Whether the word begins as an expression does.
    static bool LooksLikeOne(std::string_view word);
    // Both throw RecipeError.
    static float Evaluate(std::string_view text);
    // Two expressions joined by one of < <= = != >= >.
    static bool Compare(std::string_view text);

private:
    explicit Expression(std::string_view text) : m_Whole(text), m_Rest(text) {}

    float Sum();
    float Product();
    float Factor();
    float Bracketed();
    bool Take(std::string_view token);
    void Require(bool condition) const;

    std::string_view m_Whole, m_Rest;
};

} // namespace plink
