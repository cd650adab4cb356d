/*
 * Each grid cell gets its own copy of the body, and the cell's number alone decides how that copy
 * is dressed. Awake loads the catalogue, places the bodies and hands each one to Dress, which
 * first picks an item for each accessory type into a table and then reads that table in later
 * passes that colour props, flatten hair and bake the skin. The passes depend on that order,
 * because a bake or a hat rule looks at several types at once. The bake material is shared by all
 * the bodies, while each baked map is separate and is held in m_Maps until OnDestroy. Update only
 * sways the finished bodies.
 */
#include "tools/gallery/avatar/art/AvatarSheet.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "avatar/bake/PlayerAvatarBaker.h"
#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustoBlendshape.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/props/AccessoryGraphicAssets.h"
#include "avatar/props/AccessoryProp.h"
#include "avatar/view/TextureASN.h"
#include "engine/content/Assets.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/time/Time.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "framework/extensions/TransformExtensions.h"

namespace Gallery {
namespace {

using Quorvel::Accessory;
using Quorvel::AccessoryGraphicAssets;
using Quorvel::AccessoryProp;
using Quorvel::AccessoryType;
using Quorvel::BlendshapeType;
using Quorvel::CustoBlendshape;
using Quorvel::CustomizationAssetsDatabase;
using Quorvel::TextureASN;
using Quorvel::TextureASNVariable;
using Kind = Quorvel::CustomizationAsset::Type;

const Engine::Registered<AvatarSheet> c_AvatarSheetType;

// Width and height of each baked map. A body whose head and hands materials are both found costs
// two such maps.
constexpr int c_MapSize = 512;
// The number of _T and _C slots that the bake fills. A layer list longer than this would lose its
// tail; the face uses seven and the hands two.
constexpr int c_Layers = 8;

/// The worn item of one type and its two colours.
struct Worn {
    // Null when the type has no items or the chosen asset is not an Accessory, so readers check it
    // first.
    std::shared_ptr<Accessory> Item;
    // Set only after Item is known to exist: a non-null Graphics therefore implies a non-null
    // Item, which the later passes rely on.
    Engine::Ref<AccessoryGraphicAssets> Graphics;
    Engine::Color Main = Engine::Color::White();
    Engine::Color Second = Engine::Color::White();
    // The main prop and the additional ones together, so that colouring and hair flattening reach
    // both.
    std::vector<Engine::Ref<AccessoryProp>> Props;
};

// Gives null both for a missing asset and for an asset of another class, since dynamic_cast passes
// null through.
std::shared_ptr<TextureASN> SetOf(const Engine::Ref<Engine::DataAsset>& asset) {
    const auto* variable = dynamic_cast<const TextureASNVariable*>(asset.Get());
    return variable != nullptr ? variable->Value() : nullptr;
}

// The result is a plain pointer that does not keep the texture alive; the set's owner has to.
Engine::Texture* AlbedoOf(const std::shared_ptr<TextureASN>& set) {
    return set && set->Albedo ? static_cast<Engine::Texture*>(set->Albedo.Get()) : nullptr;
}

// Matches a part of the name, so a suffix on the material's name does no harm. The first match
// wins, and null means that there is none.
Engine::Ref<Engine::Material> FindMaterial(Engine::Renderer& renderer, std::string_view name) {
    for (const Engine::Ref<Engine::Material>& material : renderer.Materials()) {
        if (material && material->Name().find(name) != std::string::npos) {
            return material;
        }
    }
    return nullptr;
}

// Null stands for both a missing child and a child without a skinned renderer.
Engine::Ref<Engine::SkinnedMeshRenderer> Skinned(Engine::Transform* root, const std::string& name) {
    const Engine::Ref<Engine::Transform> found = AccessoryProp::FindChild(root, name);
    return found ? found->GetGameObject()->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
}

/// An item of the type for look k: the types step through their lists at different paces.
int Pick(int look, int type, int count) {
    // For look 6, type 2 and 10 items this is (6 * 7 + 2 + 1) % 10 = 5. The look / 5 term is a
    // whole-number division that shifts the pick by one more every five looks. The look must not
    // be negative, because % keeps the sign of its left side; an empty list gives -1.
    return count > 0 ? (look * (2 * type + 3) + type + look / 5) % count : -1;
}

}  // namespace

void AvatarSheet::Describe(Engine::TypeBuilder<AvatarSheet>& type) {
    type.Field("body", &AvatarSheet::m_Body);
    type.Field("bake", &AvatarSheet::m_Bake);
    type.Field("columns", &AvatarSheet::m_Columns);
    type.Field("rows", &AvatarSheet::m_Rows);
    type.Field("spacing", &AvatarSheet::m_Spacing);
    type.Field("turnSpeed", &AvatarSheet::m_TurnSpeed);
    type.Field("firstLook", &AvatarSheet::m_FirstLook);
}

void AvatarSheet::Awake() {
    m_Catalogue = Engine::Assets::Load<CustomizationAssetsDatabase>("ZR2025/Avatar/Catalogue");
    // Returning here leaves m_Bodies and m_Maps empty, so Update and OnDestroy have nothing to do.
    if (!m_Body || !m_Bake || !m_Catalogue) {
        Engine::Log::Error("The avatar sheet needs a body, the bake material and the catalogue", this);
        return;
    }
    // The grid is centred on this object. Four columns at 2.3 make three gaps, 6.9 wide, so the
    // columns stand at x = -3.45, -1.15, 1.15 and 3.45, and the first row is the highest.
    const float width = m_Spacing * static_cast<float>(m_Columns - 1);
    const float height = m_Spacing * static_cast<float>(m_Rows - 1);
    for (int row = 0; row < m_Rows; ++row) {
        for (int column = 0; column < m_Columns; ++column) {
            const Engine::Ref<Engine::GameObject> body = Engine::Instantiate(m_Body, GetTransform());
            body->GetTransform()->SetLocalPosition({static_cast<float>(column) * m_Spacing - width / 2,
                                                    height / 2 - static_cast<float>(row) * m_Spacing, 0.0f});
            // Looks are numbered along the rows: with four columns and a first look of 0, row 2,
            // column 3 wears look 11.
            Dress(*body, m_FirstLook + row * m_Columns + column);
            // Comes after Dress, so that the props are already below the body when its layer is
            // set.
            ZADidaz::EngineExtensions::SetLayer(body->GetTransform(), GetGameObject()->Layer(), true);
            m_Bodies.push_back(body);
        }
    }
}

// Dresses one body in place. Without a head or hands it logs and leaves the body as it was
// instantiated; Awake still keeps that body in the grid.
void AvatarSheet::Dress(Engine::GameObject& body, int look) {
    Engine::Transform* root = body.GetTransform();
    const Engine::Ref<Engine::SkinnedMeshRenderer> head = Skinned(root, "Head");
    const Engine::Ref<Engine::SkinnedMeshRenderer> hands = Skinned(root, "Hands");
    if (!head || !hands) {
        Engine::Log::Error("The body lacks its head or hands", this);
        return;
    }

    // Face presets.
    for (int type = 0; type < static_cast<int>(BlendshapeType::Count); ++type) {
        Quorvel::ICustoAssetsSubDatabase* database = m_Catalogue->GetSubDatabase(Kind::Blendshape, type);
        // The shift by 7 gives the face presets other paces than the accessories of the same
        // number: preset type 0 steps by 17 a look where accessory type 0 steps by 3.
        const int index = database != nullptr ? Pick(look, type + 7, database->Count()) : -1;
        const auto preset =
            index >= 0 ? std::dynamic_pointer_cast<CustoBlendshape>(database->GetAsset(index)) : nullptr;
        // Without a preset the loop runs over an empty temporary list, and the head keeps the
        // weights it has.
        for (const CustoBlendshape::BlendshapeValue& value :
             preset ? preset->blendshapesValues : std::vector<CustoBlendshape::BlendshapeValue>{}) {
            head->SetBlendShapeWeight(value.index, static_cast<float>(value.value));
        }
    }

    // One item of each type, with the empty one in place of anything that cannot go with what is already worn.
    std::vector<Worn> worn(static_cast<std::size_t>(AccessoryType::Count));
    for (int type = 0; type < static_cast<int>(AccessoryType::Count); ++type) {
        Quorvel::ICustoAssetsSubDatabase* database = m_Catalogue->GetSubDatabase(Kind::Accessory, type);
        // The type's entry keeps its defaults: no item, no graphics, no props and white colours.
        if (database == nullptr || database->Count() == 0) {
            continue;
        }
        int index = Pick(look, type, database->Count());
        // A type that may be left empty is left empty now and then, so that hair shows without a hat.
        int empty = -1;
        // With type 1, for example, looks 2, 5 and 8 take the empty item.
        if (database->HasEmptyAsset(empty) && (look + type) % 3 == 0) {
            index = empty;
        }
        // Only lower-numbered types are filled in by now, so in a clash the earlier type keeps its
        // item and this one falls back to its default. The index is read anew on each turn, so the
        // remaining comparisons test the replacement.
        for (int other = 0; other < type; ++other) {
            const Worn& earlier = worn[static_cast<std::size_t>(other)];
            if (earlier.Item && m_Catalogue->IsIncompatible(earlier.Item->CustoID, database->GetCustoID(index))) {
                index = database->GetIndex(database->GetDefaultID());
            }
        }
        Worn& entry = worn[static_cast<std::size_t>(type)];
        entry.Item = std::dynamic_pointer_cast<Accessory>(database->GetAsset(index));
        if (!entry.Item) {
            continue;
        }
        const Engine::Ref<Engine::Object> graphics = entry.Item->GetGraphicAssets();
        entry.Graphics = Engine::Ref<AccessoryGraphicAssets>(dynamic_cast<AccessoryGraphicAssets*>(graphics.Get()));
        const auto accessoryType = static_cast<AccessoryType>(type);
        // Sub-palette 0 gives the main colour and 1 the second.
        for (int sub = 0; sub < 2; ++sub) {
            const auto palette = m_Catalogue->GetColorOptions(accessoryType, sub);
            // A missing or empty palette leaves the colour white and avoids a remainder by zero.
            // For look 5, type 1 and four colours, the main index is (5 * 2 + 1) % 4 = 3 and the
            // second is (5 * 3 + 1) % 4 = 0.
            if (palette && palette->Count() > 0) {
                (sub == 0 ? entry.Main : entry.Second) =
                    m_Catalogue->GetColorOption(accessoryType, sub, (look * (sub + 2) + type) % palette->Count());
            }
        }
        // Has to follow the palette loop, which would otherwise put a tint back. Main also tints
        // the baked layers, not just the props.
        if (!entry.Item->hasColor) {
            entry.Main = Engine::Color::White();
        }
        // An empty item stays in the table, so its flags can still be read, but it hangs nothing
        // on the body.
        if (!entry.Graphics || entry.Item->IsEmpty) {
            continue;
        }
        // The enumerator's name is part of the node's name, so renaming an AccessoryType also
        // means renaming the body's locator. The same holds for the bones of the additional props
        // below.
        const Engine::Ref<Engine::Transform> locator =
            AccessoryProp::FindChild(root, "Loc_" + Engine::EnumName(accessoryType));
        if (const Engine::Ref<AccessoryProp> prop = entry.Graphics->InstantiateProp(locator.Get())) {
            entry.Props.push_back(prop);
        }
        for (const Quorvel::AdditionalProp& additional : entry.Graphics->AdditionalProps) {
            const Engine::Ref<Engine::Transform> bone =
                AccessoryProp::FindChild(root, "Add_" + Engine::EnumName(additional.bone));
            if (const Engine::Ref<AccessoryProp> prop = additional.InstantiateProp(bone.Get())) {
                entry.Props.push_back(prop);
            }
        }
    }
    // Hands out references into the table, which stay valid because worn never changes size after
    // this.
    const auto wearing = [&worn](AccessoryType type) -> Worn& { return worn[static_cast<std::size_t>(type)]; };

    // The props' colours: the main one, and the second where the mask is white; the lenses take the second set.
    for (Worn& entry : worn) {
        if (!entry.Graphics) {
            continue;
        }
        const std::shared_ptr<TextureASN> main = SetOf(entry.Graphics->DefaultTexture);
        const std::shared_ptr<TextureASN> lens = SetOf(entry.Graphics->AdditionalTexture);
        for (const Engine::Ref<AccessoryProp>& prop : entry.Props) {
            for (const Engine::Ref<Engine::Material>& material : prop->Materials()) {
                const bool isLens = material == prop->LensesMaterial();
                const std::shared_ptr<TextureASN>& set = isLens ? lens : main;
                // Without a set the material keeps the textures it came with, and only its colours
                // change.
                if (set) {
                    material->SetTexture("_BaseMap", set->Albedo.Get());
                    material->SetTexture("_Specular", set->Smoothness.Get());
                    material->SetTexture("_Normal", set->Normal.Get());
                }
                material->SetColor("_BaseColor", isLens ? Engine::Color::White() : entry.Main);
                if (!isLens && entry.Item->hasSecondaryColor && entry.Graphics->Mask) {
                    material->SetTexture("_SecondaryMask", entry.Graphics->Mask.Get());
                    material->SetColor("_SecondaryColor", entry.Second);
                }
            }
        }
    }

    // A hat that flattens the hair presses every hair renderer's first blend shape.
    const Worn& hat = wearing(AccessoryType::Hat);
    // Reads the props of the hair entry, so it can only run once all the types have been dressed.
    if (hat.Item && hat.Item->Flatten) {
        for (const Engine::Ref<AccessoryProp>& prop : wearing(AccessoryType::Hairs).Props) {
            for (const Engine::Ref<Engine::Renderer>& renderer : prop->Renderers()) {
                auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer.Get());
                // Hair meshes without blend shapes are passed over, since index 0 would not exist
                // on them.
                if (skinned != nullptr && skinned->SharedMesh() && skinned->SharedMesh()->BlendShapeCount() > 0) {
                    skinned->SetBlendShapeWeight(0, 100.0f);
                }
            }
        }
    }

