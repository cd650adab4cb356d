/*
 * Answers lookups, loads and releases for a list of asset references, addressed by position. Each
 * position passes through At, which rejects one outside the list. A load has two stages: the
 * reference's asset holds the operation, then CustomizationLoadResult::Create or GetTypedAsset
 * records what it gave, and later calls answer from that record. ReleaseAsset undoes both. Load
 * callbacks find the object through weak_from_this, so an instance has to be owned by a shared_ptr
 * for them to be answered.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "avatar/catalogue/AssetLoads.h"
#include "avatar/catalogue/ICustoAssetsSubDatabase.h"
#include "avatar/catalogue/ICustoWearers.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

/// A list of references to the assets of one kind, in display order, with the id that saved looks fall back on.
/// Each reference loads its data asset on demand and keeps it until it is released; an asset that an avatar of the
/// avatar manager wears is not released. A failed load stays started, so it keeps answering `Failed`. The content
/// never changes at run time. Main thread only.
template <class TAsset>
class CustomizationAssetsSubDatabase : public ICustoAssetsSubDatabase,
                                       public std::enable_shared_from_this<CustomizationAssetsSubDatabase<TAsset>> {
public:
    using Variable = typename TAsset::Variable;

    static void Describe(Engine::TypeBuilder<CustomizationAssetsSubDatabase>& type) {
        type.Field("references", &CustomizationAssetsSubDatabase::references);
        type.Field("defaultID", &CustomizationAssetsSubDatabase::defaultID);
    }

    int Count() const override { return static_cast<int>(references.size()); }
    Engine::Ref<Engine::DataAsset> DatabaseVariable() const override {
        // The raw pointer is used only while the data asset's lifetime says it is alive; once that
        // is gone the answer is null instead of a dangling pointer.
        const std::shared_ptr<Engine::Lifetime> lifetime = m_DatabaseVariableLifetime.lock();
        return lifetime && lifetime->alive ? m_DatabaseVariable : nullptr;
    }
    void SetDatabaseVariable(Engine::Ref<Engine::DataAsset> variable) override {
        m_DatabaseVariable = variable.Get();
        // Cleared first, so that setting null also drops the lifetime of the previous variable.
        m_DatabaseVariableLifetime.reset();
        if (m_DatabaseVariable != nullptr) {
            m_DatabaseVariableLifetime = m_DatabaseVariable->GetLifetime();
        }
    }

    std::int32_t GetCustoID(int index) const override { return At(index).CustoID; }

    std::vector<std::int32_t> GetCustoIDs() const override {
        std::vector<std::int32_t> ids;
        for (const CustomizationReference& reference : references) {
            ids.push_back(reference.CustoID);
        }
        return ids;
    }

    std::optional<std::vector<std::int32_t>> GetSubCustoIDs(int index) const override { return At(index).SubCustoIDs; }

    std::int32_t GetDefaultID() const override { return defaultID; }

    // Linear search. With the ids 5, 9, 9, asking for 9 gives 1 and asking for 4 gives -1; At
    // throws for -1, so test the result before using it as a position.
    int GetIndex(std::int32_t id) const override {
        const auto found = std::find_if(references.begin(), references.end(),
                                        [id](const CustomizationReference& each) { return each.CustoID == id; });
        return found == references.end() ? -1 : static_cast<int>(found - references.begin());
    }

    bool IsEmpty(int index) const override { return At(index).IsEmpty; }

    bool HasEmptyAsset(int& firstIndex) const override {
        return FindFirst(firstIndex, [](const CustomizationReference& each) { return each.IsEmpty; });
    }

    // An entry counts when its own id is new or when one of its sub-ids is.
    bool HasNew() const override {
        return std::any_of(references.begin(), references.end(), [](const CustomizationReference& each) {
            return CustomizationAsset::IsNew(each.CustoID) || AnySubIdIsNew(each);
        });
    }

    bool HasNewSubCusto(int index) const override { return AnySubIdIsNew(At(index)); }

    bool HasValidAndUnlocked(int& firstIndex) const override {
        return FindFirst(firstIndex, [](const CustomizationReference& each) {
            return CustomizationAsset::IsValidAndUnlocked(each.CustoID);
        });
    }

    void LoadAsset(int index, CustomizationLoadEvent callback) override {
        CustomizationReference& reference = At(index);
        if (reference.IsLoaded()) {
            Answer(callback, CustomizationLoadResult::CreateLoaded(reference));
            return;
        }
        // A started load gets no second callback: the caller hears its current state once. Create
        // also records the result here, which matters for a load that was started without a
        // callback and has since finished.
        if (const auto started = reference.asset.Operation()) {
            Answer(callback, CustomizationLoadResult::Create<Variable>(reference, *started));
            return;
        }
        const auto load = reference.asset.template LoadAsync<Variable>();
        // Without a callback the load still runs, but nothing is recorded when it completes; the
        // reference becomes loaded at the next call that asks for it.
        if (!callback) {
            return;
        }
        // The content may be unloaded before the load ends; then nobody is told. The load is held weakly, so that
        // one that never completes does not keep itself alive through its own callback.
        const std::weak_ptr<Engine::AssetOperation> weakLoad = load;
        load->OnCompleted(nullptr, [self = this->weak_from_this(), index, weakLoad, callback] {
            const auto database = self.lock();
            const auto completed = weakLoad.lock();
            if (database && completed) {
                // The reference is looked up again by position, so the callback holds no reference
                // into the vector while it waits.
                callback(CustomizationLoadResult::Create<Variable>(database->At(index), *completed));
            }
        });
    }

    Engine::Routine LoadAsset(int index, std::shared_ptr<CustomizationLoadResultReference> holder) override {
        CustomizationReference& reference = At(index);
        if (reference.IsLoaded()) {
            holder->Result = CustomizationLoadResult::CreateLoaded(reference);
            co_return;
        }
        // Only a load that this routine starts is awaited. One that was already started is read as
        // it stands, so the holder may receive `Loading`.
        std::shared_ptr<Engine::AssetOperation> load = reference.asset.Operation();
        if (!load) {
            load = reference.asset.template LoadAsync<Variable>();
            co_await load;
        }
        holder->Result = CustomizationLoadResult::Create<Variable>(At(index), *load);
    }

    // The callback runs once per reference, possibly inside this loop for those already loaded or
    // started. An empty list never calls it.
    void LoadAssets(const CustomizationLoadEvent& callback) override {
        for (int index = 0; index < Count(); ++index) {
            LoadAsset(index, callback);
        }
    }

    std::shared_ptr<CustomizationAsset> GetAsset(int index) override { return GetTypedAsset(index); }

    /// The asset as its own class.
    std::shared_ptr<TAsset> GetTypedAsset(int index) {
        CustomizationReference& reference = At(index);
        if (!reference.IsLoaded()) {
            // A missing data asset is recorded as null, which leaves the reference not loaded, so
            // a later call tries again.
            const Engine::Ref<Variable> variable = AssetLoads::GetAsset<Variable>(reference.asset);
            reference.Record(variable, variable ? variable->Value() : nullptr);
        }
        // The cast is unchecked. It relies on this class recording only values read through
        // `Variable`, the variable type that TAsset names. A null value stays null.
        return std::static_pointer_cast<TAsset>(reference.LoadedValue());
    }

    // Assets that are not available are skipped, so positions here need not match reference
    // indexes: if only index 1 of three is missing, the asset of index 2 comes second.
    // GetDataAssets keeps the nulls and therefore the positions.
    std::vector<std::shared_ptr<CustomizationAsset>> GetAssets() override {
        std::vector<std::shared_ptr<CustomizationAsset>> assets;
        for (int index = 0; index < Count(); ++index) {
            if (std::shared_ptr<CustomizationAsset> asset = GetAsset(index)) {
                assets.push_back(std::move(asset));
            }
        }
        return assets;
    }

    bool ReleaseAsset(int index, bool releaseEquipped) override {
        CustomizationReference& reference = At(index);
        if (!reference.IsLoaded()) {
            return false;
        }
        const std::shared_ptr<ICustoWearers> wearers = ICustoWearers::Instance();
        // With no avatar manager registered, nothing counts as worn and the release goes ahead.
        if (!releaseEquipped && wearers && wearers->IsCustoIDEquipped(reference.CustoID)) {
            return false;
        }
        // A recorded asset with no load operation behind it stays recorded and reports false.
        if (!reference.asset.Operation()) {
            return false;
        }
        reference.Release();
        return true;
    }

    void ReleaseAssets(bool releaseEquipped) override {
        for (int index = 0; index < Count(); ++index) {
            ReleaseAsset(index, releaseEquipped);
        }
    }

    bool IsAssetLoaded(int index) const override { return At(index).IsLoaded(); }
    bool HasDefaultCusto() const override { return true; }

    // Does not record the result, so IsAssetLoaded answers as before and GetTypedAsset still has
    // to record the asset itself.
    Engine::Ref<Engine::DataAsset> GetDataAsset(int index) override {
        return AssetLoads::GetAsset<Variable>(At(index).asset);
    }

    std::vector<Engine::Ref<Engine::DataAsset>> GetDataAssets() override {
        std::vector<Engine::Ref<Engine::DataAsset>> assets;
        for (int index = 0; index < Count(); ++index) {
            assets.push_back(GetDataAsset(index));
        }
        return assets;
    }

    std::vector<CustomizationReference> references;
    std::int32_t defaultID = 0;

private:
    static bool AnySubIdIsNew(const CustomizationReference& reference) {
        // No list and an empty list both give false; the test of the optional must come before the
        // iterators are taken.
        const auto& ids = reference.SubCustoIDs;
        return ids &&
               std::any_of(ids->begin(), ids->end(), [](std::int32_t id) { return CustomizationAsset::IsNew(id); });
    }

    static void Answer(const CustomizationLoadEvent& callback, const CustomizationLoadResult& result) {
        if (callback) {
            callback(result);
        }
    }

    template <class Test>
    bool FindFirst(int& firstIndex, Test test) const {
        // The output is written on failure too, as -1, so a caller's earlier value does not
        // survive a search without a match.
        const auto found = std::find_if(references.begin(), references.end(), test);
        firstIndex = found == references.end() ? -1 : static_cast<int>(found - references.begin());
        return found != references.end();
    }

    CustomizationReference& At(int index) {
        // Shares the bounds check of the const overload. Casting the const away is allowed because
        // this overload is called on a non-const object.
        return const_cast<CustomizationReference&>(static_cast<const CustomizationAssetsSubDatabase&>(*this).At(index));
    }

    const CustomizationReference& At(int index) const {
        // Negative positions are tested while still signed; converted to size_t, -1 would become a
        // huge index.
        if (index < 0 || index >= Count()) {
            throw std::out_of_range("Index was outside the references of the sub-database");
        }
        return references[static_cast<std::size_t>(index)];
    }

    // The variable holds this sub-database; a handle back would keep both alive once the catalogue lets them go.
    Engine::DataAsset* m_DatabaseVariable = nullptr;
    std::weak_ptr<Engine::Lifetime> m_DatabaseVariableLifetime;
};

}  // namespace Quorvel
