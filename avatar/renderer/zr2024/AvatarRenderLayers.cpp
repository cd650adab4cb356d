// The 2024 renderer's skin layers: make-up, skin, hair on the scalp, gloves and hands are written per accessory type
// into the head's and the hands' compositing materials, which are drawn once a frame into three maps per part.
// Also the release of the graphic resources, the feat flag and the capture of a preview.

#include "avatar/renderer/zr2024/AvatarRender.h"

#include <algorithm>

#include "avatar/renderer/zr2024/AvatarShaderProperties.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/reflection/Members.h"
#include "engine/core/text/Strings.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Quorvel::ZR2024 {
namespace {

// Lower-cased so that the search does not depend on how a shader's name is written. A material
// without a shader gives an empty name, which matches none of the map words.
std::string ShaderNameOf(const Engine::Material& material) {
    const Engine::Ref<Engine::Shader>& shader = material.Shader();
    return shader ? Engine::Strings::ToLower(shader->Name()) : std::string();
}

// The word must be lower case, since it is compared with a lower-cased name: "albedo" can match,
// "Albedo" cannot.
bool ShaderHas(const Engine::Material& material, std::string_view word) {
    return ShaderNameOf(material).find(word) != std::string::npos;
}

// The engine's colour equality: equal when the squared distance is below 1e-10.
bool NearlyEqual(const Engine::Color& a, const Engine::Color& b) {
    const float dr = a.r - b.r;
    const float dg = a.g - b.g;
    const float db = a.b - b.b;
    const float da = a.a - b.a;
    // Alpha counts like the other channels. A difference of 0.001 in one channel gives 1e-6 and is
    // unequal; one of 0.000001 gives 1e-12 and is equal.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

Engine::Texture* TextureOf(const Engine::Ref<Engine::Texture2D>& texture) {
    return texture.Get();
}

}  // namespace

// Types that are in neither this list nor HasHandsTexture have no layer, and SetTexturesOnCombine
// ignores them.
bool AvatarRender::HasHeadTexture(AccessoryType type) {
    switch (type) {
        case AccessoryType::Beards:
        case AccessoryType::Eyebrows:
        case AccessoryType::EyeMakeUp:
        case AccessoryType::Hairs:
        case AccessoryType::Skin:
        case AccessoryType::Lipstick:
        case AccessoryType::Skins:
        case AccessoryType::FaceMakeUp:
            return true;
        default:
            return false;
    }
}

bool AvatarRender::HasHandsTexture(AccessoryType type) {
    return type == AccessoryType::Gloves || type == AccessoryType::Hands;
}

// Every type that is not a hands type gets the head's list, even one without a layer, so callers
// check the type first.
std::vector<Engine::Ref<Engine::Material>>& AvatarRender::CompositingInstancesOf(AccessoryType type) {
    return HasHandsTexture(type) ? HandsCustomMatsInstance : HeadCustomMatsInstance;
}

// The enumerator's name becomes the end of the shader property names: Lipstick writes
// _AlbedoLipstick and _ColorLipstick. Renaming an enumerator therefore breaks the link to the
// shaders. Null textures empty the layer.
void AvatarRender::SetTexturesOnCombine(const TextureASN* textures, AccessoryType type, const Engine::Color& color) {
    if (!HasHeadTexture(type) && !HasHandsTexture(type)) {
        return;
    }
    SetFieldsOnCombine(CompositingInstancesOf(type), Engine::EnumName(type), color, textures);
}

void AvatarRender::SetFieldsOnCombine(const std::vector<Engine::Ref<Engine::Material>>& combines,
                                      const std::string& type, const Engine::Color& color, const TextureASN* textures) {
    for (const Engine::Ref<Engine::Material>& material : combines) {
        if (!material) {
            continue;
        }
        // Each compositing material draws one kind of map, told by its shader's name, and gets
        // just the matching texture. The tint belongs to the albedo material alone.
        if (ShaderHas(*material, "albedo")) {
            material->SetTexture("_Albedo" + type, textures != nullptr ? TextureOf(textures->Albedo) : nullptr);
            const std::string colorName = "_Color" + type;
            if (textures != nullptr) {
                material->SetColor(colorName, color);
            } else {
                // Emptying a layer keeps the tint's red, green and blue and sets the alpha to
                // zero, so (0.8, 0.2, 0.2, 1) becomes (0.8, 0.2, 0.2, 0). The colour passed in is
                // not used in this case.
                Engine::Color kept = material->GetColor(colorName);
                kept.a = 0.0f;
                material->SetColor(colorName, kept);
            }
        } else if (ShaderHas(*material, "smooth")) {
            material->SetTexture("_Smooth" + type, textures != nullptr ? TextureOf(textures->Smoothness) : nullptr);
        } else if (ShaderHas(*material, "normal")) {
            material->SetTexture("_Normal" + type, textures != nullptr ? TextureOf(textures->Normal) : nullptr);
        }
    }
}

// Does not ask for a bake; the cleared layer shows once something else sets mustBake, as
// ResetAccessoryTexture does.
void AvatarRender::ClearLayer(AccessoryType type) {
    SetTexturesOnCombine(nullptr, type, AvatarShaderProperties::Clear);
}

void AvatarRender::SetAccessoryTexture(const Accessory& personalization, AccessoryType type, int storedChromaIndex,
                                       const AccessoriesList& personalizationsList) {
    // Hand clothes and hand jewels can carry models in additionalsProps instead of prop, and count
    // as modelled accessories when they do.
    const bool additional = (type == AccessoryType::HandClothes || type == AccessoryType::HandJewels) &&
                            !personalization.additionalsProps.empty();
    // Chroma 0 stands for the accessory's own texture. An accessory with a model also skips this
    // branch, and so does an index for which ChromaAt finds nothing; all of them go on to the
    // colour rules below.
    if (storedChromaIndex != 0 && !personalization.prop && !additional) {
        if (const std::shared_ptr<Chroma> chroma = ChromaAt(personalization, storedChromaIndex)) {
            const std::shared_ptr<TextureASN> set = chroma->textureASN ? chroma->textureASN->Value() : nullptr;
            // The chroma's textures are written with white, so no chosen colour tints them. A
            // chroma without a texture set passes null, which empties the layer.
            SetTexturesOnCombine(set.get(), type, AvatarShaderProperties::White);
            mustBake = true;
            return;
        }
    }
    // Later steps override earlier ones: white, then the first colour of the first list, then the
    // colour chosen for sub-colour 0, and finally white again if the texture brings its own
    // colour. With red first in the list and blue chosen, the result is blue, or white when
    // useTextureColor is set.
    Engine::Color color = AvatarShaderProperties::White;
    if (!personalizationsList.colors.empty() && personalizationsList.colors[0] &&
        !personalizationsList.colors[0]->Items().empty() && personalizationsList.colors[0]->Items().front()) {
        color = personalizationsList.colors[0]->Items().front()->Value();
    }
    if (const std::shared_ptr<TypedColor> inEffect = GetEquippedColor(type, 0)) {
        color = inEffect->GetColor();
    }
    if (personalization.useTextureColor) {
        color = AvatarShaderProperties::White;
    }
    const std::shared_ptr<TextureASN> own = personalization.texture ? personalization.texture->Value() : nullptr;
    Engine::Material* target = nullptr;
    // Nails and eyelashes have materials of their own on the body and are written there directly.
    // Other types go through the compositing layers.
    if (type == AccessoryType::Fingernails) {
        target = BodyMaterial(HandsGeo.Get(), "M_Nails");
    } else if (type == AccessoryType::Eyelashes) {
        target = BodyMaterial(HeadGeo.Get(), "M_Eyelashes");
    } else {
        SetTexturesOnCombine(own.get(), type, color);
    }
    if (target != nullptr) {
        target->SetColor(AvatarShaderProperties::BaseColor, color);
        SetTextureASN(*target, own.get(), true);
    }
    mustBake = true;
}

void AvatarRender::ResetAccessoryTexture(AccessoryType type) {
    ClearLayer(type);
    mustBake = true;
}

// Returns the first material whose name contains the fragment, so a suffix on the name does no
// harm, but a second material with the same fragment would be hidden by the first. The pointer is
// not owned, and null means no renderer or no match.
Engine::Material* AvatarRender::BodyMaterial(Engine::SkinnedMeshRenderer* renderer, const std::string& fragment) const {
    if (renderer == nullptr) {
        return nullptr;
    }
    for (const Engine::Ref<Engine::Material>& material : renderer->Materials()) {
        if (material && material->Name().find(fragment) != std::string::npos) {
            return material.Get();
        }
    }
    return nullptr;
}

// Does nothing unless both head and hands are there, so the two parts are baked together or not at
// all.
void AvatarRender::BakeTextures() {
    if (!HeadGeo || !HandsGeo) {
        return;
    }
    Engine::Material* head = BodyMaterial(HeadGeo.Get(), "M_Head");
    Engine::Material* hands = BodyMaterial(HandsGeo.Get(), "M_Hands");
    // Must come before the flag is cleared. While it is set, the materials show another renderer's
    // maps and ReleaseOwnMaps leaves them alone; with the flag cleared first, those maps would be
    // released under their owner.
    ReleaseOwnMaps();
    _bakesShared = false;
    for (int t = 0; t < c_TypeCount; ++t) {
        const auto type = static_cast<AccessoryType>(t);
        if (HasHeadTexture(type)) {
            // Run for each layer before drawing, so that a tint left on a layer without a texture
            // does not reach the baked map.
            ResetAlphaOnEmptyTextureField(HeadCustomMatsInstance, Engine::EnumName(type));
        } else if (HasHandsTexture(type)) {
            ResetAlphaOnEmptyTextureField(HandsCustomMatsInstance, Engine::EnumName(type));
        }
    }
    BakeAndApply(HeadCustomMatsInstance, head, renderTexturesHead);
    BakeAndApply(HandsCustomMatsInstance, hands, renderTexturesHands);
}

// The position in the list decides the use of the map: 0 becomes the base map, 1 the metallic and
// gloss map, 2 the bump map. The compositing materials must therefore be in the order albedo,
// smoothness, normal.
void AvatarRender::BakeAndApply(const std::vector<Engine::Ref<Engine::Material>>& combineMat,
                                Engine::Material* renderMat,
                                std::array<Engine::Ref<Engine::RenderTexture>, 3>& renderTextures) {
    for (int i = 0; i < static_cast<int>(renderTextures.size()); ++i) {
        if (renderTextures[i]) {
            // The previous bake's target goes back to the pool before a new one is taken, so
            // repeated bakes do not pile up textures.
            Engine::RenderTexture::ReleaseTemporary(renderTextures[i].Get());
        }
        renderTextures[i] = Engine::RenderTexture::GetTemporary(resolution.x, resolution.y, 0);
        if (i < static_cast<int>(combineMat.size()) && combineMat[i]) {
            Engine::Graphics::Blit(nullptr, renderTextures[i].Get(), *combineMat[i]);
        }
    }
    Engine::RenderTexture::SetActive(nullptr);
    // Without a body material the maps are still drawn and kept in the array, but shown nowhere.
    if (renderMat != nullptr) {
        SetTextureASN(*renderMat, renderTextures);
    }
}

void AvatarRender::ResetAlphaOnEmptyTextureField(const std::vector<Engine::Ref<Engine::Material>>& mats,
                                                 const std::string& type) {
    for (const Engine::Ref<Engine::Material>& material : mats) {
        if (!material || !ShaderHas(*material, "albedo")) {
            continue;
        }
        const std::string colorName = "_Color" + type;
        Engine::Color color = material->GetColor(colorName);
        // The colour is read and written only on albedo materials, and a tint that is already
        // fully clear is left as it is.
        if (!material->GetTexture("_Albedo" + type) && !NearlyEqual(color, AvatarShaderProperties::Clear)) {
            color.a = 0.0f;
            material->SetColor(colorName, color);
        }
    }
}

void AvatarRender::SetTextureASN(Engine::Material& material,
                                 const std::array<Engine::Ref<Engine::RenderTexture>, 3>& textures) {
    material.SetTexture(AvatarShaderProperties::BaseMap, textures[0].Get());
    material.EnableKeyword(AvatarShaderProperties::MetallicKeyword);
    material.SetTexture(AvatarShaderProperties::MetallicGlossMap, textures[1].Get());
    material.SetTexture(AvatarShaderProperties::BumpMap, textures[2].Get());
}

// The maps are found through the body materials' texture slots, not through the arrays. While
// bakes are shared, those slots hold the source's maps, which are not this renderer's to release.
void AvatarRender::ReleaseOwnMaps() {
    if (_bakesShared) {
        return;
    }
    if (Engine::Material* head = BodyMaterial(HeadGeo.Get(), "M_Head")) {
        ReleaseMaterialRenderTextures(*head);
    }
    if (Engine::Material* hands = BodyMaterial(HandsGeo.Get(), "M_Hands")) {
        ReleaseMaterialRenderTextures(*hands);
    }
}

// Only remembers the source; the maps are taken in TakeSourceBakes. Naming the renderer itself
// counts as no source, since it would otherwise release its maps and then try to show them.
void AvatarRender::ShareBakesOf(AvatarRender* source) {
    _bakesSource = source != this ? source : nullptr;
}

// Two renderers bake alike when the resolution is equal and the compositing materials match pair
// by pair. A missing material on either side means no match, even if both are missing.
bool AvatarRender::BakesLike(const AvatarRender& other) const {
    const auto same = [](const std::vector<Engine::Ref<Engine::Material>>& a,
                         const std::vector<Engine::Ref<Engine::Material>>& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!a[i] || !b[i] || !a[i]->DrawsLike(*b[i])) {
                return false;
            }
        }
        return true;
    };
    return resolution == other.resolution && same(HeadCustomMatsInstance, other.HeadCustomMatsInstance) &&
           same(HandsCustomMatsInstance, other.HandsCustomMatsInstance);
}

