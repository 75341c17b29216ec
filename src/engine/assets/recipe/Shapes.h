#pragma once

#include "engine/assets/recipe/Solid.h"

#include <string_view>

namespace plink {

struct Statement;

bool IsShape(std::string_view verb);
// The statement's shape in its own space, bent and shaded as its modifiers say. The scale at which it ends up in the
// model decides how fine it is by default. Throws RecipeError.
Solid::Surface MakeShape(const Statement& statement, float scale);

} // namespace plink
