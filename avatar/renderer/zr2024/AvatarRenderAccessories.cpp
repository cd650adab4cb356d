// How the 2024 renderer puts one accessory on one type: models on attachment points, colours, chromas, skin layers,
// and the effects of hats on the hair and of gloves on the nails.

#include <algorithm>

#include "avatar/renderer/zr2024/AvatarRender.h"
#include "avatar/renderer/zr2024/AvatarShaderProperties.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/Boxed.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/reflection/Members.h"
#include "engine/core/reflection/TypeInfo.h"
#include "engine/core/text/Strings.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace Quorvel::ZR2024 {
namespace {

// Shared by three range checks, in SetAccessory, CheckHairsBlendshapes and CheckNailsCoverage.
// Each logs it and then goes on with position 0 of its list.
constexpr const char* c_NoLongerExists = "Trying to access a personnalization that no longer exist, goes to default";

// Matches by material name, ignoring case, so renaming a material on a glasses prop changes which
// of its parts take colours and chromas.
bool IsGoggle(const Engine::Material& material) {
    return Engine::Strings::ContainsIgnoreCase(material.Name(), "goggle");
}

// The goggle test wins over the glass test: a material named "GoggleGlass" counts as a goggle and
// not as a lens, so no material is both.
bool IsLens(const Engine::Material& material) {
    return Engine::Strings::ContainsIgnoreCase(material.Name(), "glass") && !IsGoggle(material);
}

/// Props come on their templates' layers; the body's cameras (the photo camera among them) draw the body's.
void PutOnLayer(Engine::Transform& transform, int layer) {
    transform.GetGameObject()->SetLayer(layer);
    for (int child = 0; child < transform.ChildCount(); ++child) {
        PutOnLayer(*transform.GetChild(child), layer);
    }
}

// These two types can have models in a slot array (storedHandClothes or storedHandJewels) besides
// the main one in storedAccessories. Removal, building and the gathering of materials all have to
// cover both places.
bool HasAdditionalModels(AccessoryType type) {
    return type == AccessoryType::HandClothes || type == AccessoryType::HandJewels;
}

bool Exists(const Engine::Ref<Engine::GameObject>& model) {
    return model.Get() != nullptr;
}

// Looks at child 0 alone and at that child's own active flag. An attachment point therefore counts
// as occupied only through its first child, which is why a replaced model has to leave its bone
// before this is asked.
bool FirstChildActive(const Engine::Transform* bone) {
    if (bone == nullptr || bone->ChildCount() == 0) {
        return false;
    }
    const Engine::Ref<Engine::Transform> child = bone->GetChild(0);
    return child && child->GetGameObject()->ActiveSelf();
}

// Gives white when the palette is past the end of the list, is null, is empty or starts with a
// null colour. The palette must not be negative, as only the upper bound is tested.
Engine::Color FirstColorOf(const AccessoriesList& list, int palette) {
    if (palette >= static_cast<int>(list.colors.size()) || !list.colors[palette]) {
        return AvatarShaderProperties::White;
    }
    const auto& colors = list.colors[palette]->Items();
    if (colors.empty() || !colors.front()) {
        return AvatarShaderProperties::White;
    }
    return colors.front()->Value();
}

// The blend-shape synchronisers of a prop copy the head's face shapes; they are found by name so that the renderer
// needs nothing of their class but its "CopyFromMesh" field.
void PointSynchronizersAt(Engine::GameObject& model, Engine::SkinnedMeshRenderer* head) {
    for (const Engine::Ref<Engine::Behaviour>& behaviour : model.GetComponentsInChildren<Engine::Behaviour>(true)) {
        if (behaviour && behaviour->GetType().Name() == "BlendshapesSynchronizer") {
            Engine::CallMethod(*behaviour, "CopyFromMesh",
                               Engine::Boxed::Of(Engine::Ref<Engine::SkinnedMeshRenderer>(head)));
        }
    }
}

}  // namespace