bool AvatarRender::TakeSourceBakes() {
    const AvatarRender* source = _bakesSource.Get();
    // The source's maps must be current, whole and of this very look; a picture is only a few frames long, and
    // its maps are checked again before it is taken.
    const auto baked = [](const std::array<Engine::Ref<Engine::RenderTexture>, 3>& maps) {
        return std::ranges::all_of(
            maps, [](const Engine::Ref<Engine::RenderTexture>& map) { return map && map->IsCreated(); });
    };
    // A source with a pending bake would give outdated maps, and one that is itself sharing holds
    // none of its own. Any failed test returns before something is changed, so the caller can bake
    // for itself.
    if (source == nullptr || source->mustBake || source->_bakesShared || !baked(source->renderTexturesHead) ||
        !baked(source->renderTexturesHands) || !BakesLike(*source)) {
        return false;
    }
    Engine::Material* head = BodyMaterial(HeadGeo.Get(), "M_Head");
    Engine::Material* hands = BodyMaterial(HandsGeo.Get(), "M_Hands");
    if (head == nullptr || hands == nullptr) {
        return false;
    }
    // Called before the flag is set, or it would return at once and leave this renderer's own maps
    // unreleased. On a repeated take the flag is already set, and the source's maps stay
    // untouched.
    ReleaseOwnMaps();
    ReleaseCompositingTextures();
    _bakesShared = true;
    // The materials now point at the source's textures while this renderer's own arrays stay
    // empty, so ReleaseCompositingTextures can never give back a map that the source owns.
    SetTextureASN(*head, source->renderTexturesHead);
    SetTextureASN(*hands, source->renderTexturesHands);
    return true;
}