    // The head's and the hands' pictures: the skin, then the layers over it, in the bake shader's first mode.
    const auto bake = [this](const std::vector<std::pair<Engine::Texture*, Engine::Color>>& layers) {
        // Every slot is written, used or not, because m_Bake still holds the values of the
        // previous bake. Unused slots get black with zero alpha.
        for (int slot = 0; slot < c_Layers; ++slot) {
            // A layer without a texture counts as unused but keeps its slot, so the layers after
            // it do not move.
            const bool used = slot < static_cast<int>(layers.size()) && layers[static_cast<std::size_t>(slot)].first;
            m_Bake->SetTexture(fmt::format("_T{}", slot),
                               used ? layers[static_cast<std::size_t>(slot)].first
                                    : static_cast<Engine::Texture*>(Engine::Texture2D::BlackTexture().Get()));
            m_Bake->SetColor(fmt::format("_C{}", slot),
                             used ? layers[static_cast<std::size_t>(slot)].second : Engine::Color(0, 0, 0, 0));
        }
        m_Bake->SetFloat("_BakingMode", 0.0f);
        // Each bake needs a map of its own, as the material goes on showing it after m_Bake has
        // been filled for the next one.
        const Engine::Ref<Engine::RenderTexture> map = Engine::RenderTexture::Create(c_MapSize, c_MapSize, 0);
        Engine::Graphics::Blit(nullptr, map.Get(), *m_Bake);
        m_Maps.push_back(map);
        return map;
    };
    // Pairs one type's albedo with its main colour. An absent or empty item gives a null texture,
    // which the bake treats as an unused slot.
    const auto layer = [&wearing](AccessoryType type, bool additional) -> std::pair<Engine::Texture*, Engine::Color> {
        const Worn& entry = wearing(type);
        if (!entry.Graphics || entry.Item->IsEmpty) {
            return {nullptr, Engine::Color::White()};
        }
        return {AlbedoOf(SetOf(additional ? entry.Graphics->AdditionalTexture : entry.Graphics->DefaultTexture)),
                entry.Main};
    };
    // The position in the list is the slot number, from skin in 0 to hair in 6. Beard and hair
    // take their additional texture here because their default one goes on the props.
    const std::vector<std::pair<Engine::Texture*, Engine::Color>> faceLayers = {
        layer(AccessoryType::Skin, false),       layer(AccessoryType::Eyebrows, false),
        layer(AccessoryType::FaceMakeUp, false), layer(AccessoryType::EyeMakeUp, false),
        layer(AccessoryType::LipsMakeUp, false), layer(AccessoryType::Beard, true),
        layer(AccessoryType::Hairs, true)};
    // The bake sits inside the check, so no map is made for a head that lacks the material.
    if (const Engine::Ref<Engine::Material> material = FindMaterial(*head, "M_Head")) {
        material->SetTexture("_Albedo", bake(faceLayers).Get());
    }
    if (const Engine::Ref<Engine::Material> material = FindMaterial(*hands, "M_Hands")) {
        material->SetTexture("_Albedo",
                             bake({layer(AccessoryType::Skin, true), layer(AccessoryType::Gloves, false)}).Get());
    }

