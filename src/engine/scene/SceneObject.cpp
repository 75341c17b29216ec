/*
 * Keeps a tree of objects in which state flows downward. Changes to activity, construction, doom
 * or parent go through InheritAndNotify, which first updates the subtree and then lets the
 * affected components start or stop. Place is stored relative to the parent; the world matrix is a
 * cache that setters mark stale and WorldMatrix rebuilds on demand. Destroy only marks and queues
 * an object, and SceneGraph frees it later.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/SceneGraph.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace plink {

namespace {

// Division that leaves a component alone where the divisor is zero.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
    // For example, (6, 4, 5) by (2, 0, 1) gives (3, 4, 5).
    for (int axis = 0; axis < 3; ++axis)
        if (scale[axis] != 0.0f)
            value[axis] /= scale[axis];
    return value;
}

} // namespace

SceneObject::SceneObject(std::string name, Scene* scene) : m_Name(std::move(name)), m_Scene(scene) {}

SceneObject::~SceneObject() {
    Expire();
    // Children go before the object's own components, last one first. Each is off the list before
    // it is deleted, so its destructor finds no half-destroyed entry there.
    while (!m_Children.empty()) {
        const std::unique_ptr<SceneObject> child(m_Children.back());
        m_Children.pop_back();
    }
    while (!m_Components.empty()) {
        const std::unique_ptr<Component> component = std::move(m_Components.back());
        m_Components.pop_back();
    }
}

std::string SceneObject::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) == active)
        return;
    InvalidateLayout();
    InheritAndNotify();
}

bool SceneObject::IsLive() const {
    return !m_Scene->beingReplaced && !m_Scene->covered;
}

void SceneObject::Destroy() {
    // A scene's root has no parent and cannot be destroyed this way. The flag keeps an object from
    // being queued twice.
    if (!m_Parent || std::exchange(m_DestroyedItself, true))
        return;
    Local<SceneGraph>().DestroyLater(*this);
    InvalidateLayout();
    InheritAndNotify();
}

void SceneObject::DestroyChildren() {
    // Destroy leaves the child in m_Children, so this walk is not disturbed.
    for (SceneObject* child : m_Children)
        child->Destroy();
}

void SceneObject::MakePersistent() {
    SetParent(&Local<SceneDirector>().PersistentRoot(), true);
}

void SceneObject::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
    Component& added = *m_Components.emplace_back(std::move(component));
    // Owner, hooks and serial must be set before UpdateRunning, which may run the first hooks at
    // once. The reference is to the component, not to its slot, so it stays valid if those hooks
    // add more.
    added.m_Owner = this;
    added.m_Hooks = hooks;
    added.m_Serial = Local<SceneGraph>().NextSerial();
    added.UpdateRunning();
}

SceneObject& SceneObject::AddChild(std::string name) {
    SceneObject& child = *m_Children.emplace_back(new SceneObject(std::move(name), m_Scene));
    child.m_Parent = this;
    // Without this, a child of a hidden or doomed object would keep the defaults and count as
    // active.
    child.InheritAndNotify();
    return child;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlace) {
    if (!parent)
        parent = m_Scene->root.get();
    if (!m_Parent || parent->IsWithin(*this)) {
        Log::Error("[SceneObject] Cannot move " + Path() + " below " + parent->Path());
        return;
    }
    // Read while the old parent still applies, as are the rotation and scale below.
    const Vec3 worldPosition = Position();
    if (keepWorldPlace) {
        m_Rotation = glm::conjugate(parent->Rotation()) * Rotation();
        m_Scale = Unscaled(WorldScale(), parent->WorldScale());
    }
    // Must come before m_Parent changes, since it removes the object from the list of the current
    // parent.
    DetachFromParent();
    m_Parent = parent;
    parent->m_Children.push_back(this);
    if (m_Widget)
        m_Widget->HandleNewParent();
    if (keepWorldPlace)
        m_Position = parent->ToLocalPoint(worldPosition);
    // Comes before the hooks of InheritAndNotify, which may ask for the new world place.
    MarkWorldStale();
    InheritAndNotify();
}

SceneObject* SceneObject::Find(std::string_view path) const {
    // For "Body/Head", name is "Body" and the search goes on in that child with "Head". Only the
    // first child called "Body" is tried.
    const std::string_view name = path.substr(0, path.find('/'));
    for (SceneObject* child : m_Children)
        if (child->m_Name == name)
            return name.size() == path.size() ? child : child->Find(path.substr(name.size() + 1));
    return nullptr;
}

SceneObject* SceneObject::FindBelow(std::string_view name) const {
    for (SceneObject* child : m_Children)
        if (SceneObject* found = child->m_Name == name ? child : child->FindBelow(name))
            return found;
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    return m_Parent ? int(std::ranges::find(m_Parent->m_Children, this) - m_Parent->m_Children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!m_Parent)
        return;
    // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C. An
    // index of 3 is clamped to 2, the end.
    DetachFromParent();
    auto& siblings = m_Parent->m_Children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

void SceneObject::SetAsLastSibling() {
    if (m_Parent)
        SetSiblingIndex(m_Parent->ChildCount());
}

void SceneObject::DetachFromParent() {
    InvalidateLayout();
    std::erase(m_Parent->m_Children, this);
}

void SceneObject::InvalidateLayout() {
    if (m_Widget)
        m_Widget->Invalidate();
}

// Takes over from the parent all that an object inherits, and lists the components whose running may change by it.
void SceneObject::Inherit(std::vector<Component*>& affected) {
    const bool wasActive = m_Active;
    const bool wasUnderConstruction = m_UnderConstruction;
    const bool wasDoomed = m_DestroyRequested;
    const Scene* oldScene = m_Scene;
    m_Active = m_ActiveSelf && (!m_Parent || m_Parent->m_Active);
    m_UnderConstruction = m_BeingBuilt || (m_Parent && m_Parent->m_UnderConstruction);
    m_DestroyRequested = m_DestroyedItself || (m_Parent && m_Parent->m_DestroyRequested);
    if (m_Parent)
        m_Scene = m_Parent->m_Scene;

    // Being doomed does not list the components, but being moved out from under a doomed parent
    // does.
    if (m_Active != wasActive || m_UnderConstruction != wasUnderConstruction || (wasDoomed && !m_DestroyRequested)) {
        for (const auto& component : m_Components) {
            if (wasActive && !m_Active)
                component->StopAllRoutines();
            affected.push_back(component.get());
        }
    } else if (m_DestroyRequested == wasDoomed && m_Scene == oldScene) {
        // Nothing that children inherit has changed, so the subtree is left alone.
        return;
    }
    for (SceneObject* child : m_Children)
        child->Inherit(affected);
}

void SceneObject::InheritAndNotify() {
    // The whole subtree is up to date before the first hook runs, since hooks may show, hide and move objects in it.
    // They may do so at any depth of calls, so each call works on its own stretch of the shared list.
    struct Affected {
        std::vector<Component*> components;
    };
    std::vector<Component*>& affected = Local<Affected>().components;
    // If a hook of a call with five entries hides another object, the nested call starts at 5 and
    // cuts the list back to 5 when done. Indices are used because the vector may move.
    const std::size_t first = affected.size();
    Inherit(affected);
    for (std::size_t i = first; i < affected.size(); ++i)
        affected[i]->UpdateRunning();
    affected.resize(first);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    m_Position = position;
    MarkWorldStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    m_Rotation = rotation;
    MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    m_Scale = scale;
    MarkWorldStale();
}

Quat SceneObject::Rotation() const {
    return m_Parent ? m_Parent->Rotation() * m_Rotation : m_Rotation;
}

// Multiplies axis by axis and ignores rotation, so it is not exact below a turned parent with
// uneven scale.
Vec3 SceneObject::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * m_Scale : m_Scale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(m_Parent ? m_Parent->ToLocalPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // Normalizing keeps the quaternion at unit length, where its conjugate is its inverse.
    SetLocalRotation(glm::normalize(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation));
}

void SceneObject::LookAt(Vec3 target, Vec3 up) {
    if (const Vec3 direction = Normalized(target - Position()); direction != Vec3(0.0f))
        SetRotation(LookRotation(direction, up));
}

Vec3 SceneObject::ToLocalPoint(Vec3 worldPoint) const {
    const Vec3 inParent = m_Parent ? m_Parent->ToLocalPoint(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in that order, the reverse of UpdateWorldMatrix. With
    // position 1 and scale 2 on an axis, 7 becomes 3.
    return Unscaled(glm::conjugate(m_Rotation) * (inParent - m_Position), m_Scale);
}

// Everything below a stale object is stale too, so the walk can stop at the first one.
void SceneObject::MarkWorldStale() {
    // This holds because UpdateWorldMatrix refreshes the parents first, so an up-to-date object
    // never has a stale one above it.
    if (std::exchange(m_WorldStale, true))
        return;
    for (SceneObject* child : m_Children)
        child->MarkWorldStale();
}

void SceneObject::UpdateWorldMatrix() const {
    // The columns are the turned axes times their scale, then the position, so a point is scaled,
    // rotated and moved in that order.
    const glm::mat3 axes = glm::mat3_cast(m_Rotation);
    const Mat4 local(Vec4(axes[0] * m_Scale.x, 0.0f), Vec4(axes[1] * m_Scale.y, 0.0f), Vec4(axes[2] * m_Scale.z, 0.0f),
                     Vec4(m_Position, 1.0f));
    m_World = m_Parent ? m_Parent->WorldMatrix() * local : local;
    m_WorldStale = false;
}

} // namespace plink
