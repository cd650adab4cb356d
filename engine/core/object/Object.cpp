/*
 * Creates objects, keeps them alive and ends them in two steps: ObjectStore::Destroy ends the life
 * and moves the object from `living` to `destroyed`, and the memory goes later, in FreeDestroyed
 * or DestroyAndFree. The free function Destroy merely queues in `doomed`, which DestroyPending
 * works through as entries fall due. Adopt follows construction, since it sets the type and hands
 * the store its ownership.
 */
#include "engine/core/object/Object.h"

#include <fmt/format.h>

#include <atomic>
#include <iterator>
#include <map>

#include "engine/core/log/Log.h"
#include "engine/core/object/Routine.h"
#include "engine/core/time/Time.h"

namespace Engine {
namespace {

struct Doomed {
    Ref<Object> object;
    double due;  // scaled time
};

struct StoredObjects {
    std::map<int, std::shared_ptr<Object>> living;  // by instance id
    std::vector<Doomed> doomed;
    std::vector<std::shared_ptr<Object>> destroyed;
};

/// Not process state: the reset empties it, and any state's destructor may still destroy objects.
StoredObjects& Stored() {
    static StoredObjects* const objects = std::make_unique<StoredObjects>().release();
    return *objects;
}

std::atomic<int> s_LastInstanceId{0};

}  // namespace

void ThrowNullReference(const std::type_info& pointerType, bool destroyed) {
    std::string name = Types::DottedName(pointerType);
    name.pop_back();
    throw NullReferenceError(fmt::format("The {} {}", name, destroyed ? "has been destroyed" : "is missing"));
}

Object::Object() : m_InstanceId(++s_LastInstanceId) {}

const TypeInfo& Object::GetType() const {
    return m_Type != nullptr ? *m_Type : TypeOf<Object>();
}

void ObjectStore::Adopt(std::shared_ptr<Object> object, const TypeInfo& type) {
    object->m_Type = &type;
    const int id = object->m_InstanceId;
    Stored().living.emplace(id, std::move(object));
}

void ObjectStore::Destroy(Object& object) {
    // TearDown may lead back here for the same object; the flag makes that call do nothing.
    if (object.m_BeingDestroyed) {
        return;
    }
    object.m_BeingDestroyed = true;
    // TearDown comes before EndLife so that handles to the object still work in it, and before
    // StopAll so that routines it starts for the object are stopped too.
    Log::Guarded([&object] { object.TearDown(); }, &object);
    Routines::StopAll(&object);
    object.EndLife();
    if (auto entry = Stored().living.extract(object.m_InstanceId)) {
        Stored().destroyed.push_back(std::move(entry.mapped()));
    }
}

std::vector<Ref<Object>> ObjectStore::All() {
    std::vector<Ref<Object>> objects;
    for (const auto& [id, object] : Stored().living) {
        objects.push_back(object.get());
    }
    return objects;
}

void ObjectStore::DestroyPending() {
    std::vector<Doomed>& doomed = Stored().doomed;
    // By index: a destruction hook may doom more.
    for (size_t index = 0; index < doomed.size(); ++index) {
        if (doomed[index].due <= Time::NowPrecise()) {
            // The Ref reads as null if the object has died meanwhile, so one that was queued twice
            // is destroyed once.
            DestroyImmediate(doomed[index].object);
        }
    }
    std::erase_if(doomed, [](const Doomed& each) { return !each.object; });
}

void ObjectStore::DestroyAndFree(Object& object) {
    auto& destroyed = Stored().destroyed;
    // With 3 objects already waiting and an object that takes 2 parts along, the mark is 3, the
    // list grows to 6, and entries 3 to 5 are freed while the first 3 stay.
    const std::size_t mark = destroyed.size();
    Destroy(object);
    if (destroyed.size() < mark) {
        return;
    }
    // Moved out first: freeing them may destroy others.
    std::vector<std::shared_ptr<Object>> freed(std::make_move_iterator(destroyed.begin() + static_cast<long>(mark)),
                                               std::make_move_iterator(destroyed.end()));
    destroyed.resize(mark);
}

void ObjectStore::FreeDestroyed() {
    // Destructors may destroy more objects, which land in the emptied list and make another round.
    while (!Stored().destroyed.empty()) {
        std::vector<std::shared_ptr<Object>> batch;
        batch.swap(Stored().destroyed);
    }
}

Ref<Object> Create(const TypeInfo& type) {
    if (!type.IsObject() || type.IsAbstract()) {
        throw DataError(fmt::format("no object of the type {} can be made", type.FullName()));
    }
    const std::shared_ptr<void> instance = type.operations.make();
    Object* object = type.operations.asObject(instance.get());
    // Shares ownership with `instance`, so the object is freed the way it was made, though the
    // pointer is an Object*.
    ObjectStore::Adopt(std::shared_ptr<Object>(instance, object), type);
    return object;
}

void Destroy(Object* object, float delay) {
    if (object != nullptr) {
        Stored().doomed.push_back({object, delay > 0.0f ? Time::NowPrecise() + delay : 0.0});
    }
}

void DestroyImmediate(Object* object) {
    if (object != nullptr) {
        ObjectStore::Destroy(*object);
    }
}

}  // namespace Engine