    // Eyes, lashes and nails read their pictures as they are.
    const Worn& pupils = wearing(AccessoryType::Pupils);
    for (const char* eye : {"Eye_L_Geo", "Eye_R_Geo"}) {
        const Engine::Ref<Engine::SkinnedMeshRenderer> renderer = Skinned(root, eye);
        if (renderer && pupils.Graphics) {
            renderer->Material()->SetTexture("_BaseMap", AlbedoOf(SetOf(pupils.Graphics->DefaultTexture)));
        }
    }
    const Worn& lashes = wearing(AccessoryType::Eyelashes);
    if (const Engine::Ref<Engine::Material> material = FindMaterial(*head, "M_Eyelashes");
        material && lashes.Graphics) {
        material->SetTexture("_BaseMap", AlbedoOf(SetOf(lashes.Graphics->DefaultTexture)));
    }
    const Worn& nails = wearing(AccessoryType::Nails);
    if (const Engine::Ref<Engine::Material> material = FindMaterial(*hands, "M_Nails"); material && nails.Graphics) {
        material->SetTexture("_BaseMap", AlbedoOf(SetOf(nails.Graphics->DefaultTexture)));
        material->SetColor("_BaseColor", nails.Main);
        const Worn& gloves = wearing(AccessoryType::Gloves);
        // Must come after the nails' own colour is set, as it replaces that colour with one of
        // zero alpha.
        if (gloves.Item && gloves.Item->CoverNails) {
            Quorvel::PlayerAvatarBaker::SetMaterialTransparent(*material, true);
            material->SetColor("_BaseColor", Engine::Color(0, 0, 0, 0));
        }
    }
}

