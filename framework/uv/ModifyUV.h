#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class Mesh;
}

namespace ZADidaz {

class AtlasDescriptor;

/// Maps the UVs of its object's mesh (first or second channel) onto one sprite of an atlas. The sprite is named after
/// the object, the atlas descriptor after the texture of the object's material; both names can be given instead.
/// It can mirror the sprite, shrink it inwards, colour the mesh's corners, and it restores the whole texture while
/// disabled. Components whose renderers share a mesh change it once. Main thread only.
class ModifyUV : public QBBehaviour {
public:
    enum class ECorner { BottomLeft = 0, BottomRight = 1, TopLeft = 2, TopRight = 3, Count = 4 };

    /// What a mesh shows now: a rectangle of its atlas, and whether it is mirrored.
    struct UVData {
        Engine::Vector2 UVPos{0, 0};
        Engine::Vector2 UVSize{1, 1};
        bool ReversedX = false;
        bool ReversedY = false;
    };

    static void Describe(Engine::TypeBuilder<ModifyUV>& type);

    /// Registered under the part of its full name after the last "."; an existing key is kept.
    static void PushClassToAtlasTable(std::shared_ptr<AtlasDescriptor> descriptor, bool logDuplicates = false);
    /// Another material texture property that names the sheet.
    static void AddTexturePropertyName(const std::string& name);
    static const std::vector<std::string>& TexturePropertyNames();

    bool Initialize();
    bool ModifyUVs();
    void EnsureUVs();
    void ForceInitialize();
    bool RevertUVs();
    void CreateColorBuffer();
    void ApplyColors();
    bool ContainsTexture(std::string_view spriteName) const;

    void SetSpriteName(const std::string& spriteName, bool applyNow = true);
    void SetSheetName(const std::string& sheetName, bool applyNow = true);
    void SetName(const std::string& spriteName, bool mirrorX, bool mirrorY, bool applyNow = true);
    void SetName(const std::string& sheetName, const std::string& spriteName, bool mirrorX, bool mirrorY,
                 bool applyNow = true);

    /// The object keeps its own name: these two overloads add to it.
    using QBBehaviour::SetName;
    /// The sheet name that was given, empty when it comes from the material.
    const std::string& SheetName() const { return m_OverridenSheetName; }

    const std::string& OverridenName() const { return m_OverridenName; }
    void SetOverridenName(std::string name) { m_OverridenName = std::move(name); }
    const std::string& CleanNameFrom() const { return m_CleanNameFrom; }
    void SetCleanNameFrom(std::string cleaner) { m_CleanNameFrom = std::move(cleaner); }
    const std::string& CleanSheetNameFrom() const { return m_CleanSheetNameFrom; }
    void SetCleanSheetNameFrom(std::string cleaner) { m_CleanSheetNameFrom = std::move(cleaner); }
    bool ReverseX() const { return m_ReverseX; }
    void SetReverseX(bool reverse) { m_ReverseX = reverse; }
    bool ReverseY() const { return m_ReverseY; }
    void SetReverseY(bool reverse) { m_ReverseY = reverse; }
    bool SecondUVsChanel() const { return m_SecondUVsChanel; }
    void SetSecondUVsChanel(bool second) { m_SecondUVsChanel = second; }
    float OverScale() const { return m_OverScale; }
    void SetOverScale(float overScale) { m_OverScale = overScale; }
    bool ModifyUVAtStart() const { return m_ModifyUVAtStart; }
    void SetModifyUVAtStart(bool modify) { m_ModifyUVAtStart = modify; }
    const std::vector<Engine::Color>& Colors() const { return m_Colors; }
    void SetColors(std::vector<Engine::Color> colors) { m_Colors = std::move(colors); }

    /// Opaque white when the buffer lacks the corner.
    Engine::Color CornerColor(ECorner corner) const;
    /// Kept at 8 bits a channel.
    void SetCornerColor(ECorner corner, const Engine::Color& color);
    Engine::Color BottomLeft() const { return CornerColor(ECorner::BottomLeft); }
    void SetBottomLeft(const Engine::Color& color) { SetCornerColor(ECorner::BottomLeft, color); }
    Engine::Color BottomRight() const { return CornerColor(ECorner::BottomRight); }
    void SetBottomRight(const Engine::Color& color) { SetCornerColor(ECorner::BottomRight, color); }
    Engine::Color TopLeft() const { return CornerColor(ECorner::TopLeft); }
    void SetTopLeft(const Engine::Color& color) { SetCornerColor(ECorner::TopLeft, color); }
    Engine::Color TopRight() const { return CornerColor(ECorner::TopRight); }
    void SetTopRight(const Engine::Color& color) { SetCornerColor(ECorner::TopRight, color); }

    const std::string& SpriteName() const { return m_SpriteName; }
    const std::string& ComputedSheetName() const { return m_SheetName; }
    Engine::Ref<Engine::Mesh> CurrentMesh() const { return m_Mesh; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string CleanFrom(const std::string& text, const std::string& cleaner) const;
    std::string ComputeSpriteName() const;
    std::string ComputeSheetName() const;
    static std::shared_ptr<AtlasDescriptor> GetClassFromName(const std::string& sheetName);
    Engine::Ref<Engine::Mesh> ExtractMeshFromRenderer() const;
    void SetMeshOnRenderer(Engine::Mesh* mesh) const;
    bool ApplyUVs(Engine::Vector2 position, Engine::Vector2 size, bool fromReversal, bool reverseX, bool reverseY);

    std::string m_OverridenName;
    std::string m_CleanNameFrom;
    std::string m_OverridenSheetName;
    std::string m_CleanSheetNameFrom;
    bool m_ReverseX = false;
    bool m_ReverseY = false;
    bool m_SecondUVsChanel = false;
    float m_OverScale = 0.0f;
    bool m_ModifyUVAtStart = true;
    std::string m_SpriteName;
    std::string m_SheetName;
    std::shared_ptr<AtlasDescriptor> m_AtlasType;
    bool m_Init = false;
    Engine::Vector2 m_UVPos{0, 0};
    Engine::Vector2 m_UVSize{1, 1};
    bool m_ReversedX = false;
    bool m_ReversedY = false;
    Engine::Ref<Engine::Mesh> m_Mesh;
    Engine::Ref<Engine::Mesh> m_OriginalMesh;
    std::vector<Engine::Color> m_Colors;
};

}  // namespace ZADidaz
