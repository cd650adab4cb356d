/*
 * Keeps one table of creator functions and one of shared instances, both keyed by type, and makes
 * an instance when it is first asked for. DeclareBuiltIn fills a fixed array, which the first
 * GetInstanceTable copies into the creator table. A lookup then returns the stored object, or runs
 * the creator, stores the result and initialises it. PushCreatorTable adds or replaces creators at
 * run time.
 */
#include "framework/managers/SingletonConstructor.h"

#include <fmt/format.h>

#include <array>
#include <typeindex>
#include <unordered_map>

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "framework/data/TypeNames.h"
#include "framework/log/QBLog.h"

namespace ZADidaz {
namespace {

struct BuiltInCreator {
    const std::type_info* Type = nullptr;
    std::shared_ptr<QBObject> (*Create)() = nullptr;
};

// Being constinit, the array is ready before any dynamic initialiser runs, so a declaration made
// during static initialisation is kept.
constinit std::array<BuiltInCreator, static_cast<size_t>(EBuiltInManager::Count)> s_BuiltInCreators;

struct SingletonTables {
    std::unordered_map<std::type_index, SingletonConstructor::Construct> Creators;
    std::unordered_map<std::type_index, std::shared_ptr<QBObject>> Instances;
    bool Initialized = false;
    bool Log = false;
};

SingletonTables& Tables() {
    return Engine::ProcessState<SingletonTables>();
}

void LogTableChange(std::string_view logType, const std::type_info& type, std::string_view change) {
    if (Tables().Log) {
        QBLog::Log(logType, fmt::format("SingletonConstructor : '{}' {}.", FullTypeNameOf(type), change));
    }
}

}  // namespace

// A declaration made after the tables are filled has no effect until InitializeTables runs again.
void SingletonConstructor::DeclareBuiltIn(EBuiltInManager place, const std::type_info& type, CreateFunction creator) {
    s_BuiltInCreators.at(static_cast<size_t>(place)) = {&type, creator};
}

void SingletonConstructor::InitializeTables() {
    for (const BuiltInCreator& creator : s_BuiltInCreators) {
        if (creator.Type) {
            PushCreatorTable(*creator.Type, creator.Create);
        }
    }
    Tables().Initialized = true;
}

// The last push wins, but an instance already made by the old creator stays in use until it is
// killed.
void SingletonConstructor::PushCreatorTable(const std::type_info& type, Construct creator) {
    const bool added = Tables().Creators.insert_or_assign(type, std::move(creator)).second;
    LogTableChange("Info", type, added ? "constructor added" : "constructor updated");
}

void SingletonConstructor::AdoptUnlistedCreator(const std::type_info& type, CreateFunction creator) {
    QBLog::Log("Warning", TypeNameOf(type) +
                              ".CreateInstance() was called without being defined in SingletonCreator tables. This "
                              "function is not meant to be used directly!");
    PushCreatorTable(type, creator);
}

std::shared_ptr<QBObject> SingletonConstructor::GetInstanceTable(const std::type_info& type) {
    SingletonTables& tables = Tables();
    if (!tables.Initialized) {
        InitializeTables();
    }
    if (const auto stored = tables.Instances.find(type); stored != tables.Instances.end()) {
        return stored->second;
    }
    if (!ContainsConstructor(type)) {
        QBLog::Log("Error", "Contructor of type '" + FullTypeNameOf(type) +
                                "' has not been defined into SingletonConstructor tables. You may need to use "
                                "function PushCreatorTable().");
        QBLog::Log("Error", Engine::Log::StackTrace());
        return nullptr;
    }
    // A copy, so that the running function survives if the creator pushes a new one for this type.
    const Construct creator = tables.Creators.at(type);
    std::shared_ptr<QBObject> instance = creator();
    if (instance) {
        // Stored before Initialize, so an Initialize that asks for its own type, even by way of
        // another singleton, gets this object and not a second one. A null result is not stored,
        // and the next call tries again.
        tables.Instances[type] = instance;
        LogTableChange("Infos", type, "instance created");
        instance->Initialize();
    }
    return instance;
}

// Drops only the table's share: the object lives on while others hold it, the creator stays, and
// the next request makes a new one.
void SingletonConstructor::KillInstanceTable(const std::type_info& type) {
    Tables().Instances.erase(type);
}

bool SingletonConstructor::ContainsInstance(const std::type_info& type) {
    return Tables().Instances.contains(type);
}

bool SingletonConstructor::ContainsConstructor(const std::type_info& type) {
    return Tables().Creators.contains(type);
}

void SingletonConstructor::EnableLog(bool log) {
    Tables().Log = log;
}

}  // namespace ZADidaz
