#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"
#include "engine/core/object/Ref.h"
#include "engine/graphics/gpu/GpuGeometry.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/textures/Texture.h"

namespace Engine {

/// A corner of a triangle, in the space set by DrawList::SetTransform. The colour is not premultiplied.
struct DrawVertex {
    Vector2 Position{};
    Vector2 UV{};
    Color Tint{1, 1, 1, 1};
};

/// The colours of a rectangle's corners, blended across it.
struct CornerColors {
    CornerColors() = default;
    CornerColors(const Color& all) : BottomLeft(all), BottomRight(all), TopLeft(all), TopRight(all) {}
    CornerColors(const Color& bottomLeft, const Color& bottomRight, const Color& topLeft, const Color& topRight)
        : BottomLeft(bottomLeft), BottomRight(bottomRight), TopLeft(topLeft), TopRight(topRight) {}

    /// The colour at a point of the unit square.
    Color At(Vector2 point) const;

    Color BottomLeft{1, 1, 1, 1};
    Color BottomRight{1, 1, 1, 1};
    Color TopLeft{1, 1, 1, 1};
    Color TopRight{1, 1, 1, 1};
};

/// A rounded rectangle whose edge is anti-aliased at any scale. A shadow is a second, soft one drawn first.
struct RoundedShape {
    Rect Area{};
    Vector4 Radii{};         // top left, top right, bottom right, bottom left; each limited to half the shorter side
    float OutlineWidth = 0;  // inwards from the edge; the outline is painted over the fill
    Color OutlineColor{0, 0, 0, 0};
    float Softness = 0;  // the edge fades from this far inside to this far outside
};

/// How a glyph is read from an atlas that holds distances, with the edge at 0.5. Both are in those units.
struct DistanceFieldStyle {
    float Weight = 0;  // moves the edge outwards
    float Softness = 0;
};

/// Flat geometry, recorded once and drawn every frame in as few calls as possible. y is up; uv (0, 0) is a texture's
/// bottom left. Recording needs no graphics context, and a cleared list keeps its memory. Main thread only.
///
/// A batch ends where the texture, the material, the clip or the mask changes; untextured geometry joins any batch.
class DrawList {
public:
    /// Forgets the geometry and resets transform, material, clips and masks.
    void Clear();

    /// Places what follows, clips included, in the list's space.
    void SetTransform(const Matrix4x4& localToList);
    /// Draws what follows with this material, or with the standard one for null. See docs/graphics.md.
    void SetMaterial(Material* material);

    /// A null texture is white, and so is the colour of an Alpha8 texture, which is how plain glyphs are drawn.
    void AddQuad(const Rect& area, const CornerColors& colors, Texture* texture = nullptr,
                 const Rect& uv = {0, 0, 1, 1});
    void AddRoundedRect(const RoundedShape& shape, const CornerColors& colors, Texture* texture = nullptr,
                        const Rect& uv = {0, 0, 1, 1});
    /// With a shape, only the parts of the triangles inside it show: a partly filled disc, for one.
    void AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                      Texture* texture = nullptr, const RoundedShape* shape = nullptr);
    /// Four vertices for each quad, in order around it.
    void AddQuads(std::span<const DrawVertex> corners, Texture* texture = nullptr);
    void AddDistanceFieldQuads(std::span<const DrawVertex> corners, Texture* atlas,
                               const DistanceFieldStyle& style = {});

    /// Hides what lies outside the area's bounds in list space. Clips nest; the innermost rounded one gives the
    /// corners.
    void PushClip(const Rect& area, Vector4 radii = {}, Vector2 softness = {});
    void PopClip();

    /// What is added between BeginMask and EndMask is not painted; it limits what follows, up to PopMask, to the
    /// places where it is at least half opaque. Masks nest.
    void BeginMask();
    void EndMask();
    void PopMask();

    /// Draws into the current RenderPass, sending the geometry to the card only after a change. With `depthTest`,
    /// nearer opaque objects hide it.
    void Draw(const Matrix4x4& listToClip, bool depthTest = false);

    bool IsEmpty() const { return m_Indices.empty(); }
    size_t VertexCount() const { return m_Vertices.size(); }
    size_t BatchCount() const { return m_Batches.size(); }

private:
    struct Vertex {
        Vector3 Position{};
        Vector2 UV{};
        Color32 Tint;
        Color32 OutlineColor;
        Vector4 Box{};  // position from the shape's centre, and half its size
        Vector4 Radii{};
        Vector4 Style{};  // outline width or weight, softness, paint, whether there is a shape
    };

    struct Clip {
        Vector4 Area{};  // minimum and maximum
        Vector4 RoundedArea{};
        Vector4 Radii{};
        Vector2 Softness{};
    };

    enum class MaskStep { None, Write, Erase };

    struct Batch {
        Ref<Texture> Image;
        Ref<Material> Look;
        int ClipIndex = -1;
        int MaskDepth = 0;
        MaskStep Step = MaskStep::None;
        ShaderVariant Variant;
        uint32_t FirstIndex = 0;
        uint32_t IndexCount = 0;
    };

    struct MaskBatches {
        size_t First = 0;
        size_t End = 0;
    };

    static Vertex Prototype(Texture* texture, const RoundedShape* shape);
    void AddGrid(const Rect& area, float margin, const CornerColors& colors, Texture* texture, const Rect& uv,
                 const RoundedShape* shape);
    void AppendVertices(std::span<const DrawVertex> vertices, Vertex prototype, Vector2 centre);
    void AppendQuads(std::span<const DrawVertex> corners, Texture* texture, const Vertex& prototype);
    void Commit(size_t firstVertex, size_t firstIndex, Texture* texture);
    bool IsClippedAway(size_t firstVertex) const;
    void DrawBatch(const Batch& batch, const Material& material, const Matrix4x4& listToClip, bool depthTest);

    std::vector<Vertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
    std::vector<Clip> m_Clips;
    std::vector<int> m_ClipStack;
    std::vector<MaskBatches> m_MaskStack;
    Matrix4x4 m_Transform{1.0f};
    Ref<Material> m_Material;
    bool m_WritingMask = false;
    bool m_Uploaded = false;
    MaterialPropertyBlock m_Overrides;
    GpuGeometry m_Geometry;
};

}  // namespace Engine