// Puts the accessory at a position of the type's list on the avatar: removes the old models,
// builds new ones, applies colours or a chroma, updates the skin layer and then the hair and nails
// that depend on it. A preview changes what is shown but not accessoriesIndexes or
// storedChromasIndexes. Returns the accessory shown, or null when there is no head, list or entry;
// those exits come before any model is touched, so the current look stays.
std::shared_ptr<Accessory> AvatarRender::SetAccessory(int index, AccessoryType type, bool isPreview,
                                                      bool previewChroma) {
    if (!HeadGeo) {
        return nullptr;
    }
    AccessoriesList* list = FindAccessoriesList(type);
    if (list == nullptr) {
        return nullptr;
    }
    const int t = static_cast<int>(type);
    Engine::Transform* bone = BoneOf(type);
    std::vector<Engine::Ref<Engine::Material>> materials = GetAccessoryMaterials(type);
    std::vector<Engine::Ref<Engine::GameObject>> toDestroy;
    // -1 stands for the accessory equipped for this type. After hat 5 was previewed over equipped
    // hat 2, a call with -1 resolves to 2 and brings that hat back.
    if (index == -1) {
        index = accessoriesIndexes[t];
    }
    // Positions come from other players' looks too: a bad one falls back to the list's first accessory.
    const int count = static_cast<int>(list->personalizations.size());
    if (index < 0 || index >= count) {
        Engine::Log::Error(c_NoLongerExists, this);
        index = 0;
    }
    // An empty list gets here with index already set to 0, which is no valid position either, so
    // it has to stop before AccessoryAt.
    if (count == 0) {
        Engine::Log::Error(
            "Trying to access a personnalization in a list that contains no personalization, skipping equip", this);
        return nullptr;
    }
    std::shared_ptr<Accessory> accessory = AccessoryAt(type, index);
    if (!accessory) {
        Engine::Log::Error("Accessory null in list: " + std::string(Engine::EnumName(type)), this);
        return nullptr;
    }

    // Removal of the models shown before; the same accessory keeps its models.
    if ((Exists(storedAccessories[t]) || HasAdditionalModels(type)) && index != accessoriesPreviewIndexes[t]) {
        // Detaching happens now and destruction near the end. Once off its bone, the old model is
        // no longer the bone's first child, so the hair check cannot take a removed hat for one
        // still worn.
        const auto detach = [&toDestroy](Engine::Ref<Engine::GameObject>& model) {
            if (Exists(model)) {
                model->GetTransform()->SetParent(nullptr);
                toDestroy.push_back(model);
            }
            model = nullptr;
        };
        detach(storedAccessories[t]);
        // Forgetting the built position matters when the new accessory has no prop: nothing is
        // built then, and going back to the former position must build its models again instead of
        // being taken for unchanged.
        accessoriesPreviewIndexes[t] = -1;
        if (type == AccessoryType::HandClothes) {
            std::for_each(storedHandClothes.begin(), storedHandClothes.end(), detach);
        } else if (type == AccessoryType::HandJewels) {
            std::for_each(storedHandJewels.begin(), storedHandJewels.end(), detach);
        }
    }

    int chromaShown = storedChromasIndexes[t];
    // A locked chroma is replaced by chroma 0 unless the call explicitly previews chromas. An
    // ordinary preview makes the swap for display only; equipping also stores the 0.
    if (!(isPreview && previewChroma)) {
        const std::shared_ptr<Chroma> chroma = ChromaAt(*accessory, chromaShown);
        if (chroma && chroma->Locked()) {
            chromaShown = 0;
            if (!isPreview) {
                storedChromasIndexes[t] = 0;
            }
        }
    }

    // Building.
    if (index != accessoriesPreviewIndexes[t]) {
        const bool hasAdditional = HasAdditionalModels(type) && !accessory->additionalsProps.empty();
        if (accessory->prop || hasAdditional) {
            if (accessory->prop) {
                storedAccessories[t] = Engine::Instantiate(accessory->prop, bone);
                if (storedAccessories[t]) {
                    PutOnLayer(*storedAccessories[t]->GetTransform(), GetGameObject()->Layer());
                }
            }
            if (HasAdditionalModels(type)) {
                const bool clothes = type == AccessoryType::HandClothes;
                const int slots = clothes ? c_HandClothesCount : c_HandJewelsCount;
                // The slot arrays have a fixed size, so props beyond the slot count are not built.
                // Prop n goes to slot n, and a null prop leaves its slot empty, as the removal
                // above has already cleared it.
                const int props = std::min(slots, static_cast<int>(accessory->additionalsProps.size()));
                for (int n = 0; n < props; ++n) {
                    const AdditionalProp& additional = accessory->additionalsProps[n];
                    if (!additional.prop) {
                        continue;
                    }
                    Engine::Ref<Engine::GameObject> model =
                        Engine::Instantiate(additional.prop, BoneOf(additional.bone));
                    PutOnLayer(*model->GetTransform(), GetGameObject()->Layer());
                    if (clothes) {
                        storedHandClothes[n] = model;
                    } else {
                        storedHandJewels[n] = model;
                    }
                }
            }
            // Recorded only when something was built. An accessory made of textures alone leaves
            // the value as it was.
            accessoriesPreviewIndexes[t] = index;
            if (Exists(storedAccessories[t])) {
                // HeadGeo can be dereferenced here because the method returned at the top if it
                // was missing.
                PointSynchronizersAt(*storedAccessories[t], HeadGeo.Get());
                if (type == AccessoryType::Beards) {
                    RetargetBeardsBones(
                        type, storedAccessories[t]->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true));
                }
            }
            // The list gathered at the start came from the models present before the build, so it
            // has to be read again for the colours to reach the new ones.
            materials = GetAccessoryMaterials(type);
        }
    }

    // Raised for previews too, so the secondary slider follows the accessory on show and not only
    // the equipped one.
    OnSetSecondaryColorSliders().Raise(accessory->hasSecondaryColor, type);

    const int chromaCount = static_cast<int>(accessory->chromas.size());
    // False for an accessory without chromas and for a position past the end: with 3 chromas,
    // positions 0 to 2 are in the list and 3 is not.
    const bool chromaInList = chromaShown >= 0 && chromaShown < chromaCount;
    // On glasses only the goggle materials take the player's colours; lenses and other parts keep
    // theirs. For the other types every material takes them.
    const auto takesColors = [type](const Engine::Material& material) {
        return type != AccessoryType::Glasses || IsGoggle(material);
    };
    // Palette colours go with chroma 0 or with no valid chroma. With 4 chromas, position 2 skips
    // this block and ApplyChroma sets the base colour to white; position 0 runs it and then gets
    // chroma 0's textures; position 7 runs it too and falls to the branch for chromas outside the
    // list.
    if (chromaShown == 0 || !chromaInList) {
        for (int n = 0; n < static_cast<int>(list->colors.size()); ++n) {
            const std::shared_ptr<TypedColor> inEffect = GetEquippedColor(type, n);
            const bool used = n == 0 ? accessory->hasColor : (n == 1 ? accessory->hasSecondaryColor : true);
            Engine::Color color = AvatarShaderProperties::White;
            // The order of precedence is white for an accessory coloured by its texture, then the
            // equipped colour, then the first colour of the palette if the accessory uses that
            // palette, and white otherwise.
            if (accessory->useTextureColor) {
                color = AvatarShaderProperties::White;
            } else if (inEffect) {
                color = inEffect->GetColor();
            } else if (used) {
                color = FirstColorOf(*list, n);
            }
            for (const Engine::Ref<Engine::Material>& material : materials) {
                if (material && takesColors(*material)) {
                    material->SetColor(
                        n == 0 ? AvatarShaderProperties::BaseColor : AvatarShaderProperties::SecondaryColor, color);
                }
            }
            // inEffect is the equipped colour, not the fallback computed above, and it is passed
            // on even when null.
            if (!isPreview) {
                OnSetEquippedColor().Raise(inEffect);
            }
        }
        // These textures remain only if the chroma chosen below has no texture variable; otherwise
        // the chroma step writes over them.
        if (accessory->texture && chromaCount > 0) {
            const std::shared_ptr<TextureASN> own = accessory->texture->Value();
            for (const Engine::Ref<Engine::Material>& material : materials) {
                if (material && takesColors(*material)) {
                    SetTextureASN(*material, own.get(), true);
                }
            }
        }
    }

    if (chromaInList) {
        const std::shared_ptr<Chroma> chroma = ChromaAt(*accessory, chromaShown);
        if (chroma && chroma->textureASN) {
            for (const Engine::Ref<Engine::Material>& material : materials) {
                if (!material) {
                    continue;
                }
                // Lenses take the chroma's secondary set, without turning on the metallic keyword;
                // the remaining materials take the main set.
                if (type == AccessoryType::Glasses && IsLens(*material)) {
                    ApplyChroma(chroma->secondaryTextureASN.Get(), false, *material, chromaShown);
                } else {
                    ApplyChroma(chroma->textureASN.Get(), true, *material, chromaShown);
                }
            }
        } else {
            Engine::Log::Error("Trying to access a chroma that doesn't exist: " + accessory->PersonalizationID, this);
        }
    } else {
        // A position outside the list still gets the first chroma's textures, but as the plain
        // look: with 3 chromas and position 5, chroma 0's set is applied and IsChromas is 0.
        if (chromaCount > 0) {
            const std::shared_ptr<Chroma> first = ChromaAt(*accessory, 0);
            if (first && first->textureASN) {
                const std::shared_ptr<TextureASN> set = first->textureASN->Value();
                for (const Engine::Ref<Engine::Material>& material : materials) {
                    if (material) {
                        SetTextureASN(*material, set.get(), true);
                    }
                }
            } else {
                Engine::Log::Error("Trying to access a chroma that doesn't exist: " + accessory->PersonalizationID,
                                   this);
            }
        }
        // Some materials outlive the accessory, such as those of the hands and eyes, and would
        // otherwise keep the 1 that an earlier chroma set.
        for (const Engine::Ref<Engine::Material>& material : materials) {
            if (material) {
                material->SetFloat(AvatarShaderProperties::IsChromas, 0.0f);
            }
        }
    }

    if (accessory->texture) {
        SetAccessoryTexture(*accessory, type, chromaShown, *list);
    } else {
        // Without a texture of its own, the accessory must still clear this type's layer, or what
        // the previous one put there would stay. The flag is set here because the skin changes on
        // this path as well.
        ClearLayer(type);
        mustBake = true;
    }
    if (accessory->blendshape != PersonalizationsBlendshapes::None) {
        SetPersonalizationBlendshapes(accessory->blendshape);
    }
    for (const Engine::Ref<Engine::GameObject>& model : toDestroy) {
        Engine::Destroy(model.Get());
    }
    // The position is passed on because accessoriesIndexes is updated only further down, and not
    // at all in a preview. For other types -1 makes the check use the equipped hat.
    CheckHairsBlendshapes(type, type == AccessoryType::Hats ? index : -1);
    // Must come after the colour step: that step writes the whole base colour of the nails, alpha
    // included, and this one then sets the alpha the gloves call for.
    CheckNailsCoverage(type, type == AccessoryType::Gloves ? index : -1);
    if (!isPreview) {
        // The event carries the new position itself, as accessoriesIndexes still holds the
        // previous one when it is raised.
        OnSetEquippedPersonalization().Raise(index, PersonalizationType::Accessory, t);
        accessoriesIndexes[t] = index;
    }
    return accessory;
}

