#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "avatar/bake/BakingCache.h"
#include "avatar/bake/OrderedSlotMap.h"
#include "avatar/bake/TextureBaker.h"
#include "avatar/model/CustoTypes.h"
#include "engine/core/math/Color.h"
#include "engine/core/object/Ref.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace Quorvel {

class Accessory;
class PlayerAvatarView;

/// Decides what one player avatar must rebake when its look changes, and bakes it once a frame. The view reports
/// every accessory, colour and chroma change (`ManageBakingEnqueue`); the view's late step calls `BakeAndApply`,
/// which composes through the shared TextureBaker and writes the results into the avatar's materials. It keeps the
/// layers of the head and hands skins across bakes and the textures in use for each type. Owned by its view.
/// Main thread only.
class PlayerAvatarBaker {
public:
    struct BakeQueueEntry {
        TextureBaker::TextureType TextureType = TextureBaker::TextureType::Default;
        int SubColorIndex = 0;
        std::shared_ptr<Quorvel::Accessory> Accessory;
    };

    PlayerAvatarBaker(PlayerAvatarView& view, TextureBaker& baker);
    PlayerAvatarBaker(const PlayerAvatarBaker&) = delete;
    PlayerAvatarBaker& operator=(const PlayerAvatarBaker&) = delete;

    void ManageBakingEnqueue(const std::shared_ptr<Accessory>& accessory);
    bool ShouldBake() const { return !_bakingQueue.empty(); }
    void BakeAndApply();
    /// Gives every texture back, then drops the shared baker's pools, and forgets the queue, caches and lists.
    void Release();

    static TextureBaker::TextureSize GetTextureSize(AccessoryType type);
    static bool HasHeadTexture(AccessoryType type);
    static bool HasHandsTexture(AccessoryType type);

    /// The transparency switch of the avatar materials; the view's nail coverage uses it too.
    static void SetMaterialTransparent(Engine::Material& material, bool transparent);
    static void SetMaterialMetallic(Engine::Material& material, bool isMetallic);
    static void ApplyTextures(Engine::Material& material, const BakingCache::Triple& textures, bool isMetallic,
                              bool transparent);

    // What the bakes have left, for whoever checks them.
    const BakingCache* FindCache(AccessoryType type) const { return _bakingCaches.Find(type); }
    const OrderedSlotMap<AccessoryType, BakeQueueEntry>& HeadList() const { return _bakingListHead; }
    const OrderedSlotMap<AccessoryType, BakeQueueEntry>& HandList() const { return _bakingListHand; }

private:
    struct TextureAndColor {
        std::shared_ptr<TextureASN> Texture;
        Engine::Color Color = Engine::Color(0, 0, 0, 0);
    };

    void Enqueue(AccessoryType type);
    /// Gives the type's textures back to their pool; returns them.
    std::vector<Engine::Ref<Engine::RenderTexture>> ClearBakingCache(AccessoryType type, bool remove);
    std::vector<Engine::Ref<Engine::Material>> MaterialsOf(AccessoryType type) const;
    void ForgetReleasedTextures(AccessoryType type, const std::vector<Engine::Ref<Engine::RenderTexture>>& released);
    void CacheBaking(AccessoryType type, const BakingCache& cache);
    TextureAndColor GetTextureAndColor(const BakeQueueEntry& entry) const;

    void BakeSkin(const OrderedSlotMap<AccessoryType, BakeQueueEntry>& list, Engine::Material* material);
    void BakeAccessory(const BakeQueueEntry& entry, bool isMetallic);
    void BakeSimpleColor(Engine::Material* material, const BakeQueueEntry& entry, bool transparent);
    void BakeEyes(const BakeQueueEntry& entry);
    bool NailsCovered() const;

    Engine::Ref<PlayerAvatarView> _view;
    Engine::Ref<TextureBaker> _baker;
    std::vector<AccessoryType> _bakingQueue;
    std::set<AccessoryType> _enqueuedTypes;
    OrderedSlotMap<AccessoryType, BakeQueueEntry> _bakingListHead;
    OrderedSlotMap<AccessoryType, BakeQueueEntry> _bakingListHand;
    OrderedSlotMap<AccessoryType, BakeQueueEntry> _bakingListCustos;
    OrderedSlotMap<AccessoryType, BakingCache> _bakingCaches;
};

}  // namespace Quorvel
