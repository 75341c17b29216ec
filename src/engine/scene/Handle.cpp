/*
 * Gives each object a shared flag that outlives it and tells handles of its end.
 */
#include "engine/scene/Handle.h"

#include "engine/core/Log.h"

namespace plink {

Object::Object() : m_Alive(std::make_shared<bool>(true)) {}

Object::~Object() {
    Expire();
}

void detail::FailOnAbsentHandle() {
    Log::Fatal("[Handle] Used a handle whose target is absent");
}

} // namespace plink
