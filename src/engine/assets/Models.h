#pragma once

#include "engine/render/Model.h"

namespace plink {

class MeshRenderer;
class SceneObject;

// The shipped models, built from their recipes on first use and cached. See assets/models/README.md.
class Models {
public:
    // "troops/cart" is assets/models/troops/cart.model. Null, without an error, if there is no such recipe; null, with
    // one error that names the file and line, if it is malformed.
    static ModelRef Find(std::string_view name, const ModelVariant& variant = {});
    // Builds nothing.
    static bool Exists(std::string_view name);
    // The names that begin with the prefix, in alphabetical order.
    static std::vector<std::string> List(std::string_view prefix = {});
    // How many models, each in each of its variants, have been built so far.
    static std::size_t BuiltCount();

    // Gives the object a MeshRenderer that shows the model, with the joints and the shadow as objects below it.
    static MeshRenderer& AddTo(SceneObject& object, std::string_view name, const ModelVariant& variant = {});
};

} // namespace plink
