/*
 * Keeps the worn ids of an avatar in maps by type and matches them to the catalogue's loaded
 * assets. A whole-look change runs between BeginReplace, which remembers the old ids and empties
 * the look, and EndReplace, which releases the remembered ids that were not passed to Keep in
 * between. The single setters only change the maps and release nothing. Without a catalogue the
 * model still holds a look, but loads and releases nothing.
 */
#include "avatar/model/zr2025/AvatarModel.h"

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/catalogue/CustomizationsLoader.h"

namespace Quorvel {
namespace {

// Uses find rather than the index operator, which would insert an entry and so make a type count
// as worn just because it was asked for.
template <class Key>
std::int32_t IdOf(const std::map<Key, std::int32_t>& ids, Key type) {
    const auto found = ids.find(type);
    return found == ids.end() ? 0 : found->second;
}

}  // namespace

AvatarModel::AvatarModel() : AvatarModel(CustomizationAssetsDatabase::GetInstance()) {}

AvatarModel::AvatarModel(Engine::Ref<CustomizationAssetsDatabase> catalogue) : m_Catalogue(catalogue) {
    // The loader exists only with a catalogue, as it is built on a reference to it.
    if (m_Catalogue) {
        m_CustomizationsLoader = std::make_unique<CustomizationsLoader>(*m_Catalogue);
    }
}

// Defined here, where CustomizationsLoader is a complete type; the header only declares it, and
// the unique_ptr must be able to delete it.
AvatarModel::~AvatarModel() = default;

std::int32_t AvatarModel::GetBlendshapeID(BlendshapeType type) const {
    return IdOf(m_BlendshapeIDs, type);
}

std::int32_t AvatarModel::GetAccessoryID(AccessoryType type) const {
    return IdOf(m_AccessoryIDs, type);
}

std::int32_t AvatarModel::GetChromaID(AccessoryType type) const {
    return IdOf(m_ChromaIDs, type);
}

std::shared_ptr<TypedColor> AvatarModel::GetColor(AccessoryType type, std::int32_t subColorIndex) const {
    const auto chroma = m_ChromaIDs.find(type);
    // A chroma id that the catalogue doesn't know hides nothing, so the free colours show again.
    // Without a catalogue no chroma hides them.
    if (chroma != m_ChromaIDs.end() && m_Catalogue && m_Catalogue->ContainsID(chroma->second)) {
        return nullptr;
    }
    const ColorMap* colors = GetColors(type);
    if (colors == nullptr) {
        return nullptr;
    }
    const auto found = colors->find(subColorIndex);
    return found == colors->end() ? nullptr : found->second;
}

const AvatarModel::ColorMap* AvatarModel::GetColors(AccessoryType type) const {
    const auto found = m_Colors.find(type);
    return found == m_Colors.end() ? nullptr : &found->second;
}

void AvatarModel::SetBlendshape(BlendshapeType type, std::int32_t custoID) {
    m_BlendshapeIDs[type] = custoID;
}

void AvatarModel::SetAccessory(AccessoryType type, std::int32_t custoID) {
    m_AccessoryIDs[type] = custoID;
}

void AvatarModel::SetChroma(const Accessory& accessory, int chromaIndex) {
    if (chromaIndex < accessory.ChromasCount()) {
        m_ChromaIDs[accessory.type] = accessory.GetChromaID(chromaIndex);
    }
}

void AvatarModel::RemoveChroma(AccessoryType type) {
    m_ChromaIDs.erase(type);
}

void AvatarModel::SetColor(AccessoryType type, std::int32_t subColorIndex, std::shared_ptr<TypedColor> typedColor) {
    ColorMap& colors = m_Colors[type];
    if (typedColor) {
        colors[subColorIndex] = std::move(typedColor);
    } else {
        colors.erase(subColorIndex);
    }
}

// Copies the id worn at this moment. A later SetAccessory doesn't update it, but IsHidden goes by
// the type alone and still holds.
void AvatarModel::HideAccessory(AccessoryType type) {
    const auto worn = m_AccessoryIDs.find(type);
    if (worn != m_AccessoryIDs.end()) {
        m_HiddenAccessories[type] = worn->second;
    }
}

void AvatarModel::ShowAccessory(AccessoryType type) {
    m_HiddenAccessories.erase(type);
}

// Each id stored in the new look must also be passed to Keep, or EndReplace releases an asset that
// is being worn. Without a catalogue the saved ids can't be checked, so only the colours are taken
// and the title becomes 0.
void AvatarModel::LoadFromASD(const AvatarSavedData& asd) {
    BeginReplace();
    if (m_Catalogue) {
        const CustomizationAssetsDatabase& catalogue = *m_Catalogue;
        // A look from another player may carry more entries than there are types; those have no sub-database.
        for (std::size_t k = 0; k < asd.blendshapeIDs.size() && k < AvatarSavedData::c_BlendshapeCount; ++k) {
            const std::optional<std::int32_t> fallback = catalogue.BlendshapeDefault(k);
            // A type without a default is skipped even when its saved id is known; it gets no
            // entry and reads as 0.
            if (!fallback) {
                continue;
            }
            const std::int32_t saved = asd.blendshapeIDs[k];
            // With a saved id of 812 and a default of 40, the look wears 812 if the catalogue has
            // it and 40 if not.
            const std::int32_t id = catalogue.ContainsID(saved) ? saved : *fallback;
            m_BlendshapeIDs[static_cast<BlendshapeType>(k)] = id;
            Keep(id);
        }
        for (std::size_t k = 0; k < asd.accessoryIDs.size() && k < AvatarSavedData::c_AccessoryCount; ++k) {
            const std::optional<std::int32_t> fallback = catalogue.AccessoryDefault(k);
            if (!fallback) {
                continue;
            }
            const std::int32_t saved = asd.accessoryIDs[k];
            const std::int32_t id = catalogue.ContainsID(saved) ? saved : *fallback;
            m_AccessoryIDs[static_cast<AccessoryType>(k)] = id;
            Keep(id);
        }
        for (std::size_t k = 0; k < asd.chromaIDs.size() && k < AvatarSavedData::c_AccessoryCount; ++k) {
            const std::int32_t saved = asd.chromaIDs[k];
            // Chromas have no default: an unknown one leaves the type without an entry, which lets
            // its free colours through in GetColor.
            if (catalogue.ContainsID(saved)) {
                m_ChromaIDs[static_cast<AccessoryType>(k)] = saved;
                Keep(saved);
            }
        }
    }
    for (const std::shared_ptr<TypedColor>& color : asd.colors) {
        if (color) {
            // Two saved colours with the same type and sub-colour share one place, and the later
            // one wins.
            m_Colors[color->type][color->subColorIndex] = color;
        }
    }
    const bool knownTitle = m_Catalogue && m_Catalogue->ContainsID(asd.titleID);
    m_TitleID = knownTitle ? asd.titleID : (m_Catalogue ? m_Catalogue->TitleDefault() : 0);
    Keep(m_TitleID);
    EndReplace();
}

void AvatarModel::CopyFrom(const AvatarModel& avatarModel) {
    // BeginReplace empties this model, so copying from itself would lose the look.
    if (&avatarModel == this) {
        return;
    }
    BeginReplace();
    m_BlendshapeIDs = avatarModel.m_BlendshapeIDs;
    m_AccessoryIDs = avatarModel.m_AccessoryIDs;
    m_ChromaIDs = avatarModel.m_ChromaIDs;
    for (const auto& [type, id] : m_BlendshapeIDs) {
        Keep(id);
    }
    for (const auto* ids : {&m_AccessoryIDs, &m_ChromaIDs}) {
        for (const auto& [type, id] : *ids) {
            Keep(id);
        }
    }
    // Fresh inner maps holding the same colour objects.
    for (const auto& [type, colors] : avatarModel.m_Colors) {
        // Adding or removing a colour in one model then leaves the other's map alone, while a
        // change inside a shared colour object shows in both.
        m_Colors[type] = ColorMap(colors.begin(), colors.end());
    }
    m_TitleID = avatarModel.m_TitleID;
    Keep(m_TitleID);
    EndReplace();
}

// Turns the maps into arrays indexed by type, with 0 for a type without an entry: a lone accessory
// of type 4 with id 120 gives 120 at index 4 and 0 elsewhere. `at` throws for a type outside the
// array instead of writing past its end.
void AvatarModel::SaveToASD(AvatarSavedData& asd) const {
    asd.Clear();
    asd.blendshapeIDs.assign(AvatarSavedData::c_BlendshapeCount, 0);
    for (const auto& [type, id] : m_BlendshapeIDs) {
        asd.blendshapeIDs.at(static_cast<std::size_t>(type)) = id;
    }
    asd.accessoryIDs.assign(AvatarSavedData::c_AccessoryCount, 0);
    for (const auto& [type, id] : m_AccessoryIDs) {
        asd.accessoryIDs.at(static_cast<std::size_t>(type)) = id;
    }
    asd.chromaIDs.assign(AvatarSavedData::c_AccessoryCount, 0);
    for (const auto& [type, id] : m_ChromaIDs) {
        asd.chromaIDs.at(static_cast<std::size_t>(type)) = id;
    }
    for (const auto& [type, colors] : m_Colors) {
        for (const auto& [subColorIndex, color] : colors) {
            asd.colors.push_back(color);
        }
    }
    asd.titleID = m_TitleID;
}

// Makes one release call per entry, so an id found under two types is released twice. EndReplace
// works from a set and releases each id once.
void AvatarModel::Release(bool releaseEquipped) const {
    if (!m_Catalogue) {
        return;
    }
    CustomizationAssetsDatabase& catalogue = *m_Catalogue;
    for (const auto& [type, id] : m_BlendshapeIDs) {
        catalogue.ReleaseCustoByID(id, releaseEquipped);
    }
    for (const auto* ids : {&m_AccessoryIDs, &m_ChromaIDs}) {
        for (const auto& [type, id] : *ids) {
            catalogue.ReleaseCustoByID(id, releaseEquipped);
        }
    }
    catalogue.ReleaseCustoByID(m_TitleID, releaseEquipped);
}

Engine::Routine AvatarModel::LoadCustosAndGraphicAssets() {
    // Keeps the model, and so its loader, alive until the batch ends.
    const std::shared_ptr<AvatarModel> self = shared_from_this();
    if (!m_Catalogue || !m_CustomizationsLoader) {
        co_return;
    }
    CustomizationsLoader& loader = *m_CustomizationsLoader;
    // The ids are all queued before the co_await below, so a change to the look during the wait
    // can't disturb these loops; it isn't part of this batch either. Only accessories pass true,
    // which asks for their graphic assets too.
    for (const auto& [type, id] : m_BlendshapeIDs) {
        loader.AddCustoIDToLoad(id, false);
    }
    for (const auto& [type, id] : m_AccessoryIDs) {
        loader.AddCustoIDToLoad(id, true);
    }
    for (const auto& [type, id] : m_ChromaIDs) {
        loader.AddCustoIDToLoad(id, false);
    }
    loader.AddCustoIDToLoad(m_TitleID, false);
    co_await loader.LoadCustomizations();
}

void AvatarModel::BeginReplace() {
    for (const auto& [type, id] : m_BlendshapeIDs) {
        m_PreviousCustomizationIDs.insert(id);
    }
    for (const auto* ids : {&m_AccessoryIDs, &m_ChromaIDs}) {
        for (const auto& [type, id] : *ids) {
            m_PreviousCustomizationIDs.insert(id);
        }
    }
    // The title shares the set with the other ids, and they are all gathered before anything is
    // cleared. Hidden accessories are not touched.
    m_PreviousCustomizationIDs.insert(m_TitleID);
    m_BlendshapeIDs.clear();
    m_AccessoryIDs.clear();
    m_ChromaIDs.clear();
    m_Colors.clear();
    m_TitleID = 0;
}

// If the old look wore 3, 7 and 9 and the new one kept 7, then 3 and 9 are released. The set is
// emptied even without a catalogue, so the next change starts from nothing.
void AvatarModel::EndReplace() {
    if (m_Catalogue) {
        for (const std::int32_t id : m_PreviousCustomizationIDs) {
            m_Catalogue->ReleaseCustoByID(id, false);
        }
    }
    m_PreviousCustomizationIDs.clear();
}

}  // namespace Quorvel