// Puts one chroma's textures on one material. A position above 0 also whitens the base colour and
// sets IsChromas to 1, while position 0 keeps the palette colour and sets it to 0. A null variable
// or an empty one counts as having no set.
void AvatarRender::ApplyChroma(const TextureASNVariable* variable, bool metallic, Engine::Material& material,
                               int chromaShown) {
    const std::shared_ptr<TextureASN> set = variable != nullptr ? variable->Value() : nullptr;
    if (set) {
        if (chromaShown > 0) {
            material.SetColor(AvatarShaderProperties::BaseColor, AvatarShaderProperties::White);
        }
        material.SetFloat(AvatarShaderProperties::IsChromas, chromaShown > 0 ? 1.0f : 0.0f);
        SetTextureASN(material, set.get(), metallic);
        return;
    }
    // Without a set, the material goes back to its default textures, but only if they were cached.
    // A material with no entry was never changed by SetTextureASN, so there is nothing to restore.
    if (FindDefaultTextures(material) != nullptr) {
        SetTextureASN(material, nullptr, metallic);
    }
}

// Searches by the material's identity, not its name, and returns null if it has no entry. The
// pointer leads into the cache itself, so use it before adding another entry.
AvatarRender::TexturesCacheEntry* AvatarRender::FindDefaultTextures(const Engine::Material& material) {
    for (auto& [cached, entry] : _defaultTexturesCache) {
        if (cached.Get() == &material) {
            return &entry;
        }
    }
    return nullptr;
}

