#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "avatar/bake/TextureBaker.h"
#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/model/zr2025/AvatarModel.h"
#include "avatar/view/PlayerAvatarView.h"
#include "avatar/view/TextureASN.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {

/// The generated 2025 body with a player avatar view, a texture baker with the shipped baking material, and a small
/// catalogue whose items have real textures: a skin (face and hands), red lips, two hair styles (one paints the
/// face), a flattening hat and an empty one, covering gloves, nails, a scarf with a blue chroma, glasses with a lens,
/// and two face shapes.
class ViewFixture : public Testing::EngineFixture {
protected:
    void SetUp() override;

    static std::int32_t Id(const std::string& name) { return CustomizationAssetsDatabase::GetIdForName(name); }
    std::shared_ptr<Accessory> Item(const std::string& name) const;
    /// The texture set that the content names, for a test to paint.
    std::shared_ptr<TextureASN> Set(const std::string& name) const;

    /// A second body, initialised with the same baker.
    Engine::Ref<PlayerAvatarView> MakeView();
    /// A look of the catalogue's defaults.
    std::shared_ptr<AvatarModel> MakeModel() const { return std::make_shared<AvatarModel>(m_Catalogue); }
    /// The head's baked albedo, read at a point of the face.
    Engine::Color HeadAlbedoAt(PlayerAvatarView& view, int x, int y) const;
    /// The bakes of the last second: each leaves its material copy for that long.
    int LiveBakes() const;

    Engine::Ref<CustomizationAssetsDatabase> m_Catalogue;
    Engine::Ref<TextureBaker> m_Baker;
    Engine::Ref<PlayerAvatarView> m_View;
};

}  // namespace Quorvel