void AvatarRender::ReleaseMaterialRenderTextures(Engine::Material& mat) {
    for (const char* name :
         {AvatarShaderProperties::BaseMap, AvatarShaderProperties::MetallicGlossMap, AvatarShaderProperties::BumpMap}) {
        // The maps hold render textures or nothing once a bake has run; anything else is left alone.
        if (auto* target = dynamic_cast<Engine::RenderTexture*>(mat.GetTexture(name).Get())) {
            target->Release();
        }
    }
}

void AvatarRender::Release() {
    const auto destroyMaterials = [](Engine::Renderer* renderer) {
        if (renderer == nullptr) {
            return;
        }
        for (const Engine::Ref<Engine::Material>& material : renderer->Materials()) {
            Engine::Destroy(material.Get());
        }
    };
    // Needs the body materials to find the maps, so it runs before they are destroyed, and it
    // needs the sharing flag as it was, so the flag is cleared afterwards.
    ReleaseOwnMaps();
    _bakesShared = false;
    _bakesSource = nullptr;
    destroyMaterials(HeadGeo.Get());
    destroyMaterials(HandsGeo.Get());
    for (const Engine::Ref<Engine::SkinnedMeshRenderer>& eye : EyesGeo) {
        destroyMaterials(eye.Get());
    }
    for (std::vector<Engine::Ref<Engine::Material>>* instances : {&HeadCustomMatsInstance, &HandsCustomMatsInstance}) {
        for (const Engine::Ref<Engine::Material>& material : *instances) {
            Engine::DestroyImmediate(material.Get());
        }
        // With the list empty, later layer writes loop over nothing instead of touching destroyed
        // materials, and OnDestroy finds no instances left to destroy.
        instances->clear();
    }
    ReleaseCompositingTextures();
    for (Engine::Ref<Engine::GameObject>& model : storedAccessories) {
        DestroyModel(model);
    }
    for (Engine::Ref<Engine::GameObject>& model : storedHandJewels) {
        DestroyModel(model);
    }
    for (Engine::Ref<Engine::GameObject>& model : storedHandClothes) {
        DestroyModel(model);
    }
    _defaultTexturesCache.clear();
    mustBake = false;
    // Comes last, when the materials, models and cached textures have been let go, so that what
    // they used can count as unused.
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        manager->UnloadUnusedAssets();
    }
}