// Puts a texture set on a material, or its original textures when the set is null. The metallic
// keyword is only ever turned on here; passing false leaves it as it is.
void AvatarRender::SetTextureASN(Engine::Material& material, const TextureASN* textureASN, bool metallic) {
    TexturesCacheEntry* defaults = FindDefaultTextures(material);
    // The originals must be saved before the first SetTexture call. Saved later, they would be an
    // accessory's textures, and restoring would bring back the wrong look.
    if (defaults == nullptr) {
        _defaultTexturesCache.emplace_back(
            Engine::Ref<Engine::Material>(&material),
            TexturesCacheEntry{material.GetTexture(AvatarShaderProperties::BaseMap),
                               material.GetTexture(AvatarShaderProperties::MetallicGlossMap),
                               material.GetTexture(AvatarShaderProperties::BumpMap)});
        defaults = &_defaultTexturesCache.back().second;
    }
    const auto pick = [](const Engine::Ref<Engine::Texture2D>& texture, const Engine::Ref<Engine::Texture>& fallback) {
        return texture ? static_cast<Engine::Texture*>(texture.Get()) : fallback.Get();
    };
    const TexturesCacheEntry entry = *defaults;
    if (metallic) {
        material.EnableKeyword(AvatarShaderProperties::MetallicKeyword);
    }
    if (textureASN == nullptr) {
        material.SetTexture(AvatarShaderProperties::BaseMap, entry.albedo.Get());
        material.SetTexture(AvatarShaderProperties::MetallicGlossMap, entry.smoothness.Get());
        material.SetTexture(AvatarShaderProperties::BumpMap, entry.normal.Get());
        return;
    }
    // The fallback works map by map: a set with only an Albedo changes the base map and puts the
    // material's original smoothness and normal maps back, so nothing of the previous set remains.
    material.SetTexture(AvatarShaderProperties::BaseMap, pick(textureASN->Albedo, entry.albedo));
    material.SetTexture(AvatarShaderProperties::MetallicGlossMap, pick(textureASN->Smoothness, entry.smoothness));
    material.SetTexture(AvatarShaderProperties::BumpMap, pick(textureASN->Normal, entry.normal));
}

