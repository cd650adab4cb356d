/*
 * Runs asset loads as operations that can be waited for and released, and gives content a path
 * field that starts them. Begin() puts each operation on a shared list and posts its work to the
 * frame queue; WaitForCompletion() does the work, whether the queue or an impatient caller gets
 * there first. Release() gives up the results and takes the operation off the list. An
 * AssetReference keeps one load operation and forgets it once it is released.
 */
#include "engine/content/AssetReference.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log/Log.h"
#include "engine/core/object/Frame.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Serializer.h"
#include "engine/scene/Instantiate.h"

namespace Engine {
namespace {

// Holds a strong handle to each operation until its release, so a caller may drop its own without
// ending the load.
struct OpenOperations {
    std::vector<std::shared_ptr<AssetOperation>> all;
};

// The work runs later than the request, perhaps under another edition, so the edition of the
// request is put back for the load. A missing asset becomes an exception, which fails the
// operation with a message.
Ref<Object> LoadOrFail(const std::string& path, const TypeInfo& type, Edition edition) {
    const EditionScope scope(edition);
    const Ref<Object> asset = Assets::LoadOrThrow(path, type);
    if (!asset) {
        throw DataError(fmt::format("there is no such {}", type.Name()));
    }
    return asset;
}

}  // namespace

std::shared_ptr<AssetOperation> AssetOperation::Begin(std::string key, Work work) {
    const auto operation = std::make_shared<AssetOperation>();
    operation->m_Key = std::move(key);
    operation->m_Work = std::move(work);
    ProcessState<OpenOperations>().all.push_back(operation);
    // The posted call keeps the operation alive. If someone waited earlier, it finds no work left
    // and changes nothing.
    Frame::Post([operation] { operation->WaitForCompletion(); });
    return operation;
}

std::shared_ptr<AssetOperation> AssetOperation::Load(std::string path, const TypeInfo& type) {
    return Begin(path,
                 [path, &type, edition = CreationEdition()] { return std::vector{LoadOrFail(path, type, edition)}; });
}

std::shared_ptr<AssetOperation> AssetOperation::LoadLabel(std::string label, const TypeInfo& type) {
    return Begin(label, [label, &type, edition = CreationEdition()] {
        const EditionScope scope(edition);
        std::vector<Ref<Object>> assets;
        for (const std::string& path : Assets::PathsWithLabel(label)) {
            // A path without an asset of this type is skipped, but one that throws fails the whole
            // label.
            if (const Ref<Object> asset = Assets::LoadOrThrow(path, type)) {
                assets.push_back(asset);
            }
        }
        if (assets.empty()) {
            throw DataError(fmt::format("no {} has that label", type.Name()));
        }
        return assets;
    });
}

std::shared_ptr<AssetOperation> AssetOperation::Instantiate(std::string path, Transform* parent) {
    // The parent is held as a Ref, not a bare pointer, since it may be destroyed before the work
    // runs.
    const auto operation = Begin(path, [path, parent = Ref<Transform>(parent), edition = CreationEdition()] {
        return std::vector{Engine::Instantiate(LoadOrFail(path, TypeOf<GameObject>(), edition), parent)};
    });
    operation->m_OwnsResult = true;
    return operation;
}

bool AssetOperation::ReleaseResult(Object* result) {
    const auto& all = ProcessState<OpenOperations>().all;
    const auto latest = std::find_if(all.rbegin(), all.rend(), [result](const auto& operation) {
        return result != nullptr && operation->Result() == result;
    });
    if (latest == all.rend()) {
        return false;
    }
    // Release() erases the list's handle, which may be the last one; this copy keeps the operation
    // alive until the call returns.
    std::shared_ptr<AssetOperation>(*latest)->Release();
    return true;
}

size_t AssetOperation::OpenCount() {
    // A copy that was destroyed some other way needs no release.
    auto& all = ProcessState<OpenOperations>().all;
    std::erase_if(all, [](const auto& each) { return each->m_OwnsResult && each->IsDone() && !each->Result(); });
    return all.size();
}

void AssetOperation::ReleaseUnreferencedLoads(Edition edition) {
    // A released load can free what held the references of others (an item's data holds its icon's), so the passes
    // go on while they release anything.
    for (bool released = true; released;) {
        // Collected first, because Release() changes the list that is being walked.
        std::vector<std::shared_ptr<AssetOperation>> unreferenced;
        for (const std::shared_ptr<AssetOperation>& operation : ProcessState<OpenOperations>().all) {
            // The list's own handle is the only one: no reference holds the load, and no frame has it still to do.
            if (operation.use_count() == 1 && !operation->m_OwnsResult && operation->m_Edition == edition) {
                unreferenced.push_back(operation);
            }
        }
        for (const std::shared_ptr<AssetOperation>& operation : unreferenced) {
            operation->Release();
        }
        released = !unreferenced.empty();
    }
}

Ref<Object> AssetOperation::WaitForCompletion() {
    // Taking the work out first means that it runs once, even if a callback waits on the same
    // operation again.
    if (const Work work = std::exchange(m_Work, nullptr)) {
        try {
            m_Results = work();
            m_Status = AssetStatus::Succeeded;
        } catch (const std::exception& exception) {
            m_Status = AssetStatus::Failed;
            Log::Error(fmt::format("Cannot load '{}': {}", m_Key, exception.what()));
        }
        // Held before the callbacks run, as one of them may release the operation and so clear its
        // results.
        const Ref<Object> result = Result();
        Complete();
        return result;
    }
    // Released before its work ran: whoever waits still gets a completion, as a failure and
    // without a result.
    if (m_Released && !IsDone()) {
        m_Status = AssetStatus::Failed;
        Complete();
    }
    return Result();
}

void AssetOperation::Release() {
    if (std::exchange(m_Released, true)) {
        return;
    }
    m_Work = nullptr;
    // Bare pointers, with the handles dropped before the loop: a handle kept here would count as a
    // holder and stop the unload.
    std::vector<Object*> results(m_Results.begin(), m_Results.end());
    m_Results.clear();
    for (Object* result : results) {
        if (m_OwnsResult) {
            Destroy(result);
        } else if (result != nullptr) {
            // The loader is done with it: a data asset or template that nothing else holds goes too.
            Assets::UnloadReleased(*result);
        }
    }
    std::erase_if(ProcessState<OpenOperations>().all, [this](const auto& each) { return each.get() == this; });
}

void AssetReference::Describe(TypeBuilder<AssetReference>& type) {
    type.Field("path", &AssetReference::m_Path);
    type.Reader([](AssetReference& reference, const Node& node, ReadContext&) {
        // A plain scalar in content is taken as the path itself; for any other node the reader
        // reports that it did not take it.
        if (node.IsScalar()) {
            reference.m_Path = node.AsText();
        }
        return node.IsScalar();
    });
}

// An operation can also be released behind the reference's back, through ReleaseResult(). It then
// counts as none, and the next LoadAsync() begins a new one.
std::shared_ptr<AssetOperation> AssetReference::Operation() const {
    return m_Operation && m_Operation->IsValid() ? m_Operation : nullptr;
}

Ref<Object> AssetReference::LoadedAsset() const {
    return Operation() ? m_Operation->Result() : nullptr;
}

std::shared_ptr<AssetOperation> AssetReference::LoadAsync(const TypeInfo& type) {
    // While an operation is held, `type` has no effect: the load keeps the type it was begun with.
    if (!Operation()) {
        m_Operation = AssetOperation::Load(m_Path, type);
    }
    return m_Operation;
}

void AssetReference::ReleaseAsset() {
    if (const std::shared_ptr<AssetOperation> operation = std::exchange(m_Operation, nullptr)) {
        operation->Release();
    }
}

// The operation is not kept in the reference, so one reference can make many copies; each stays on
// the open list until its release.
std::shared_ptr<AssetOperation> AssetReference::InstantiateAsync(Transform* parent) const {
    return AssetOperation::Instantiate(m_Path, parent);
}

void AssetReference::ReleaseInstance(GameObject* instance) const {
    // A copy that no open operation knows of is destroyed directly.
    if (!AssetOperation::ReleaseResult(instance)) {
        Destroy(instance);
    }
}

}  // namespace Engine