void AvatarRender::ReleaseCompositingTextures() {
    for (std::array<Engine::Ref<Engine::RenderTexture>, 3>* textures : {&renderTexturesHands, &renderTexturesHead}) {
        for (Engine::Ref<Engine::RenderTexture>& texture : *textures) {
            if (texture) {
                Engine::RenderTexture::ReleaseTemporary(texture.Get());
            }
            // Clearing the reference makes a second call harmless: OnDestroy after Release finds
            // nothing to give back twice.
            texture = nullptr;
        }
    }
}

void AvatarRender::OnDestroy() {
    // A body destroyed without Release still gives back what only it holds.
    for (std::vector<Engine::Ref<Engine::Material>>* instances : {&HeadCustomMatsInstance, &HandsCustomMatsInstance}) {
        for (const Engine::Ref<Engine::Material>& material : *instances) {
            Engine::Destroy(material.Get());
        }
        instances->clear();
    }
    ReleaseCompositingTextures();
}

// Writes 1 or 0 into the materials present at the time of the call: head, hands, eyes and each
// accessory. The compositing materials are not touched, so no new bake is needed.
void AvatarRender::SetInGameFeat(bool value) {
    const float feat = value ? 1.0f : 0.0f;
    const auto write = [feat](Engine::Renderer* renderer) {
        if (renderer == nullptr) {
            return;
        }
        for (const Engine::Ref<Engine::Material>& material : renderer->Materials()) {
            if (material) {
                material->SetFloat(AvatarShaderProperties::IsFeat, feat);
            }
        }
    };
    write(HeadGeo.Get());
    write(HandsGeo.Get());
    for (const Engine::Ref<Engine::SkinnedMeshRenderer>& eye : EyesGeo) {
        write(eye.Get());
    }
    for (int t = 0; t < c_TypeCount; ++t) {
        for (const Engine::Ref<Engine::Material>& material : GetAccessoryMaterials(static_cast<AccessoryType>(t))) {
            if (material) {
                material->SetFloat(AvatarShaderProperties::IsFeat, feat);
            }
        }
    }
}

