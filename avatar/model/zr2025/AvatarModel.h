#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "avatar/model/AvatarSavedData.h"
#include "avatar/model/CustoTypes.h"
#include "avatar/model/TypedColor.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Routine.h"

namespace Quorvel {

class Accessory;
class CustomizationAssetsDatabase;
class CustomizationsLoader;

/// The live, editable look of one 2025 avatar: the blend shape and accessory worn per type, the chroma per accessory
/// type, the free colours per accessory type and sub-colour, the title and the accessory types hidden for now. A
/// player controller owns one; the view reads it to build the body; the randomiser and the random screen fill fresh
/// ones. It converts from and to `AvatarSavedData`, repairs unknown ids against the catalogue, releases what it stops
/// wearing and loads what it wears. Held by `shared_ptr`, since screens compare looks by identity. Main thread only.
class AvatarModel : public std::enable_shared_from_this<AvatarModel> {
public:
    using ColorMap = std::map<std::int32_t, std::shared_ptr<TypedColor>>;

    /// Works against the edition's catalogue, when there is one.
    AvatarModel();
    explicit AvatarModel(Engine::Ref<CustomizationAssetsDatabase> catalogue);
    ~AvatarModel();

    AvatarModel(const AvatarModel&) = delete;
    AvatarModel& operator=(const AvatarModel&) = delete;

    // A type without an entry reads as 0.
    std::int32_t GetBlendshapeID(BlendshapeType type) const;
    std::int32_t GetAccessoryID(AccessoryType type) const;
    std::int32_t GetChromaID(AccessoryType type) const;
    std::int32_t GetTitleID() const { return m_TitleID; }
    /// Nothing while the type wears a chroma that the catalogue knows: the chroma overrides the free colours.
    std::shared_ptr<TypedColor> GetColor(AccessoryType type, std::int32_t subColorIndex) const;
    /// Null for a type without colours.
    const ColorMap* GetColors(AccessoryType type) const;

    // Changes are not checked against the catalogue.
    void SetBlendshape(BlendshapeType type, std::int32_t custoID);
    void SetAccessory(AccessoryType type, std::int32_t custoID);
    /// Only an index below the accessory's chroma count changes anything; a negative one stores 0.
    void SetChroma(const Accessory& accessory, int chromaIndex);
    void RemoveChroma(AccessoryType type);
    /// A null colour removes the sub-colour. The colour object is held, not copied.
    void SetColor(AccessoryType type, std::int32_t subColorIndex, std::shared_ptr<TypedColor> typedColor);
    void SetTitle(std::int32_t custoID) { m_TitleID = custoID; }
    std::int32_t TitleID() const { return m_TitleID; }
    void SetTitleID(std::int32_t custoID) { m_TitleID = custoID; }

    /// A hidden accessory is still worn and saved; only the view leaves it out. A type without an accessory records
    /// nothing.
    void HideAccessory(AccessoryType type);
    void ShowAccessory(AccessoryType type);
    bool IsHidden(AccessoryType type) const { return m_HiddenAccessories.contains(type); }

    /// Replaces the whole look by the saved one, repaired against the catalogue, and releases what is no longer
    /// worn. Hidden accessories stay as they are.
    void LoadFromASD(const AvatarSavedData& asd);
    /// Takes over the other model's look, sharing its colour objects, unchecked; releases what is no longer worn.
    void CopyFrom(const AvatarModel& avatarModel);
    /// Writes the look into the record; its `id` and `genre` are left alone.
    void SaveToASD(AvatarSavedData& asd) const;
    /// Releases every id of the look from the catalogue; the look itself stays.
    void Release(bool releaseEquipped) const;
    /// Loads every worn asset, and the accessories' graphic assets, and ends when each has answered. Ids added while
    /// the model's loader is busy are dropped, and the routine then ends at once.
    Engine::Routine LoadCustosAndGraphicAssets();

    const std::map<BlendshapeType, std::int32_t>& BlendshapeIDs() const { return m_BlendshapeIDs; }
    const std::map<AccessoryType, std::int32_t>& AccessoryIDs() const { return m_AccessoryIDs; }
    const std::map<AccessoryType, std::int32_t>& ChromaIDs() const { return m_ChromaIDs; }
    const std::map<AccessoryType, ColorMap>& Colors() const { return m_Colors; }
    /// Each hidden type with the id it wore when it was hidden.
    const std::map<AccessoryType, std::int32_t>& HiddenAccessories() const { return m_HiddenAccessories; }

private:
    /// Steps 1 and 2 of a whole-look change: remembers every worn id and empties the look.
    void BeginReplace();
    /// Releases the remembered ids that the new look no longer wears.
    void EndReplace();
    void Keep(std::int32_t id) { m_PreviousCustomizationIDs.erase(id); }

    Engine::Ref<CustomizationAssetsDatabase> m_Catalogue;
    std::map<BlendshapeType, std::int32_t> m_BlendshapeIDs;
    std::map<AccessoryType, std::int32_t> m_AccessoryIDs;
    std::map<AccessoryType, std::int32_t> m_ChromaIDs;
    std::map<AccessoryType, ColorMap> m_Colors;
    std::int32_t m_TitleID = 0;
    std::map<AccessoryType, std::int32_t> m_HiddenAccessories;
    std::set<std::int32_t> m_PreviousCustomizationIDs;
    std::unique_ptr<CustomizationsLoader> m_CustomizationsLoader;
};

}  // namespace Quorvel
