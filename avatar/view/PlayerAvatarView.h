#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "avatar/model/CustoTypes.h"
#include "avatar/props/AccessoryPropsList.h"
#include "avatar/view/BaseAvatarView.h"
#include "engine/core/math/Color.h"
#include "engine/graphics/materials/Material.h"
#include "game/containers/EnumArray.h"

namespace Engine {
class GameObject;
class SkinnedMeshRenderer;
class Texture;
class Transform;
}  // namespace Engine

namespace Quorvel {

class Accessory;
class AvatarFeedback;
class AvatarModel;
class AvatarScreenshot;
class Chroma;
class CustoBlendshape;
class CustomizationAssetsDatabase;
class ICustoAssetsSubDatabase;
class NoteReader;
class PlayerAvatarAnimations;
class PlayerAvatarBaker;
class TextureBaker;
class TypedColor;
struct TextureASN;

/// The rendered side of a player's avatar. It applies a look to the body: blend-shape weights on the head, props at
/// the attachment points, one accessory altering another (a hat flattens the hair, gloves hide the nails), and the
/// colours and chromas chosen per accessory type, whose textures its PlayerAvatarBaker composes once a frame. The
/// controller owns the look and calls the view after each change; a loader makes the view and calls `Init`. Main
/// thread only.
class PlayerAvatarView : public BaseAvatarView {
public:
    using ColorsBySubIndex = std::map<int, std::shared_ptr<TypedColor>>;
    /// An accessory's texture set and the colour it is tinted with.
    struct TextureAndColor {
        std::shared_ptr<TextureASN> Texture;
        Engine::Color Color = Engine::Color(0, 0, 0, 0);
    };
    struct MaskAndColor {
        Engine::Ref<Engine::Texture> Mask;
        Engine::Color Color = Engine::Color(0, 0, 0, 0);
    };

    static void Describe(Engine::TypeBuilder<PlayerAvatarView>& type);

    /// The shader inputs that the view sets on every material of the avatar, resolved once per process.
    static const Engine::ShaderProperty& BaseColor();
    static const Engine::ShaderProperty& GlobalBrightness();

    PlayerAvatarView();
    ~PlayerAvatarView() override;

    IAvatarAnimations* AvatarAnimations() const override;
    /// Deactivates the object, then hides the base.
    void Disable() override;

    void Init(TextureBaker& baker);
    /// Applies a whole look. The colours of an earlier look are dropped first.
    void InitFromModel(const AvatarModel* model);

    void SetBlendshape(const CustoBlendshape* blendshape);
    void SetAccessory(const std::shared_ptr<Accessory>& accessory);
    void ManageAccessoryAlterations(const std::shared_ptr<Accessory>& accessory, const AvatarModel* model);
    /// A null colour removes the one stored for that sub-colour.
    void SetColor(const std::shared_ptr<Accessory>& accessory, int subColorIndex,
                  const std::shared_ptr<TypedColor>& typedColor);
    /// Ignores a negative index; stores one beyond the chroma list.
    void SetChroma(const std::shared_ptr<Accessory>& accessory, int chromaIndex);
    void RemoveChroma(const std::shared_ptr<Accessory>& accessory);

    void SetInFront(bool isInFront);
    void HideAccessory(AccessoryType accessoryType);
    void ShowHiddenAccessories(AccessoryType accessoryType);
    void ShowBase(bool show);
    void SetupAvatarFeedback();
    /// At unload, before the view is destroyed: the textures go back and the props go.
    void Release();

    bool RenderersValid() const;
    bool ShouldBake() const;
    bool IsInit() const { return m_IsInit; }