void AvatarSheet::Update() {
    // At zero speed the bodies keep the rotation they have; without this they would stand at their
    // phase offsets.
    if (m_TurnSpeed == 0.0f) {
        return;
    }
    m_Time += Engine::Time::Delta();
    for (std::size_t index = 0; index < m_Bodies.size(); ++index) {
        if (m_Bodies[index]) {
            const float phase = static_cast<float>(index) * 0.7f;
            // The speed drives the phase of the sine, not the body's turn, which stays within 14
            // degrees either way. At a speed of 90 a full sway takes four seconds, and the first
            // body reaches 14 degrees after one. Each body runs 0.7 radians ahead of the one
            // before, so they do not move in step.
            const float angle = 14.0f * std::sin(glm::radians(m_TurnSpeed * m_Time) + phase);
            m_Bodies[index]->GetTransform()->SetLocalEulerAngles({0.0f, angle, 0.0f});
        }
    }
}

// The sheet created the render textures, so it destroys them itself; clearing the list afterwards
// drops the references to them.
void AvatarSheet::OnDestroy() {
    for (const Engine::Ref<Engine::RenderTexture>& map : m_Maps) {
        if (map) {
            Engine::DestroyImmediate(map.Get());
        }
    }
    m_Maps.clear();
}

}  // namespace Gallery
