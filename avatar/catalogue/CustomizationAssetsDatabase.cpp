/*
 * Finds avatar items by id or name and loads, lists or releases them through the sub-databases
 * that hold them. InitQv first builds the index from id to kind, sub-type and position, and the
 * by-id and by-name calls depend on it; a name is hashed to its id and then takes the same path.
 * Calls for a whole kind skip the index and pick their sub-databases through Select, though the
 * routines among them queue ids on one shared loader and wait for it. Colours, defaults and
 * incompatible pairs are read straight from the content fields, with fallbacks where content is
 * absent.
 */
#include "avatar/catalogue/CustomizationAssetsDatabase.h"

#include <array>

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/ICustoWearers.h"
#include "engine/core/reflection/TypeOf.h"
#include "game/hash/StableHashCode.h"
#include "game/screens/stack/GameManager.h"

namespace Quorvel {
namespace {

using Kind = CustomizationAsset::Type;

const Engine::Registered<CustomizationAssetsDatabase> c_CatalogueType("Quorvel.CustomizationAssetsDatabase");

// Ids that no name may hash to. 0 is also what TitleDefault answers without a title sub-database,
// and what `CustoID` holds until it is set.
constexpr std::array<std::int32_t, 3> c_Blacklist = {0, 1, -1};
const Engine::Color c_White(1.0f, 1.0f, 1.0f, 1.0f);

// Gives the sub-database behind a content reference as the interface all kinds share; null both
// when the reference is empty and when its variable holds nothing, so callers need one test. The
// pointer is borrowed and does not keep the sub-database alive: use it at once rather than store
// it.
template <class TVariable>
ICustoAssetsSubDatabase* ValueOf(const Engine::Ref<TVariable>& variable) {
    return variable ? variable->Value().get() : nullptr;
}

}  // namespace

// The index and the loader are not described because they are not content: InitIndexer rebuilds
// the one and the constructor makes the other.
void CustomizationAssetsDatabase::Describe(Engine::TypeBuilder<CustomizationAssetsDatabase>& type) {
    type.Field("BlendshapesByType", &CustomizationAssetsDatabase::BlendshapesByType);
    type.Field("AccessoriesByType", &CustomizationAssetsDatabase::AccessoriesByType);
    type.Field("Chromas", &CustomizationAssetsDatabase::Chromas);
    type.Field("Titles", &CustomizationAssetsDatabase::Titles);
    type.Field("incompatibilities", &CustomizationAssetsDatabase::incompatibilities);
}

// The loader gets the catalogue while the index is still empty, so no ids can be resolved until
// InitQv has run.
CustomizationAssetsDatabase::CustomizationAssetsDatabase()
    : m_CustomizationsLoader(std::make_unique<CustomizationsLoader>(*this)) {}

// Asks the game manager on each call and caches nothing, so a change of manager or catalogue shows
// at the next call.
Engine::Ref<CustomizationAssetsDatabase> CustomizationAssetsDatabase::GetInstance() {
    const Engine::Ref<GameManager> manager = GameManager::Instance();
    return manager ? manager->CustomizationAssetsDatabase().As<CustomizationAssetsDatabase>() : nullptr;
}

// The hasher is built on the first call and reused after that. The by-name calls find an item only
// if the id stored in its sub-database equals this hash of the name; an item whose id was set in
// another way can be reached by id alone.
std::int32_t CustomizationAssetsDatabase::GetIdForName(std::string_view name) {
    static const StableHashCode hash(c_Blacklist);
    return hash.GetStableHashCode(name);
}

void CustomizationAssetsDatabase::InitQv() {
    InitIndexer();
    if (incompatibilities) {
        incompatibilities->InitQv();
    }
}

// Starts from an empty index, so a second run leaves no ids behind from content that has gone.
// Each sub-database is handed the variable that holds it before its ids are entered. Slots without
// a sub-database are skipped.
void CustomizationAssetsDatabase::InitIndexer() {
    m_Indexer.clear();
    for (int position = 0; position < BlendshapesByType.Count(); ++position) {
        const auto& variable = BlendshapesByType.GetAtIndex(position);
        if (ICustoAssetsSubDatabase* database = ValueOf(variable)) {
            database->SetDatabaseVariable(variable);
            // The sub-type stored is the key of the slot, not its position, because GetSubDatabase
            // later looks the slot up by key. The two may differ when the keys are not numbered 0,
            // 1, 2 and so on.
            Index(*database, Kind::Blendshape, static_cast<std::int32_t>(BlendshapesByType.GetKey(position)));
        }
    }
    for (int position = 0; position < AccessoriesByType.Count(); ++position) {
        const auto& variable = AccessoriesByType.GetAtIndex(position);
        if (ICustoAssetsSubDatabase* database = ValueOf(variable)) {
            database->SetDatabaseVariable(variable);
            Index(*database, Kind::Accessory, static_cast<std::int32_t>(AccessoriesByType.GetKey(position)));
        }
    }
    if (ICustoAssetsSubDatabase* chromas = ValueOf(Chromas)) {
        chromas->SetDatabaseVariable(Chromas);
        // Chromas have a single sub-database, so -1 stands for "no sub-type"; GetSubDatabase
        // ignores it for this kind, as it does for titles.
        Index(*chromas, Kind::Chroma, -1);
    }
    if (ICustoAssetsSubDatabase* titles = ValueOf(Titles)) {
        titles->SetDatabaseVariable(Titles);
        Index(*titles, Kind::Title, -1);
    }
}

void CustomizationAssetsDatabase::Index(ICustoAssetsSubDatabase& database, Kind kind, std::int32_t subType) {
    // On an id that two assets share, the one indexed last wins.
    for (int index = 0; index < database.Count(); ++index) {
        // InitIndexer goes from blend shapes to accessories, chromas and titles, so an id shared
        // by an accessory and a title leads to the title; the accessory is then reached only
        // through calls by kind. The position is the one at the time of indexing, so the index
        // must be rebuilt if the order inside a sub-database changes.
        m_Indexer[database.GetCustoID(index)] = IndexerElement{index, kind, subType};
    }
}

// Leaves `element` untouched when the id is unknown, so callers must test the result before they
// use it.
bool CustomizationAssetsDatabase::TryGetIndexerElement(std::int32_t id, IndexerElement& element) const {
    const auto found = m_Indexer.find(id);
    if (found == m_Indexer.end()) {
        return false;
    }
    element = found->second;
    return true;
}

// Test the kind, not the sub-type, to tell an unknown id: known chromas and titles carry the
// sub-type -1 as well.
std::pair<Kind, std::int32_t> CustomizationAssetsDatabase::GetCustoTypes(std::int32_t id) const {
    IndexerElement element;
    if (!TryGetIndexerElement(id, element)) {
        return {Kind::None, -1};
    }
    return {element.CustoType, element.SubCustoType};
}

// Here -1 does not mean "every sub-type", as it does for Select, which deals with that case before
// it calls this. The kind None ends in the default branch and gives null.
ICustoAssetsSubDatabase* CustomizationAssetsDatabase::GetSubDatabase(Kind kind, std::int32_t subType) const {
    switch (kind) {
        case Kind::Blendshape:
            return ValueOf(BlendshapesByType.Get(static_cast<BlendshapeType>(subType)));
        case Kind::Accessory:
            return ValueOf(AccessoriesByType.Get(static_cast<AccessoryType>(subType)));
        case Kind::Chroma:
            return ValueOf(Chromas);
        case Kind::Title:
            return ValueOf(Titles);
        default:
            return nullptr;
    }
}

ICustoAssetsSubDatabase* CustomizationAssetsDatabase::SubDatabaseOf(const IndexerElement& element) const {
    return GetSubDatabase(element.CustoType, element.SubCustoType);
}

// An id that is in the index but whose sub-database has since gone is answered like an unknown
// one. For both, the callback runs before this call returns, so the caller must have its own state
// ready first; an empty callback is allowed there.
void CustomizationAssetsDatabase::LoadCustoByID(std::int32_t id, CustomizationLoadEvent callback) const {
    IndexerElement element;
    ICustoAssetsSubDatabase* database = TryGetIndexerElement(id, element) ? SubDatabaseOf(element) : nullptr;
    if (database == nullptr) {
        if (callback) {
            callback(CustomizationLoadResult::Invalid());
        }
        return;
    }
    database->LoadAsset(element.Index, std::move(callback));
}

void CustomizationAssetsDatabase::LoadCustoByName(std::string_view name, CustomizationLoadEvent callback) const {
    LoadCustoByID(GetIdForName(name), std::move(callback));
}

// The routine shares ownership of the holder, so the result has somewhere to go even if the caller
// drops its own pointer during the wait. Read the result only after the routine has ended.
Engine::Routine CustomizationAssetsDatabase::LoadCustoByID(
    std::int32_t id, std::shared_ptr<CustomizationLoadResultReference> holder) const {
    IndexerElement element;
    if (!TryGetIndexerElement(id, element)) {
        holder->Result = CustomizationLoadResult::Invalid();
        co_return;
    }
    co_await LoadCustoByIndexerElement(element, holder);
}

// The name is a string of its own, not a view, because a routine may run after the caller's text
// is gone; its parameters live in its own frame.
Engine::Routine CustomizationAssetsDatabase::LoadCustoByName(
    std::string name, std::shared_ptr<CustomizationLoadResultReference> holder) const {
    co_await LoadCustoByID(GetIdForName(name), holder);
}

// Takes the element by value for the same reason. An element that was never filled in has the kind
// None, finds no sub-database and gets the invalid result.
Engine::Routine CustomizationAssetsDatabase::LoadCustoByIndexerElement(
    IndexerElement element, std::shared_ptr<CustomizationLoadResultReference> holder) const {
    ICustoAssetsSubDatabase* database = SubDatabaseOf(element);
    if (database == nullptr) {
        holder->Result = CustomizationLoadResult::Invalid();
        co_return;
    }
    co_await database->LoadAsset(element.Index, holder);
}

std::shared_ptr<CustomizationAsset> CustomizationAssetsDatabase::GetCustoByID(std::int32_t id) const {
    IndexerElement element;
    ICustoAssetsSubDatabase* database = TryGetIndexerElement(id, element) ? SubDatabaseOf(element) : nullptr;
    return database ? database->GetAsset(element.Index) : nullptr;
}

std::shared_ptr<CustomizationAsset> CustomizationAssetsDatabase::GetCustoByName(std::string_view name) const {
    return GetCustoByID(GetIdForName(name));
}

Engine::Ref<Engine::DataAsset> CustomizationAssetsDatabase::GetCustoDataAssetByID(std::int32_t id) const {
    IndexerElement element;
    ICustoAssetsSubDatabase* database = TryGetIndexerElement(id, element) ? SubDatabaseOf(element) : nullptr;
    return database ? database->GetDataAsset(element.Index) : nullptr;
}

Engine::Ref<Engine::DataAsset> CustomizationAssetsDatabase::GetCustoDataAssetByName(std::string_view name) const {
    return GetCustoDataAssetByID(GetIdForName(name));
}

bool CustomizationAssetsDatabase::ReleaseCustoByID(std::int32_t id, bool releaseEquipped) {
    IndexerElement element;
    ICustoAssetsSubDatabase* database = TryGetIndexerElement(id, element) ? SubDatabaseOf(element) : nullptr;
    return database && database->ReleaseAsset(element.Index, releaseEquipped);
}

bool CustomizationAssetsDatabase::ReleaseCustoByName(std::string_view name, bool releaseEquipped) {
    return ReleaseCustoByID(GetIdForName(name), releaseEquipped);
}

// False also for an unknown id, so it does not prove that the item exists.
bool CustomizationAssetsDatabase::IsCustoEmpty(std::int32_t id) const {
    IndexerElement element;
    ICustoAssetsSubDatabase* database = TryGetIndexerElement(id, element) ? SubDatabaseOf(element) : nullptr;
    return database && database->IsEmpty(element.Index);
}

// Lists the sub-databases that a call for a kind works on, without nulls, so callers can loop
// without tests. (Accessory, -1) gives each accessory sub-database present, (Accessory, 2) at most
// the one with key 2, and (Chroma, -1) goes through GetSubDatabase to the single chroma one. The
// kind None gives an empty list, and the callers then do nothing.
std::vector<ICustoAssetsSubDatabase*> CustomizationAssetsDatabase::Select(Kind kind, std::int32_t subType) const {
    std::vector<ICustoAssetsSubDatabase*> selected;
    const auto add = [&selected](ICustoAssetsSubDatabase* database) {
        if (database != nullptr) {
            selected.push_back(database);
        }
    };
    if (kind == Kind::Blendshape && subType == -1) {
        for (int position = 0; position < BlendshapesByType.Count(); ++position) {
            add(ValueOf(BlendshapesByType.GetAtIndex(position)));
        }
    } else if (kind == Kind::Accessory && subType == -1) {
        for (int position = 0; position < AccessoriesByType.Count(); ++position) {
            add(ValueOf(AccessoriesByType.GetAtIndex(position)));
        }
    } else {
        add(GetSubDatabase(kind, subType));
    }
    return selected;
}

// Each selected sub-database gets the same callback, so it must be ready to be called more than
// once; with an empty selection it is not called at all.
void CustomizationAssetsDatabase::LoadCustosOfType(const CustomizationLoadEvent& callback, Kind kind,
                                                   std::int32_t subType) const {
    for (ICustoAssetsSubDatabase* database : Select(kind, subType)) {
        database->LoadAssets(callback);
    }
}

void CustomizationAssetsDatabase::LoadAllCustos(const CustomizationLoadEvent& callback) const {
    for (const Kind kind : {Kind::Blendshape, Kind::Accessory, Kind::Chroma, Kind::Title}) {
        LoadCustosOfType(callback, kind, -1);
    }
}

// Only queues the ids; nothing here waits for them, so the caller must go on to
// LoadCustomizations.
void CustomizationAssetsDatabase::QueueIds(Kind kind, std::int32_t subType, bool loadGraphicAssets) {
    for (ICustoAssetsSubDatabase* database : Select(kind, subType)) {
        for (const std::int32_t id : database->GetCustoIDs()) {
            m_CustomizationsLoader->AddCustoIDToLoad(id, loadGraphicAssets);
        }
    }
}

Engine::Routine CustomizationAssetsDatabase::LoadCustosOfType(Kind kind, std::int32_t subType) {
    QueueIds(kind, subType, false);
    co_await m_CustomizationsLoader->LoadCustomizations();
}

// Queues all four kinds before the single wait, so that one wait covers them together. The flag
// reaches accessories alone; the other kinds are queued without graphic assets whatever the caller
// asks.
Engine::Routine CustomizationAssetsDatabase::LoadAllCustos(bool loadGraphicAssets) {
    QueueIds(Kind::Blendshape, -1, false);
    QueueIds(Kind::Accessory, -1, loadGraphicAssets);
    QueueIds(Kind::Chroma, -1, false);
    QueueIds(Kind::Title, -1, false);
    co_await m_CustomizationsLoader->LoadCustomizations();
}

std::vector<std::shared_ptr<CustomizationAsset>> CustomizationAssetsDatabase::GetCustosOfType(
    Kind kind, std::int32_t subType) const {
    std::vector<std::shared_ptr<CustomizationAsset>> assets;
    for (ICustoAssetsSubDatabase* database : Select(kind, subType)) {
        for (std::shared_ptr<CustomizationAsset>& asset : database->GetAssets()) {
            assets.push_back(std::move(asset));
        }
    }
    return assets;
}

std::vector<std::shared_ptr<CustomizationAsset>> CustomizationAssetsDatabase::GetAllCustos() const {
    std::vector<std::shared_ptr<CustomizationAsset>> assets;
    for (const Kind kind : {Kind::Blendshape, Kind::Accessory, Kind::Chroma, Kind::Title}) {
        // The list returned is a temporary that lives until the loop ends, so its pointers can be
        // moved out instead of copied.
        for (std::shared_ptr<CustomizationAsset>& asset : GetCustosOfType(kind, -1)) {
            assets.push_back(std::move(asset));
        }
    }
    return assets;
}

void CustomizationAssetsDatabase::ReleaseCustosOfType(Kind kind, std::int32_t subType, bool releaseEquipped) const {
    for (ICustoAssetsSubDatabase* database : Select(kind, subType)) {
        database->ReleaseAssets(releaseEquipped);
    }
}

// Goes through the accessories and passes over those that have nothing loaded or are named in
// `keep`, before it asks whether one is worn. With `keep` = {7}, accessory 7 keeps its meshes even
// if nobody wears it, while a loaded accessory 9 keeps them only if it is worn. Without a wearers'
// instance nothing counts as worn, and `keep` alone protects an accessory.
void CustomizationAssetsDatabase::ReleaseUnwornGraphicAssets(const std::unordered_set<std::int32_t>& keep) const {
    const std::shared_ptr<ICustoWearers> wearers = ICustoWearers::Instance();
    for (const std::shared_ptr<CustomizationAsset>& custo : GetCustosOfType(Kind::Accessory, -1)) {
        const auto accessory = std::dynamic_pointer_cast<Accessory>(custo);
        if (!accessory || !accessory->AreGraphicAssetsLoaded() || keep.contains(accessory->CustoID)) {
            continue;
        }
        if (!wearers || !wearers->IsCustoIDEquipped(accessory->CustoID)) {
            accessory->ReleaseGraphicAssets();
        }
    }
}

void CustomizationAssetsDatabase::ReleaseAllCustos(bool releaseEquipped) const {
    for (const Kind kind : {Kind::Blendshape, Kind::Accessory, Kind::Chroma, Kind::Title}) {
        ReleaseCustosOfType(kind, -1, releaseEquipped);
    }
}

// Asks one sub-database only: for blend shapes and accessories the caller must name the sub-type,
// since -1 is not widened to all of them here.
bool CustomizationAssetsDatabase::HasNew(Kind kind, std::int32_t subType) const {
    if (kind != Kind::Blendshape && kind != Kind::Accessory && kind != Kind::Title) {
        return false;
    }
    ICustoAssetsSubDatabase* database = GetSubDatabase(kind, subType);
    return database && database->HasNew();
}

std::vector<Engine::Ref<DataAssets::Collections::ColorList>> CustomizationAssetsDatabase::GetColorOptions(
    AccessoryType type) const {
    // The cast is unchecked and rests on the kind passed beside it: Accessory draws only on
    // `AccessoriesByType`. Change the kind and the cast no longer holds.
    const auto* database =
        static_cast<const AccessoriesDatabase*>(GetSubDatabase(Kind::Accessory, static_cast<std::int32_t>(type)));
    return database ? database->Colors : std::vector<Engine::Ref<DataAssets::Collections::ColorList>>();
}

Engine::Ref<DataAssets::Collections::ColorList> CustomizationAssetsDatabase::GetColorOptions(AccessoryType type,
                                                                                             int subColor) const {
    const auto palettes = GetColorOptions(type);
    if (palettes.empty()) {
        return nullptr;
    }
    // With three palettes, index 2 gives the third, while 3 and -1 both give the first. The list
    // is known not to be empty here, so position 0 exists.
    const bool inside = subColor >= 0 && subColor < static_cast<int>(palettes.size());
    return palettes[inside ? static_cast<std::size_t>(subColor) : 0];
}

// Stricter than GetColorOptions: a sub-colour out of range gives white instead of falling back on
// the first palette. With three palettes, sub-colour 3 is white here, whatever the colour index.
Engine::Color CustomizationAssetsDatabase::GetColorOption(AccessoryType type, int subColor, int colorIndex) const {
    const auto palettes = GetColorOptions(type);
    if (subColor < 0 || subColor >= static_cast<int>(palettes.size())) {
        return c_White;
    }
    const Engine::Ref<DataAssets::Collections::ColorList>& palette = palettes[static_cast<std::size_t>(subColor)];
    if (!palette || colorIndex < 0 || colorIndex >= palette->Count()) {
        return c_White;
    }
    const auto& reference = palette->Items()[static_cast<std::size_t>(colorIndex)];
    // A slot in range that holds no reference gives a fully transparent black, unlike an index out
    // of range, which gives white.
    return reference ? reference->Value() : Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

bool CustomizationAssetsDatabase::IsIncompatible(std::int32_t first, std::int32_t second) const {
    return incompatibilities && incompatibilities->IsIncompatible(first, second);
}

bool CustomizationAssetsDatabase::TryGetIncompabitilities(std::int32_t id,
                                                          const std::unordered_set<std::int32_t>*& set) const {
    // Cleared first, so the caller does not keep an old pointer when there is no incompatibility
    // map to ask.
    set = nullptr;
    return incompatibilities && incompatibilities->TryGetIncompabitilities(id, set);
}

// No value means that the type has no slot or that its slot holds no sub-database; this differs
// from a default id that happens to be 0. The key is tested before the slot is read, as the number
// comes from the caller and may match no type.
std::optional<std::int32_t> CustomizationAssetsDatabase::BlendshapeDefault(std::size_t type) const {
    const auto key = static_cast<BlendshapeType>(type);
    if (!BlendshapesByType.ContainsKey(key)) {
        return std::nullopt;
    }
    const ICustoAssetsSubDatabase* database = ValueOf(BlendshapesByType.Get(key));
    return database ? std::optional<std::int32_t>(database->GetDefaultID()) : std::nullopt;
}

std::optional<std::int32_t> CustomizationAssetsDatabase::AccessoryDefault(std::size_t type) const {
    const auto key = static_cast<AccessoryType>(type);
    if (!AccessoriesByType.ContainsKey(key)) {
        return std::nullopt;
    }
    const ICustoAssetsSubDatabase* database = ValueOf(AccessoriesByType.Get(key));
    return database ? std::optional<std::int32_t>(database->GetDefaultID()) : std::nullopt;
}

// Unlike the two defaults above, this has no empty answer: 0 stands in when there are no titles, a
// number that GetIdForName never gives to a name.
std::int32_t CustomizationAssetsDatabase::TitleDefault() const {
    const ICustoAssetsSubDatabase* titles = ValueOf(Titles);
    return titles ? titles->GetDefaultID() : 0;
}

}  // namespace Quorvel