    Engine::Ref<Engine::Material> HeadMaterial();
    Engine::Ref<Engine::Material> HandsMaterial();
    Engine::Ref<Engine::Material> EyeLashesMaterial();
    Engine::Ref<Engine::Material> NailsMaterial();
    const std::array<Engine::Ref<Engine::Material>, 2>& EyesMaterial();
    std::vector<Engine::Ref<Engine::Material>> GetAccessoryMaterials(AccessoryType type);
    const std::map<AccessoryType, std::shared_ptr<AccessoryPropsList>>& EquippedProps() const {
        return m_EquippedProps;
    }
    const std::map<AccessoryType, std::shared_ptr<AccessoryPropsList>>& HiddenProps() const { return m_HiddenProps; }
    const std::map<AccessoryType, ColorsBySubIndex>& StoredColors() const { return storedColors; }
    const std::map<AccessoryType, int>& StoredChromasIndexes() const { return storedChromasIndexes; }
    PlayerAvatarBaker* Baker() const { return _avatarBaker.get(); }

    // What the baker composes with.
    Engine::Color GetColor(const Accessory& accessory, int subColorIndex) const;
    bool ShouldUseChroma(const Accessory& accessory) const;
    bool TryGetChromaID(const Accessory& accessory, std::int32_t& chromaID) const;
    bool TryGetChroma(const Accessory& accessory, std::shared_ptr<Chroma>& chroma) const;
    TextureAndColor GetDefaultTextureAndColor(Accessory& accessory, Engine::Ref<AccessoryGraphicAssets>& graphicAssets);
    TextureAndColor GetAdditionnalTextureAndColor(Accessory& accessory, int subColorIndex);
    MaskAndColor GetMaskAndColor(Accessory& accessory, Engine::Ref<AccessoryGraphicAssets>& graphicAssets);

    Engine::Ref<Engine::SkinnedMeshRenderer> HeadRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> HandRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> LeftEyeRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> RightEyeRenderer;
    EnumArray<AccessoryType, Engine::Ref<Engine::Transform>> locators;
    AccessoryPropsList::Locators additionnalLocators;
    Engine::Ref<Engine::GameObject> avatarBase;
    Engine::Ref<Quorvel::AvatarFeedback> AvatarFeedback;  // optional
    Engine::Ref<Quorvel::AvatarScreenshot> AvatarScreenshot;
    Engine::Ref<Quorvel::NoteReader> NoteReader;
    Engine::Ref<Quorvel::PlayerAvatarAnimations> PlayerAvatarAnimations;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    /// The model's id for the type when the catalogue knows it, else the sub-database's default.
    static std::int32_t GetProperCustoID(const CustomizationAssetsDatabase& catalogue, std::int32_t modelId,
                                         const ICustoAssetsSubDatabase& database);
    void EquipAccessory(const std::shared_ptr<Accessory>& accessory, const AvatarModel& model);
    void ApplyProps(const Accessory& accessory, const Engine::Ref<AccessoryGraphicAssets>& graphicAssets);
    void BindBeard(const AccessoryPropsList& list);
    void ApplyHairFlattening(bool flattened);
    void ApplyNailsCoverage(bool covered);
    Engine::Ref<Engine::Material> FindMaterial(Engine::SkinnedMeshRenderer* renderer, std::string_view name) const;
    Engine::Ref<Engine::Material> CachedMaterial(Engine::Ref<Engine::Material>& cache,
                                                 Engine::SkinnedMeshRenderer* renderer, std::string_view name) const;

    bool m_IsInit = false;
    std::unique_ptr<PlayerAvatarBaker> _avatarBaker;
    std::map<AccessoryType, std::shared_ptr<AccessoryPropsList>> m_EquippedProps;
    std::map<AccessoryType, std::shared_ptr<AccessoryPropsList>> m_HiddenProps;
    std::map<AccessoryType, ColorsBySubIndex> storedColors;
    std::map<AccessoryType, int> storedChromasIndexes;
    Engine::Ref<Engine::Material> _headMat;
    Engine::Ref<Engine::Material> _handsMat;
    Engine::Ref<Engine::Material> _eyeLashesMat;
    Engine::Ref<Engine::Material> _nailsMat;
    std::array<Engine::Ref<Engine::Material>, 2> _eyesMats;
};

}  // namespace Quorvel
