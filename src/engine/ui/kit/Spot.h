#pragma once

#include "engine/ui/Widget.h"

namespace plink::kit {

// Where a part of the kit goes: {parent, "Name", placement} makes a new child of an object, or of a component's
// object; Spot::On(root, placement) uses an object that has no widget yet, such as the root of a template.
class Spot {
public:
    Spot(SceneObject& parent, std::string name, const Placement& placement = At::Fill())
        : m_Object(parent), m_ChildName(std::move(name)), m_Placement(placement) {}
    Spot(const Component& parent, std::string name, const Placement& placement = At::Fill())
        : Spot(parent.Owner(), std::move(name), placement) {}
    static Spot On(SceneObject& object, const Placement& placement = At::Fill()) { return {object, {}, placement}; }

    // Puts a widget of that class there.
    template <class W>
    W& Add() const {
        W& widget = (m_ChildName.empty() ? m_Object : m_Object.AddChild(m_ChildName)).template Add<W>();
        widget.Place(m_Placement);
        return widget;
    }

private:
    SceneObject& m_Object;
    std::string m_ChildName;
    Placement m_Placement;
};

} // namespace plink::kit