// Draws the body with the renderer's camera and copies the result into the preview held by the
// saved data. Without a camera or a target texture it logs an error and leaves the preview
// unchanged.
void AvatarRender::CaptureTexture2D(AvatarSavedData& asd) {
    if (!Camera) {
        Engine::Log::Error("[AvatarRender].CaptureTexture2D : no camera", this);
        return;
    }
    const Engine::Ref<Engine::RenderTexture> target = Camera->TargetTexture();
    if (!target) {
        Engine::Log::Error("[AvatarRender].CaptureTexture2D : the camera has no target texture", this);
        return;
    }
    // Borrowed maps are checked again right before the picture. If the source no longer matches,
    // BakeTextures draws this body's own maps and ends the sharing.
    if (_bakesShared && !TakeSourceBakes()) {
        // The source changed or went since: the picture is of the body's own look.
        BakeTextures();
    }
    Engine::RenderTexture::SetActive(target.Get());
    // The clipping is brought up to date before Render so that the picture uses it. The method is
    // called by its name as text, so renaming it would not be noticed when compiling.
    if (CameraClippingPlane) {
        Engine::CallMethod(*CameraClippingPlane, "UpdateClipping");
    }
    Camera->Render();
    Engine::Texture2D& preview = asd.GetAvatarPreview();
    // The preview takes the target's size, because the whole target is read into it below. A
    // preview that already fits keeps its storage.
    if (preview.Width() != target->Width() || preview.Height() != target->Height()) {
        preview.Reinitialize(target->Width(), target->Height());
    }
    // ReadPixels copies from the active render texture, so the target is set again in case
    // rendering changed it.
    Engine::RenderTexture::SetActive(target.Get());
    preview.ReadPixels(Engine::Rect(0, 0, static_cast<float>(target->Width()), static_cast<float>(target->Height())));
    preview.Apply();
    // Leaves no render texture active, so later drawing or reading does not hit the camera's
    // target by accident.
    Engine::RenderTexture::SetActive(nullptr);
}

}  // namespace Quorvel::ZR2024
