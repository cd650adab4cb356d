#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/TypeOf.h"

namespace Engine {

/// Base of scene objects, components and assets. The engine owns them all: make one with `Create`, `AddComponent`
/// or `Instantiate`, hold it through `Ref`, end it with `Destroy`. A destroyed object's memory stays until the end
/// of the frame, so an object may destroy itself anywhere. Main thread only.
class Object : public Owner {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const { return m_Name; }
    virtual void SetName(std::string name) { m_Name = std::move(name); }

    Edition GetEdition() const { return m_Edition; }
    int InstanceId() const { return m_InstanceId; }

    /// The most derived class. Not known yet inside a constructor.
    const TypeInfo& GetType() const;

protected:
    /// Runs once, when the object is destroyed; handles to it still work.
    virtual void TearDown() {}

    bool IsBeingDestroyed() const { return m_BeingDestroyed; }

private:
    friend class ObjectStore;

    std::string m_Name;
    const TypeInfo* m_Type = nullptr;
    Edition m_Edition = CreationEdition();
    int m_InstanceId;
    bool m_BeingDestroyed = false;
};

/// Owns every living object.
class ObjectStore {
public:
    static void Adopt(std::shared_ptr<Object> object, const TypeInfo& type);
    static void Destroy(Object& object);

    /// Every living object, oldest first.
    static std::vector<Ref<Object>> All();

    /// Carries out the destructions that are due and frees the memory of the destroyed. The frame loop calls it.
    static void DestroyPending();
    static void FreeDestroyed();
    /// Destroys the object and frees it at once with all that its destruction destroyed (a template's parts), so
    /// that their handles to other objects are let go now. Only for an object that nothing points at any more.
    static void DestroyAndFree(Object& object);
};

/// Makes an asset or another free-standing object. It lives until it is destroyed.
template <class T, class... Args>
Ref<T> Create(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    ObjectStore::Adopt(object, TypeOf<T>());
    return object.get();
}

/// Throws when the type is abstract or no object type.
Ref<Object> Create(const TypeInfo& type);

/// Destroys after this frame's updates, or `delay` scaled seconds later. Null is ignored.
void Destroy(Object* object, float delay = 0.0f);
void DestroyImmediate(Object* object);

}  // namespace Engine
