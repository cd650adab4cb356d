#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

#include "framework/object/QBObject.h"

namespace ZADidaz {

/// The framework's own managers, in the order in which their creators are registered.
enum class EBuiltInManager {
    AssetManager,
    ControllerManager,
    Uninput,
    SoundManager,
    MusicManager,
    ContextManager,
    CheatActivator,
    Count,
};

/// The process's tables of plain singletons: how each type is made, and the instances made so far. Main thread only.
class SingletonConstructor {
public:
    /// Makes the instance but does not initialise it.
    using Construct = std::function<std::shared_ptr<QBObject>()>;

    /// Registers the built-in creators. The first request does it.
    static void InitializeTables();
    /// Replaces an earlier creator.
    static void PushCreatorTable(const std::type_info& type, Construct creator);

    /// Makes and initialises the instance on first request. Without a creator that is logged, and gives null.
    static std::shared_ptr<QBObject> GetInstanceTable(const std::type_info& type);
    /// Only forgets the instance: it is not shut down.
    static void KillInstanceTable(const std::type_info& type);
    static bool ContainsInstance(const std::type_info& type);
    static bool ContainsConstructor(const std::type_info& type);
    static void EnableLog(bool log);

private:
    template <class T>
    friend struct BuiltInManager;
    template <class T>
    friend class Singleton;

    using CreateFunction = std::shared_ptr<QBObject> (*)();

    static void DeclareBuiltIn(EBuiltInManager place, const std::type_info& type, CreateFunction creator);
    static void AdoptUnlistedCreator(const std::type_info& type, CreateFunction creator);
};

/// A constant of this type, beside the manager's code, gives it its place among the built-in creators.
template <class T>
struct BuiltInManager {
    explicit BuiltInManager(EBuiltInManager place) {
        SingletonConstructor::DeclareBuiltIn(place, typeid(T), &T::CreateInstance);
    }
};

}  // namespace ZADidaz
