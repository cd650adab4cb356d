/*
 * Collects the look changes of one avatar and turns them into baked textures on its materials.
 * ManageBakingEnqueue files a changed item under its own type and, where it paints skin, in the
 * head or hand layer list. BakeAndApply then walks the queue: for each type it returns the old
 * textures to their pool, bakes again through the shared baker, caches the result and writes it to
 * the materials. The layer lists outlive a bake, because a skin is composed again from its whole
 * list when one layer changes. Pools are chosen by GetTextureSize, so baking and releasing a type
 * must agree on its size.
 */
#include "avatar/bake/PlayerAvatarBaker.h"

#include <algorithm>

#include <fmt/format.h>

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/props/AccessoryGraphicAssets.h"
#include "avatar/props/AccessoryProp.h"
#include "avatar/view/PlayerAvatarView.h"
#include "avatar/view/TextureASN.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/textures/Texture2D.h"

namespace Quorvel {
namespace {

using TextureType = TextureBaker::TextureType;
using TextureSize = TextureBaker::TextureSize;

constexpr const char* c_Albedo = "_Albedo";
constexpr const char* c_Specular = "_Specular";
constexpr const char* c_Metalness = "_Metalness";
constexpr const char* c_Normal = "_Normal";
constexpr const char* c_IsMetallic = "_IsMetallic";
constexpr const char* c_SrcBlend = "_SrcBlend";
constexpr const char* c_DstBlend = "_DstBlend";
constexpr const char* c_ZWrite = "_ZWrite";
constexpr const char* c_Cull = "_Cull";
constexpr const char* c_Surface = "_Surface";
constexpr const char* c_BlendModePreserveSpecular = "_BlendModePreserveSpecular";

const char* TextureTypeName(TextureType type) {
    return type == TextureType::Default ? "Default" : "Additional";
}

// An unset reference and an asset of another class both end as null here, since dynamic_cast
// passes null through. Callers therefore need one test to learn whether an item has the set.
std::shared_ptr<TextureASN> TextureSetOf(const Engine::Ref<Engine::DataAsset>& variable) {
    const auto* set = dynamic_cast<const TextureASNVariable*>(variable.Get());
    return set != nullptr ? set->Value() : nullptr;
}

// Null when the accessory's graphic assets are unset or of another class. ManageBakingEnqueue
// ignores such items, while the bake methods test the result again before reading it.
Engine::Ref<AccessoryGraphicAssets> GraphicAssetsOf(Accessory& accessory) {
    return dynamic_cast<AccessoryGraphicAssets*>(accessory.GetGraphicAssets().Get());
}

Engine::Texture* TextureOf(const Engine::Ref<Engine::Texture2D>& texture) {
    return texture.Get();
}

}  // namespace

PlayerAvatarBaker::PlayerAvatarBaker(PlayerAvatarView& view, TextureBaker& baker) : _view(&view), _baker(&baker) {}

// The size also picks the pool. ClearBakingCache calls this again to find where a type's textures
// go back, so a bake must draw from the same size. Skin and the face layers share _1024, and types
// without a case, such as Glasses and Pupils, get _512.
TextureSize PlayerAvatarBaker::GetTextureSize(AccessoryType type) {
    switch (type) {
        case AccessoryType::Skin:
        case AccessoryType::Eyebrows:
        case AccessoryType::FaceMakeUp:
        case AccessoryType::EyeMakeUp:
        case AccessoryType::LipsMakeUp:
            return TextureSize::_1024;
        case AccessoryType::Eyelashes:
        case AccessoryType::Nails:
        case AccessoryType::HandJewels:
            return TextureSize::_256;
        default:
            return TextureSize::_512;
    }
}

// Types whose default set is a layer of the head skin. Hairs and Beard are absent because they
// paint the face with their additional set, and only when they have one; ManageBakingEnqueue
// handles them apart.
bool PlayerAvatarBaker::HasHeadTexture(AccessoryType type) {
    return type == AccessoryType::Skin || type == AccessoryType::Eyebrows || type == AccessoryType::FaceMakeUp ||
           type == AccessoryType::EyeMakeUp || type == AccessoryType::LipsMakeUp;
}

// Skin appears here as well as among the head types, so one skin change updates both lists.
bool PlayerAvatarBaker::HasHandsTexture(AccessoryType type) {
    return type == AccessoryType::Skin || type == AccessoryType::Gloves;
}

// ---- Recording changes ----

void PlayerAvatarBaker::Enqueue(AccessoryType type) {
    // The set keeps each type in the queue once, while the vector keeps the order of first
    // request. Changing Eyebrows and then LipsMakeUp gives Skin, Eyebrows, LipsMakeUp: the second
    // request for Skin adds nothing, and the skin is composed once with both changes.
    if (_enqueuedTypes.insert(type).second) {
        _bakingQueue.push_back(type);
    }
}

// Records a change without baking it. Several changes to one type before the next bake collapse
// into the last one, because Set replaces the value of a present key. An accessory that is null or
// has no usable graphic assets leaves the queue and the lists as they were.
void PlayerAvatarBaker::ManageBakingEnqueue(const std::shared_ptr<Accessory>& accessory) {
    if (!accessory) {
        return;
    }
    const Engine::Ref<AccessoryGraphicAssets> graphicAssets = GraphicAssetsOf(*accessory);
    if (!graphicAssets) {
        return;
    }
    const AccessoryType type = accessory->type;
    if (HasHeadTexture(type)) {
        // A face layer cannot be redrawn alone: the head texture is composed from all its layers,
        // so the skin is queued in place of the layer. The type itself is queued further down too.
        Enqueue(AccessoryType::Skin);
        _bakingListHead.Set(type, {TextureType::Default, 0, accessory});
    }
    if (type == AccessoryType::Hairs || type == AccessoryType::Beard) {
        // Hair and beard paint their additional set on the face, when they have one.
        if (TextureSetOf(graphicAssets->AdditionalTexture)) {
            // The additional set is the part painted on the skin; the default set is baked below
            // for the item's own materials.
            Enqueue(AccessoryType::Skin);
            _bakingListHead.Set(type, {TextureType::Additional, 0, accessory});
        } else if (_bakingListHead.Contains(type)) {
            // The previous hair or beard painted the face and this one does not. The skin must be
            // baked again without that layer, or its paint would stay on the head. When no layer
            // was listed, the skin is left alone.
            Enqueue(AccessoryType::Skin);
            _bakingListHead.Remove(type);
        }
        // Without a prop there are no materials of its own to bake for, so the item ends as a skin
        // layer at most.
        if (!graphicAssets->Prop) {
            return;
        }
    }
    if (HasHandsTexture(type)) {
        Enqueue(AccessoryType::Skin);
        // The skin's additional set is the base of the hands, as its default set is the base of
        // the head. Gloves add their default set over it. BakeSkin later reads the base entry's
        // TextureType to decide which half of the cache to fill.
        _bakingListHand.Set(
            type, {type == AccessoryType::Skin ? TextureType::Additional : TextureType::Default, 0, accessory});
    }
    Enqueue(type);
    // Set together with the queue entry, so a type queued for its own bake has its item here. Skin
    // can be queued without one, through a face layer or gloves, and its case in BakeAndApply does
    // not read this list.
    _bakingListCustos.Set(type, {TextureType::Default, 0, accessory});
}

// ---- Baking ----

void PlayerAvatarBaker::BakeAndApply() {
    // Does nothing when no change was recorded, so it can run every frame.
    if (_bakingQueue.empty() || !_view || !_baker) {
        return;
    }
    for (const AccessoryType type : _bakingQueue) {
        // The old textures go back before the bake, which lets the bake take them again instead of
        // needing new ones. Removing the cache entry matters too: CacheBaking prefers stored
        // fields, so a leftover entry would win over the fresh textures. The returned list is
        // needed after the bake to find materials still showing a released texture.
        const std::vector<Engine::Ref<Engine::RenderTexture>> released = ClearBakingCache(type, true);
        const BakeQueueEntry* custo = _bakingListCustos.Find(type);
        switch (type) {
            case AccessoryType::Skin:
                // Both skins are baked whichever list changed, because the Skin cache entry just
                // cleared held the textures of both. Baking only one would leave the other
                // material without its texture.
                BakeSkin(_bakingListHead, _view->HeadMaterial().Get());
                BakeSkin(_bakingListHand, _view->HandsMaterial().Get());
                break;
            case AccessoryType::Pupils:
                if (custo != nullptr) {
                    BakeEyes(*custo);
                }
                break;
            case AccessoryType::Eyelashes:
                if (custo != nullptr) {
                    // Eyelashes are set transparent whatever the item, while the nails depend on
                    // the gloves worn.
                    BakeSimpleColor(_view->EyeLashesMaterial().Get(), *custo, true);
                }
                break;
            case AccessoryType::Nails:
                if (custo != nullptr) {
                    BakeSimpleColor(_view->NailsMaterial().Get(), *custo, NailsCovered());
                }
                break;
            default:
                if (custo != nullptr) {
                    BakeAccessory(*custo, false);
                }
                break;
        }
        // Must follow the bake: it compares the released textures with the ones now in the cache.
        ForgetReleasedTextures(type, released);
    }
    // Cleared together with the queue. A type left in the set would be refused by Enqueue from
    // then on and would not be baked again.
    _enqueuedTypes.clear();
    _bakingQueue.clear();
    // Only the per-item list is emptied. The head and hand lists stay, as the next skin bake needs
    // the layers that did not change.
    _bakingListCustos.Clear();
}

// True when gloves are worn, are not hidden, and their catalogue item has CoverNails set. A
// missing catalogue, an unknown id or an item that is not an Accessory counts as not covered, so
// the nails stay opaque.
bool PlayerAvatarBaker::NailsCovered() const {
    const auto gloves = _view->EquippedProps().find(AccessoryType::Gloves);
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    // Gloves switched off show the nails, as the view's own nail coverage does.
    if (gloves == _view->EquippedProps().end() || !catalogue || _view->HiddenProps().contains(AccessoryType::Gloves)) {
        return false;
    }
    const auto accessory = std::dynamic_pointer_cast<Accessory>(catalogue->GetCustoByID(gloves->second->CustoID()));
    return accessory && accessory->CoverNails;
}

// Picks the set and colour that the entry's TextureType asks for. SubColorIndex matters for the
// additional set alone. The texture may come back null, which the single-item bakes take as
// nothing to bake and BakeSkin passes on as an empty layer.
PlayerAvatarBaker::TextureAndColor PlayerAvatarBaker::GetTextureAndColor(const BakeQueueEntry& entry) const {
    if (!entry.Accessory) {
        return {};
    }
    if (entry.TextureType == TextureType::Additional) {
        const PlayerAvatarView::TextureAndColor found =
            _view->GetAdditionnalTextureAndColor(*entry.Accessory, entry.SubColorIndex);
        return {found.Texture, found.Color};
    }
    Engine::Ref<AccessoryGraphicAssets> graphicAssets;
    // The call needs somewhere to put the graphic assets; they are not used here.
    const PlayerAvatarView::TextureAndColor found = _view->GetDefaultTextureAndColor(*entry.Accessory, graphicAssets);
    return {found.Texture, found.Color};
}

// Composes one skin from its list and writes it to the given material. Without a Skin entry there
// is no base to paint on, so layers recorded before the first skin wait in the list until one
// arrives.
void PlayerAvatarBaker::BakeSkin(const OrderedSlotMap<AccessoryType, BakeQueueEntry>& list,
                                 Engine::Material* material) {
    const BakeQueueEntry* skin = list.Find(AccessoryType::Skin);
    if (list.Empty() || skin == nullptr) {
        return;
    }
    std::vector<std::shared_ptr<TextureASN>> layers;
    std::vector<Engine::Color> colours;
    const TextureAndColor base = GetTextureAndColor(*skin);
    // The skin goes first whatever its place in the list, and the others follow in list order.
    // Eyebrows, Skin, LipsMakeUp in the list become Skin, Eyebrows, LipsMakeUp as slots 0, 1 and
    // 2.
    layers.push_back(base.Texture);
    colours.push_back(base.Color);
    list.ForEach([&](AccessoryType type, const BakeQueueEntry& entry) {
        if (type == AccessoryType::Skin) {
            return;
        }
        const TextureAndColor layer = GetTextureAndColor(entry);
        // A null texture is pushed too, so that layers and colours keep the same index. The baker
        // fills such a slot with black and a zero colour.
        layers.push_back(layer.Texture);
        colours.push_back(layer.Color);
    });
    const BakingCache baked = _baker->BakeSkin(skin->TextureType, layers, colours, GetTextureSize(AccessoryType::Skin));
    baked.SetTexturesNames(fmt::format("{0}_{1}", TextureTypeName(skin->TextureType), skin->Accessory->Name));
    // The head bake fills the default half and the hands bake the additional half. Both are stored
    // under Skin, where CacheBaking merges them into one entry. This happens even when there is no
    // material to write to, so the textures can still be released.
    CacheBaking(AccessoryType::Skin, baked);
    if (material != nullptr) {
        const BakingCache::Triple half =
            skin->TextureType == TextureType::Default ? baked.DefaultToASN() : baked.AdditionalToASN();
        ApplyTextures(*material, half, false, false);
    }
}

// Bakes the albedo of one item and applies it to the materials of its type. Only the albedo is
// baked; the smoothness and normal maps are the item's own. An item without a texture set returns
// before anything is cached, and ForgetReleasedTextures then takes the old bake off the materials.
void PlayerAvatarBaker::BakeAccessory(const BakeQueueEntry& entry, bool isMetallic) {
    const TextureAndColor main = GetTextureAndColor(entry);
    if (!main.Texture) {
        return;
    }
    Accessory& accessory = *entry.Accessory;
    const AccessoryType type = accessory.type;
    const Engine::Ref<AccessoryGraphicAssets> graphicAssets = GraphicAssetsOf(accessory);
    BakingCache baked;
    BakingCache::Triple lens;
    const bool hasLens =
        type == AccessoryType::Glasses && graphicAssets && TextureSetOf(graphicAssets->AdditionalTexture) != nullptr;
    if (type == AccessoryType::Glasses) {
        // Glasses are tinted with one colour and no mask. The size is written out here and has to
        // equal GetTextureSize for Glasses, since that is the pool the textures are returned to.
        baked = _baker->BakeSimpleColor(TextureOf(main.Texture->Albedo), main.Color, TextureSize::_512);
        if (hasLens) {
            const PlayerAvatarView::TextureAndColor lensSet = _view->GetAdditionnalTextureAndColor(accessory, 1);
            if (lensSet.Texture) {
                const BakingCache lensBaked =
                    _baker->BakeSimpleColor(TextureOf(lensSet.Texture->Albedo), lensSet.Color, TextureSize::_512);
                // The lens albedo is kept in the additional half, so it is cached and released
                // along with the frame's. If the lens set gives no texture, lens stays empty and
                // the lens material is treated like the others below.
                baked.AdditionnalAlbedo = lensBaked.DefaultAlbedo;
                lens = {baked.AdditionnalAlbedo.Get(), lensSet.Texture->Smoothness.Get(),
                        lensSet.Texture->Normal.Get()};
            }
        }
    } else {
        Engine::Ref<AccessoryGraphicAssets> ignored;
        const PlayerAvatarView::MaskAndColor mask = _view->GetMaskAndColor(accessory, ignored);
        baked = _baker->BakeCustos(TextureOf(main.Texture->Albedo), mask.Mask.Get(), main.Color, mask.Color,
                                   GetTextureSize(type), false);
    }
    baked.SetTexturesNames(accessory.Name);
    CacheBaking(type, baked);

    const BakingCache::Triple triple{baked.DefaultAlbedo.Get(), main.Texture->Smoothness.Get(),
                                     main.Texture->Normal.Get()};
    Engine::Ref<Engine::Material> lensMaterial;
    if (hasLens) {
        const auto glasses = _view->EquippedProps().find(AccessoryType::Glasses);
        // The lens material is looked up on the first prop of the worn glasses. If there is none,
        // all materials take the frame's textures.
        if (glasses != _view->EquippedProps().end() && !glasses->second->Props().empty() &&
            glasses->second->Props().front()) {
            lensMaterial = glasses->second->Props().front()->LensesMaterial();
        }
    }
    for (const Engine::Ref<Engine::Material>& material : _view->GetAccessoryMaterials(type)) {
        if (!material) {
            continue;
        }
        // The lens needs its own baked albedo to be handled apart; it is then made transparent,
        // while the other materials of the glasses are set opaque.
        if (lensMaterial && material == lensMaterial && lens.Albedo) {
            ApplyTextures(*material, lens, false, true);
        } else {
            ApplyTextures(*material, triple, isMetallic, false);
        }
    }
}

// Bakes one tinted albedo for a single material, used for eyelashes and nails. As in BakeSkin, a
// null material still leaves the result cached for a later release.
void PlayerAvatarBaker::BakeSimpleColor(Engine::Material* material, const BakeQueueEntry& entry, bool transparent) {
    const TextureAndColor main = GetTextureAndColor(entry);
    if (!main.Texture) {
        return;
    }
    const AccessoryType type = entry.Accessory->type;
    const BakingCache baked =
        _baker->BakeSimpleColor(TextureOf(main.Texture->Albedo), main.Color, GetTextureSize(type));
    baked.SetTexturesNames(entry.Accessory->Name);
    CacheBaking(type, baked);
    if (material != nullptr) {
        ApplyTextures(*material,
                      {baked.DefaultAlbedo.Get(), main.Texture->Smoothness.Get(), main.Texture->Normal.Get()}, false,
                      transparent);
    }
}

// Bakes the pupils with the item's mask, which is null when it has none, and gives the same
// texture to each eye material. Only the albedo is written: the other maps and the blend settings
// of the eyes are not touched.
void PlayerAvatarBaker::BakeEyes(const BakeQueueEntry& entry) {
    const TextureAndColor main = GetTextureAndColor(entry);
    if (!main.Texture) {
        return;
    }
    const Engine::Ref<AccessoryGraphicAssets> graphicAssets = GraphicAssetsOf(*entry.Accessory);
    Engine::Texture* mask = graphicAssets ? graphicAssets->Mask.Get() : nullptr;
    const BakingCache baked =
        _baker->BakeEyes(TextureOf(main.Texture->Albedo), mask, main.Color, GetTextureSize(AccessoryType::Pupils));
    baked.SetTexturesNames(entry.Accessory->Name);
    CacheBaking(AccessoryType::Pupils, baked);
    for (const Engine::Ref<Engine::Material>& material : _view->EyesMaterial()) {
        if (material) {
            material->SetTexture(c_Albedo, baked.DefaultAlbedo.Get());
        }
    }
}

// ---- Caches ----

void PlayerAvatarBaker::CacheBaking(AccessoryType type, const BakingCache& cache) {
    // Fields already stored win and the new ones fill the gaps. With a default half stored by the
    // head bake, the hands bake adds its additional half. A second bake of the same half would
    // lose its textures from the cache, so the entry has to be cleared before a type is baked
    // again.
    if (const BakingCache* stored = _bakingCaches.Find(type)) {
        _bakingCaches.Set(type, BakingCache(*stored, cache));
        return;
    }
    _bakingCaches.Set(type, cache);
}

// Looks up the pool by the type's size, which must be the size the textures were baked at. Returns
// an empty list when the type has no cache. With remove false the entry stays, and the caller must
// drop it, as Release does.
std::vector<Engine::Ref<Engine::RenderTexture>> PlayerAvatarBaker::ClearBakingCache(AccessoryType type, bool remove) {
    std::vector<Engine::Ref<Engine::RenderTexture>> given;
    const BakingCache* cache = _bakingCaches.Find(type);
    if (cache == nullptr) {
        return given;
    }
    RenderTexturePool& pool = _baker->GetPool(GetTextureSize(type));
    for (const Engine::Ref<Engine::RenderTexture>& texture :
         {cache->DefaultAlbedo, cache->DefaultSpecular, cache->DefaultNormal, cache->AdditionnalAlbedo,
          cache->AdditionnalSpecular, cache->AdditionnalNormal}) {
        // A texture held in two fields is given back once.
        if (texture && std::find(given.begin(), given.end(), texture) == given.end()) {
            given.push_back(texture);
            pool.Release(texture);
        }
    }
    if (remove) {
        // Last, because the cache pointer refers to the entry that this destroys.
        _bakingCaches.Remove(type);
    }
    return given;
}

// The skin is shown by the head and hands materials, which are asked for by name. Either may be
// null, so callers test each one.
std::vector<Engine::Ref<Engine::Material>> PlayerAvatarBaker::MaterialsOf(AccessoryType type) const {
    if (type != AccessoryType::Skin) {
        return _view->GetAccessoryMaterials(type);
    }
    return {_view->HeadMaterial(), _view->HandsMaterial()};
}

void PlayerAvatarBaker::ForgetReleasedTextures(AccessoryType type,
                                               const std::vector<Engine::Ref<Engine::RenderTexture>>& released) {
    if (released.empty()) {
        return;
    }
    // A rebake that made nothing would leave the materials showing textures that the pool hands to the next bake,
    // of this avatar or another: they show their own maps again instead.
    std::vector<const Engine::Texture*> kept;
    if (const BakingCache* fresh = _bakingCaches.Find(type)) {
        kept = {fresh->DefaultAlbedo.Get(),     fresh->DefaultSpecular.Get(),     fresh->DefaultNormal.Get(),
                fresh->AdditionnalAlbedo.Get(), fresh->AdditionnalSpecular.Get(), fresh->AdditionnalNormal.Get()};
    }
    // Stale means released and not taken again by the fresh bake. If texture A was released and
    // the new bake got A back from the pool, A is in kept and stays on the material. If the bake
    // made nothing, kept is empty and A is removed.
    const auto stale = [&](const Engine::Texture* shown) {
        const auto same = [shown](const auto& texture) { return texture == shown; };
        const bool wasReleased =
            std::ranges::any_of(released, [shown](const Engine::Ref<Engine::RenderTexture>& texture) {
                return static_cast<const Engine::Texture*>(texture.Get()) == shown;
            });
        return shown != nullptr && wasReleased && std::ranges::none_of(kept, same);
    };
    for (const Engine::Ref<Engine::Material>& material : MaterialsOf(type)) {
        if (!material) {
            continue;
        }
        // Metalness is checked beside specular because ApplyTextures puts the second map in either
        // one.
        for (const char* property : {c_Albedo, c_Specular, c_Metalness, c_Normal}) {
            if (stale(material->GetTexture(property).Get())) {
                material->SetTexture(property, nullptr);
            }
        }
    }
}

void PlayerAvatarBaker::Release() {
    if (_baker) {
        std::vector<AccessoryType> types;
        // Textures go back to their pools before the pools are cleared. In the other order,
        // GetPool would create new pools just to receive them.
        _bakingCaches.ForEach([&types](AccessoryType type, const BakingCache&) { types.push_back(type); });
        for (const AccessoryType type : types) {
            ClearBakingCache(type, false);
        }
        _baker->ClearPools();
    }
    _bakingQueue.clear();
    _enqueuedTypes.clear();
    _bakingCaches.Clear();
    _bakingListHead.Clear();
    _bakingListHand.Clear();
    _bakingListCustos.Clear();
}

// ---- Material settings ----

void PlayerAvatarBaker::ApplyTextures(Engine::Material& material, const BakingCache::Triple& textures, bool isMetallic,
                                      bool transparent) {
    // A missing map leaves the property as it is. When the baker returns an empty cache, the
    // albedo is not overwritten with null here; ForgetReleasedTextures deals with a released one.
    if (textures.Albedo) {
        material.SetTexture(c_Albedo, textures.Albedo.Get());
    }
    if (textures.Second) {
        material.SetTexture(isMetallic ? c_Metalness : c_Specular, textures.Second.Get());
    }
    if (textures.Normal) {
        material.SetTexture(c_Normal, textures.Normal.Get());
    }
    SetMaterialTransparent(material, transparent);
    SetMaterialMetallic(material, isMetallic);
}

// Both directions write the full group of settings, so a material can be switched back and forth.
// Nails made transparent under gloves return to queue 2000, depth writing and the Opaque tag once
// uncovered; a setting changed in one branch needs its counterpart in the other.
void PlayerAvatarBaker::SetMaterialTransparent(Engine::Material& material, bool transparent) {
    material.SetInt(c_BlendModePreserveSpecular, 0);
    if (transparent) {
        material.EnableKeyword("_SURFACE_TYPE_TRANSPARENT");
    } else {
        material.DisableKeyword("_SURFACE_TYPE_TRANSPARENT");
    }
    material.SetRenderQueue(transparent ? 3000 : 2000);
    material.SetOverrideTag("RenderType", transparent ? "Transparent" : "Opaque");
    material.SetInt(c_SrcBlend, transparent ? 5 : 1);
    material.SetInt(c_DstBlend, transparent ? 10 : 0);
    material.SetInt(c_ZWrite, transparent ? 0 : 1);
    material.SetFloat(c_Cull, transparent ? 0.0f : 2.0f);
    material.SetInt(c_Surface, transparent ? 1 : 0);
}

// The two keywords are exclusive: one is turned on as the other is turned off, so a material that
// changes kind does not keep both. The flag must match the property ApplyTextures wrote the second
// map to.
void PlayerAvatarBaker::SetMaterialMetallic(Engine::Material& material, bool isMetallic) {
    if (isMetallic) {
        material.EnableKeyword("_METALLICSPECGLOSSMAP");
        material.DisableKeyword("_SPECULAR_SETUP");
    } else {
        material.DisableKeyword("_METALLICSPECGLOSSMAP");
        material.EnableKeyword("_SPECULAR_SETUP");
    }
    material.SetInt(c_IsMetallic, isMetallic ? 1 : 0);
}

}  // namespace Quorvel
