#pragma once

#include <memory>
#include <vector>

#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/graphics/meshes/Mesh.h"

namespace Gallery {

/// A small 2024 body and catalogue made from plain shapes, for the gallery and the renderer's tests until the art
/// comes: a round head with two face shapes, floating hands with nails, two eyes, and a few items of each kind that
/// show one feature each (a hat that flattens the hair, gloves that cover the nails, glasses with lenses and a gold
/// chroma, painted layers for skin, lips, beard and gloves, two skins and three titles). Everything it makes lives
/// until `Destroy`. Main thread only.
class Renderer2024Fixture {
public:
    // Positions in the lists, which the tests and the gallery's buttons name.
    static constexpr int c_HairBob = 1;
    static constexpr int c_HairTall = 2;
    static constexpr int c_HatCap = 1;  // flattens the hair
    static constexpr int c_HatTop = 2;
    static constexpr int c_GlassesRound = 1;
    static constexpr int c_GlassesGold = 1;  // chroma
    static constexpr int c_GlovesWool = 1;   // covers the nails
    static constexpr int c_LipstickRed = 1;
    static constexpr int c_BeardShort = 1;
    static constexpr int c_FaceWide = 1;
    static constexpr int c_FaceLong = 2;
    static constexpr int c_SkinRocker = 1;
    static constexpr int c_TitleCount = 3;
    static constexpr int c_WideShape = 0;  // blend shapes of the head
    static constexpr int c_LongShape = 1;

    Renderer2024Fixture();
    ~Renderer2024Fixture();
    Renderer2024Fixture(const Renderer2024Fixture&) = delete;
    Renderer2024Fixture& operator=(const Renderer2024Fixture&) = delete;

    /// The body template, as the manager would instantiate it.
    Engine::GameObject& BodyTemplate() { return *m_Body; }
    /// A look of the catalogue: the default one, or one that wears a little of everything.
    std::shared_ptr<Quorvel::ZR2024::AvatarSavedData> DefaultLook() const;
    std::shared_ptr<Quorvel::ZR2024::AvatarSavedData> DressedLook() const;
    std::shared_ptr<Quorvel::ZR2024::Accessory> AccessoryOf(Quorvel::ZR2024::AccessoryType type, int position) const;

    void Destroy();

private:
    void MakeMaterials();
    void MakeCatalogue(Quorvel::ZR2024::AvatarRender& render);
    void MakeBody();
    Engine::Ref<Engine::GameObject> MakeProp(const std::string& name, Engine::Mesh* mesh,
                                             std::vector<Engine::Ref<Engine::Material>> materials, bool skinned);
    Engine::Ref<Engine::Material> MakeLit(const std::string& name, const Engine::Color& color);
    Engine::Ref<Engine::Texture2D> MakeMask(const std::string& name, float uMin, float uMax, float vMin, float vMax,
                                            bool stripes = false);
    Engine::Ref<Engine::Texture2D> MakeTint(const std::string& name, const Engine::Color& color);
    std::shared_ptr<Quorvel::ZR2024::TextureASN> MakeLayer(Engine::Texture2D* albedo);
    Engine::Ref<Quorvel::ZR2024::TextureASNVariable> MakeLayerVariable(Engine::Texture2D* albedo);

    Engine::Ref<Engine::GameObject> m_Body;
    std::vector<Engine::Ref<Engine::Object>> m_Made;  // destroyed with the fixture
    std::vector<std::shared_ptr<Quorvel::ZR2024::AccessoriesList>> m_Lists;
    std::vector<Engine::Ref<Engine::Material>> m_HeadCompositors;
    std::vector<Engine::Ref<Engine::Material>> m_HandsCompositors;
    Engine::Ref<Engine::Material> m_Head;
    Engine::Ref<Engine::Material> m_Eyelashes;
    Engine::Ref<Engine::Material> m_Hands;
    Engine::Ref<Engine::Material> m_Nails;
    Engine::Ref<Engine::Material> m_Eye;
    std::shared_ptr<Quorvel::ZR2024::AvatarSavedData> m_RockerLook;
};

}  // namespace Gallery
