/*
 * Changes a list of handlers that raises may be walking. Each change gets its list from Editable,
 * which first replaces a shared one with a copy.
 */
#include "engine/scene/Callback.h"

#include <algorithm>

namespace plink {

void HandlerList::RemoveAll(const Object* target) {
    std::erase_if(Editable(), [target](const Handler& handler) { return handler.identity.HasTarget(*target); });
}

void HandlerList::Append(Handler handler) {
    Editable().push_back(std::move(handler));
}

void HandlerList::RemoveLast(const CallbackIdentity& identity) {
    Handlers& handlers = Editable();
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(),
                                   [&](const Handler& handler) { return handler.identity.IsSameMethod(identity); });
    // The base of a reverse iterator lies one past its element, so the next one's base is the
    // match itself.
    if (last != handlers.rend())
        handlers.erase(std::next(last).base());
}

HandlerList::Handlers& HandlerList::Editable() {
    if (!m_Handlers)
        m_Handlers = std::make_shared<Handlers>();
    else if (m_Handlers.use_count() > 1)
        m_Handlers = std::make_shared<Handlers>(*m_Handlers);
    // Swept only after the copy, so a running raise's list keeps its elements.
    std::erase_if(*m_Handlers, [](const Handler& handler) { return !handler.identity.IsAlive(); });
    return *m_Handlers;
}

} // namespace plink
