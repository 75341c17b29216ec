#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plink {

class Widget;
struct Scene;

// A named node of a scene's tree, with a place in space and a list of components. Objects are made by AddChild, by
// Instantiate (Templates.h) or by a scene's steps (Scenes.h), and are owned by their parent.
class SceneObject : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // The names from the scene's root down, joined by "/".
    std::string Path() const;

    // Hiding an object disables the components on and below it at once.
    void SetActive(bool active);
    bool IsActiveSelf() const { return m_ActiveSelf; }
    // Active, with every object above it active too.
    bool IsActive() const { return m_Active; }
    // False while its scene is being replaced or the game is covered: it then gets no frames and no input.
    bool IsLive() const;

    // Destroys it and everything below it at the end of the frame. Until then it can be called, but gets no frames.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyRequested() const { return m_DestroyRequested; }
    // Moves it out of its scene, so that it survives scene loads.
    void MakePersistent();

    // --- Components

    // On a finished object, runs OnCreate and OnEnable before returning. Inside a template or scene builder they wait
    // until the builder is done, so that it can set the component's fields first.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* added = new T(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<Widget, T>)
            m_Widget = added;
        Attach(std::unique_ptr<Component>(added), detail::OverriddenHooks<T>());
        return *added;
    }
    // The first component that is a T, or null. These searches are for set-up; keep a Handle for use in every frame.
    template <class T>
    T* Get() const {
        for (const auto& component : m_Components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    // Looks at this object, then depth first below it, hidden objects included.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (std::size_t i = 0; !match && i < m_Children.size(); ++i)
            match = m_Children[i]->GetInChildren<T>();
        return match;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }
    // Looks at this object, then upward.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !m_Parent ? match : m_Parent->GetInParents<T>();
    }
    std::span<const std::unique_ptr<Component>> Components() const { return m_Components; }
    // Its one widget, or null, without a search.
    Widget* GetWidget() const { return m_Widget; }

    // --- Tree

    SceneObject& AddChild(std::string name);
    // Null only for a scene's root.
    SceneObject* Parent() const { return m_Parent; }
    // Null means the root of its scene. It becomes the last child.
    void SetParent(SceneObject* parent, bool keepWorldPlace = false);
    // Holds objects whose destruction has been asked for until the frame ends. Do not add or move any while walking it.
    std::span<SceneObject* const> Children() const { return m_Children; }
    int ChildCount() const { return int(m_Children.size()); }
    SceneObject& Child(int index) const { return *m_Children.at(index); }
    // A child by name, or a deeper object by a path such as "Body/Head"; null if there is none.
    SceneObject* Find(std::string_view path) const;
    // The first object of that name anywhere below, depth first.
    SceneObject* FindBelow(std::string_view name) const;
    // True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // --- Place, relative to the parent

    const Vec3& LocalPosition() const { return m_Position; }
    const Quat& LocalRotation() const { return m_Rotation; }
    const Vec3& LocalScale() const { return m_Scale; }
    Vec3 LocalEuler() const { return ToEuler(m_Rotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // --- Place in the world

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    // Does nothing for a target at its own position.
    void LookAt(Vec3 target, Vec3 up = kUp);
    Vec3 ToWorldPoint(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1.0f)); }
    Vec3 ToLocalPoint(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const {
        if (m_WorldStale)
            UpdateWorldMatrix();
        return m_World;
    }

private:
    friend class Component;
    friend class SceneGraph;
    friend class Scheduler;
    friend class Widget;

    SceneObject(std::string name, Scene* scene);

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : m_Components)
            if (T* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
        for (const SceneObject* child : m_Children)
            child->Collect(matches);
    }

    void Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
    void DetachFromParent();
    void InvalidateLayout();
    void Inherit(std::vector<Component*>& affected);
    void InheritAndNotify();
    void MarkWorldStale();
    void UpdateWorldMatrix() const;

    std::string m_Name;
    Scene* m_Scene;
    SceneObject* m_Parent = nullptr;
    std::vector<SceneObject*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Widget* m_Widget = nullptr;
    Vec3 m_Position{0.0f};
    Quat m_Rotation = kNoRotation;
    Vec3 m_Scale{1.0f};
    mutable Mat4 m_World{1.0f};
    mutable bool m_WorldStale = true;
    bool m_ActiveSelf = true;
    bool m_Active = true;
    bool m_BeingBuilt = false;
    bool m_UnderConstruction = false;
    bool m_DestroyedItself = false;
    bool m_DestroyRequested = false;
};

} // namespace plink