// Collects the materials that colours, chromas and nail coverage act on. Most types use the first
// renderer of their model; fingernails and pupils have theirs on the body's own meshes, so those
// are found without any model. The result is empty when nothing is shown.
std::vector<Engine::Ref<Engine::Material>> AvatarRender::GetAccessoryMaterials(AccessoryType type) {
    std::vector<Engine::Ref<Engine::Material>> materials;
    const Engine::Ref<Engine::GameObject>& main = storedAccessories[static_cast<int>(type)];
    const auto firstOf = [](const Engine::Ref<Engine::GameObject>& model) -> Engine::Ref<Engine::Renderer> {
        return Exists(model) ? model->GetComponentInChildren<Engine::Renderer>() : nullptr;
    };
    const auto addFirst = [&](const Engine::Ref<Engine::GameObject>& model) {
        if (const Engine::Ref<Engine::Renderer> renderer = firstOf(model)) {
            materials.push_back(renderer->Material());
        }
    };
    switch (type) {
        case AccessoryType::HandClothes:
            addFirst(main);
            std::for_each(storedHandClothes.begin(), storedHandClothes.end(), addFirst);
            break;
        case AccessoryType::HandJewels:
            addFirst(main);
            std::for_each(storedHandJewels.begin(), storedHandJewels.end(), addFirst);
            break;
        case AccessoryType::Fingernails:
            if (HandsGeo) {
                materials.push_back(HandsGeo->Material());
            }
            break;
        // All materials of the renderer are needed here, since goggles and lenses are told apart
        // by material.
        case AccessoryType::Glasses:
            if (const Engine::Ref<Engine::Renderer> renderer = firstOf(main)) {
                materials = renderer->Materials();
            }
            break;
        // Earrings can have several renderers, and each has to be coloured, inactive ones
        // included.
        case AccessoryType::Earrings:
            if (Exists(main)) {
                for (const Engine::Ref<Engine::Renderer>& renderer :
                     main->GetComponentsInChildren<Engine::Renderer>(true)) {
                    materials.push_back(renderer->Material());
                }
            }
            break;
        case AccessoryType::Pupils:
            for (const Engine::Ref<Engine::SkinnedMeshRenderer>& eye : EyesGeo) {
                if (eye) {
                    materials.push_back(eye->Material());
                }
            }
            break;
        default:
            addFirst(main);
            break;
    }
    return materials;
}

// Makes a beard follow the avatar's skeleton by taking the root bone and bones of a body renderer
// that uses the same mesh. Bone weights refer to bones by position, so an array can only be
// borrowed from a renderer of the same mesh. A beard without a match keeps its own bones.
void AvatarRender::RetargetBeardsBones(AccessoryType type,
                                       const std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>>& BeardModel) {
    const bool includeInactive = BoneOf(type) != nullptr;
    const std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> body =
        GetComponentsInChildren<Engine::SkinnedMeshRenderer>(includeInactive);
    for (const Engine::Ref<Engine::SkinnedMeshRenderer>& beard : BeardModel) {
        if (!beard) {
            continue;
        }
        for (const Engine::Ref<Engine::SkinnedMeshRenderer>& renderer : body) {
            // The beard's own renderers share its mesh too; only the body's give it a skeleton.
            const bool ownRenderer = std::find(BeardModel.begin(), BeardModel.end(), renderer) != BeardModel.end();
            if (renderer && !ownRenderer && renderer->SharedMesh() == beard->SharedMesh()) {
                beard->SetRootBone(renderer->RootBone().Get());
                beard->SetBones(renderer->Bones());
            }
        }
    }
}

// Applies the first preset registered for this type; a type without a preset changes nothing.
void AvatarRender::SetPersonalizationBlendshapes(PersonalizationsBlendshapes type) {
    const auto preset =
        std::find_if(PersonalizationBlendshapes.begin(), PersonalizationBlendshapes.end(),
                     [type](const PersonalizationBlendshapePreset& candidate) { return candidate.type == type; });
    if (preset != PersonalizationBlendshapes.end()) {
        SetBlendshapes(*preset);
    }
}

// Flattens the hair under a hat that asks for it. Runs for both hats and hair, since a change of
// either alters the result, and does nothing if no hair is active or its mesh has no blend shapes.
// A negative hatIndex means the equipped hat.
void AvatarRender::CheckHairsBlendshapes(AccessoryType type, int hatIndex) {
    if (type != AccessoryType::Hats && type != AccessoryType::Hairs) {
        return;
    }
    Engine::Transform* hairBone = BoneOf(AccessoryType::Hairs);
    if (!FirstChildActive(hairBone)) {
        return;
    }
    const bool hatShown = FirstChildActive(BoneOf(AccessoryType::Hats));
    const Engine::Ref<Engine::SkinnedMeshRenderer> hair =
        hairBone->GetGameObject()->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    if (!hair || !hair->SharedMesh() || hair->SharedMesh()->BlendShapeCount() == 0) {
        return;
    }
    if (hatIndex < 0) {
        hatIndex = accessoriesIndexes[static_cast<int>(AccessoryType::Hats)];
    }
    const AccessoriesList* hats = FindAccessoriesList(AccessoryType::Hats);
    // Checked again here because an equipped position read from accessoriesIndexes has not passed
    // SetAccessory's check. A bad one falls back to the first hat.
    if (hats != nullptr && (hatIndex < 0 || hatIndex >= static_cast<int>(hats->personalizations.size()))) {
        Engine::Log::Error(c_NoLongerExists, this);
        hatIndex = 0;
    }
    const std::shared_ptr<Accessory> hat = AccessoryAt(AccessoryType::Hats, hatIndex);
    // Shape 0 is the flattening one. The weight is written in both cases, so taking off a
    // flattening hat brings it from 100 back to 0.
    hair->SetBlendShapeWeight(0, hatShown && hat && hat->Flatten ? 100.0f : 0.0f);
}

// Hides the nails under gloves that cover them and shows them again otherwise. Runs when either
// type changes; with a negative glovesIndex, as when fingernails are set, the equipped gloves
// decide.
void AvatarRender::CheckNailsCoverage(AccessoryType type, int glovesIndex) {
    if (type != AccessoryType::Fingernails && type != AccessoryType::Gloves) {
        return;
    }
    if (glovesIndex < 0) {
        glovesIndex = accessoriesIndexes[static_cast<int>(AccessoryType::Gloves)];
    }
    const AccessoriesList* gloves = FindAccessoriesList(AccessoryType::Gloves);
    if (gloves != nullptr && (glovesIndex < 0 || glovesIndex >= static_cast<int>(gloves->personalizations.size()))) {
        Engine::Log::Error(c_NoLongerExists, this);
        glovesIndex = 0;
    }
    const std::shared_ptr<Accessory> worn = AccessoryAt(AccessoryType::Gloves, glovesIndex);
    const float alpha = worn && worn->CoverNails ? 0.0f : 1.0f;
    for (const Engine::Ref<Engine::Material>& material : GetAccessoryMaterials(AccessoryType::Fingernails)) {
        if (!material) {
            continue;
        }
        // The colour is read back first so that only its alpha changes and the nail colour is
        // there again when the gloves come off.
        Engine::Color color = material->GetColor(AvatarShaderProperties::BaseColor);
        color.a = alpha;
        material->SetColor(AvatarShaderProperties::BaseColor, color);
    }
}

// Destroys a model at once and clears the caller's reference, so the slot reads as empty
// afterwards. An already empty reference is accepted.
void AvatarRender::DestroyModel(Engine::Ref<Engine::GameObject>& model) {
    if (Exists(model)) {
        Engine::Destroy(model.Get());
    }
    model = nullptr;
}

}  // namespace Quorvel::ZR2024
