/*
 * Turns rectangles, rounded shapes, triangles and glyph quads into one shared vertex and index
 * array, cut into batches that Draw replays. The Add methods append vertices through
 * AppendVertices, then indices, and end in Commit, which either takes the geometry back or gives
 * it to a batch. Transform, material, clip and mask are read while geometry is added, so they must
 * be set before it and later changes leave it alone. Batches refer to clips and indices by
 * position, so those arrays only grow at the end until Clear, apart from Commit undoing its own
 * call. Pushes and pops must pair up.
 */
#include "engine/graphics/draw/DrawList.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/core/math/Bounds.h"
#include "engine/core/time/Time.h"
#include "engine/graphics/textures/Texture2D.h"

namespace Engine {

namespace {

// How the shader reads the texture.
constexpr float c_PaintPlain = 0.0f;
constexpr float c_PaintStraight = 1.0f;
constexpr float c_PaintPremultiplied = 2.0f;
constexpr float c_PaintDistances = 3.0f;

/// Room around a shape for the outer half of its anti-aliased edge, down to a quarter of the reference size.
constexpr float c_EdgeMargin = 2.0f;
/// Two triangles can only show colours that lie in one plane; others need a grid.
constexpr int c_GradientCells = 8;

// Compares the sums of the two diagonals. A left-to-right blend from black to white gives 0 + 1 -
// 1 - 0 = 0 in each colour channel, so two triangles do; a single white corner among black ones
// leaves 1 and needs the grid.
bool IsPlanar(const CornerColors& colors) {
    const Color twist = colors.BottomLeft + colors.TopRight - colors.BottomRight - colors.TopLeft;
    return glm::length(twist.ToVector4()) < 0.004f;
}

// With a size of 100 by 40, a radius of 30 becomes 20, so two corners on one side can't overlap.
// The inner max keeps the upper limit from falling below the lower one when a size is negative.
Vector4 LimitRadii(Vector4 radii, Vector2 size) {
    return glm::clamp(radii, 0.0f, 0.5f * std::max(std::min(size.x, size.y), 0.0f));
}

}  // namespace

// Unclamped because AddGrid also asks for points outside the unit square, in the margin. Clamping
// there would change the blend inside the shape, as the outer vertices wouldn't continue its
// slope.
Color CornerColors::At(Vector2 point) const {
    return Color::LerpUnclamped(Color::LerpUnclamped(BottomLeft, BottomRight, point.x),
                                Color::LerpUnclamped(TopLeft, TopRight, point.x), point.y);
}

void DrawList::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
    m_Batches.clear();
    m_Clips.clear();
    m_ClipStack.clear();
    m_MaskStack.clear();
    m_Transform = Matrix4x4(1.0f);
    m_Material = nullptr;
    m_WritingMask = false;
    m_Uploaded = false;
}

void DrawList::SetTransform(const Matrix4x4& localToList) {
    m_Transform = localToList;
}

// Read by Commit, so a change takes effect with the next geometry added, which then starts a new
// batch.
void DrawList::SetMaterial(Material* material) {
    m_Material = material;
}

// Builds the part of a vertex that is the same for a whole call; AppendVertices fills in the rest.
// The paint is chosen first and carried over when a shape replaces the other parts of Style.
DrawList::Vertex DrawList::Prototype(Texture* texture, const RoundedShape* shape) {
    Vertex vertex;
    vertex.Style.z = !texture ? c_PaintPlain : (texture->IsPremultiplied() ? c_PaintPremultiplied : c_PaintStraight);
    if (shape) {
        vertex.OutlineColor = shape->OutlineColor;
        vertex.Box = Vector4(0.0f, 0.0f, 0.5f * shape->Area.Size());
        vertex.Radii = LimitRadii(shape->Radii, shape->Area.Size());
        vertex.Style = {shape->OutlineWidth, shape->Softness, vertex.Style.z, 1.0f};
    }
    return vertex;
}

// Negative sizes pass through and mirror the quad; only a zero size is dropped, in AddGrid.
void DrawList::AddQuad(const Rect& area, const CornerColors& colors, Texture* texture, const Rect& uv) {
    AddGrid(area, 0.0f, colors, texture, uv, nullptr);
}

void DrawList::AddRoundedRect(const RoundedShape& shape, const CornerColors& colors, Texture* texture, const Rect& uv) {
    if (shape.Area.width > 0.0f && shape.Area.height > 0.0f) {
        AddGrid(shape.Area, c_EdgeMargin + shape.Softness, colors, texture, uv, &shape);
    }
}

// Lays (cells + 1) squared vertices row by row over the area and its margin: 4 for a planar blend,
// 81 otherwise. Position, uv and colour all come from the same point, so they stay in step in the
// margin too.
void DrawList::AddGrid(const Rect& area, float margin, const CornerColors& colors, Texture* texture, const Rect& uv,
                       const RoundedShape* shape) {
    // The overhang below divides by the size, so a zero side must not get that far.
    if (area.width == 0.0f || area.height == 0.0f) {
        return;
    }
    const size_t firstVertex = m_Vertices.size();
    const size_t firstIndex = m_Indices.size();
    const uint32_t cells = IsPlanar(colors) ? 1 : c_GradientCells;
    // The margin as a fraction of the area. A margin of 2 around 100 by 50 gives 0.02 and 0.04, so
    // points run from -0.02 to 1.02 across, which is -2 to 102 in the area's units.
    const Vector2 overhang = margin / area.Size();
    const Vertex prototype = Prototype(texture, shape);

    for (uint32_t row = 0; row <= cells; ++row) {
        for (uint32_t column = 0; column <= cells; ++column) {
            const Vector2 point =
                glm::mix(-overhang, 1.0f + overhang, Vector2(column, row) / static_cast<float>(cells));
            const DrawVertex vertex{area.Position() + point * area.Size(), uv.Position() + point * uv.Size(),
                                    colors.At(point)};
            AppendVertices({&vertex, 1}, prototype, area.Center());
        }
    }
    for (uint32_t row = 0; row < cells; ++row) {
        for (uint32_t column = 0; column < cells; ++column) {
            // A row holds cells + 1 vertices, so the vertex above is that many further on. With
            // one cell and no earlier vertices, low is 0 and high is 2, giving the triangles 0, 2,
            // 3 and 3, 1, 0.
            const uint32_t low = static_cast<uint32_t>(firstVertex) + row * (cells + 1) + column;
            const uint32_t high = low + cells + 1;
            m_Indices.insert(m_Indices.end(), {low, high, high + 1, high + 1, low + 1, low});
        }
    }
    Commit(firstVertex, firstIndex, texture);
}

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices, Texture* texture,
                            const RoundedShape* shape) {
    const size_t firstVertex = m_Vertices.size();
    const size_t firstIndex = m_Indices.size();
    AppendVertices(vertices, Prototype(texture, shape), shape ? shape->Area.Center() : Vector2(0.0f));
    for (const uint32_t index : indices) {
        // The caller counts from its own first vertex; the list needs positions in the shared
        // array.
        m_Indices.push_back(static_cast<uint32_t>(firstVertex) + index);
    }
    Commit(firstVertex, firstIndex, texture);
}

void DrawList::AddQuads(std::span<const DrawVertex> corners, Texture* texture) {
    AppendQuads(corners, texture, Prototype(texture, nullptr));
}

// Weight and softness travel in the slots that shapes use for outline width and softness. The last
// 0 marks that there is no shape, and the paint value tells the two uses apart.
void DrawList::AddDistanceFieldQuads(std::span<const DrawVertex> corners, Texture* atlas,
                                     const DistanceFieldStyle& style) {
    AppendQuads(corners, atlas, {.Style = {style.Weight, style.Softness, c_PaintDistances, 0.0f}});
}

void DrawList::AppendQuads(std::span<const DrawVertex> corners, Texture* texture, const Vertex& prototype) {
    const size_t firstVertex = m_Vertices.size();
    const size_t firstIndex = m_Indices.size();
    AppendVertices(corners, prototype, Vector2(0.0f));
    // Corners left over after the last full group of four get no indices: six corners make one
    // quad.
    for (auto first = static_cast<uint32_t>(firstVertex); first + 4 <= m_Vertices.size(); first += 4) {
        m_Indices.insert(m_Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
    Commit(firstVertex, firstIndex, texture);
}

// The prototype is taken by value and reused as the working copy for each vertex.
void DrawList::AppendVertices(std::span<const DrawVertex> vertices, Vertex prototype, Vector2 centre) {
    for (const DrawVertex& vertex : vertices) {
        // The third column is left out because z is 0 in local space, and w is dropped, so the
        // transform must be affine.
        prototype.Position = m_Transform[0] * vertex.Position.x + m_Transform[1] * vertex.Position.y + m_Transform[3];
        prototype.UV = vertex.UV;
        prototype.Tint = vertex.Tint;
        // Taken before the transform, so the shape's distances stay in the same units as its radii
        // and outline width.
        prototype.Box.x = vertex.Position.x - centre.x;
        prototype.Box.y = vertex.Position.y - centre.y;
        m_Vertices.push_back(prototype);
    }
}

// Compares the bounding box of the new vertices with the innermost clip, which is already cut by
// the outer ones. Geometry that only touches the clip's edge counts as hidden, and an empty clip
// hides everything. A slanted triangle may be kept although it misses the clip.
bool DrawList::IsClippedAway(size_t firstVertex) const {
    if (m_ClipStack.empty()) {
        return false;
    }
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high = -low;
    for (const Vertex& vertex : std::span(m_Vertices).subspan(firstVertex)) {
        low = glm::min(low, Vector2(vertex.Position));
        high = glm::max(high, Vector2(vertex.Position));
    }
    const Vector4& area = m_Clips[m_ClipStack.back()].Area;
    return std::max(low.x, area.x) >= std::min(high.x, area.z) || std::max(low.y, area.y) >= std::min(high.y, area.w);
}

// Must end each Add call, with the array sizes from before it. Geometry without indices or outside
// the clip is cut off again, so it costs neither memory nor a batch.
void DrawList::Commit(size_t firstVertex, size_t firstIndex, Texture* texture) {
    if (m_Indices.size() == firstIndex || IsClippedAway(firstVertex)) {
        m_Vertices.resize(firstVertex);
        m_Indices.resize(firstIndex);
        return;
    }
    const int clip = m_ClipStack.empty() ? -1 : m_ClipStack.back();
    // The mask being written doesn't count towards its own depth. For an outermost mask, its
    // geometry gets depth 0 and the content it limits gets 1.
    const int maskDepth = static_cast<int>(m_MaskStack.size()) - (m_WritingMask ? 1 : 0);
    const MaskStep step = m_WritingMask ? MaskStep::Write : MaskStep::None;
    // A batch without a texture can still take one. A plain quad, one with texture A and another
    // plain one share a batch; a quad with texture B then starts the next.
    const auto fits = [&](const Batch& batch) {
        return batch.ClipIndex == clip && batch.MaskDepth == maskDepth && batch.Step == step &&
               batch.Look.Get() == m_Material.Get() &&
               (!texture || !batch.Variant.Textured || batch.Image.Get() == texture);
    };
    if (m_Batches.empty() || !fits(m_Batches.back())) {
        const ShaderVariant variant{.Flat = true,
                                    .Clip = clip >= 0,
                                    .RoundedClip = clip >= 0 && m_Clips[clip].Radii != Vector4(0.0f),
                                    .Mask = m_WritingMask};
        m_Batches.push_back(
            {nullptr, m_Material, clip, maskDepth, step, variant, static_cast<uint32_t>(firstIndex), 0});
    }
    Batch& batch = m_Batches.back();
    if (texture && !batch.Variant.Textured) {
        batch.Image = texture;
        batch.Variant.Textured = true;
    }
    // One call gives all its vertices the same paint and shape flag, so the last vertex speaks for
    // them all. The flags add up over the batch, as it may mix kinds of geometry.
    batch.Variant.Distances |= m_Vertices.back().Style.z == c_PaintDistances;
    batch.Variant.Shapes |= m_Vertices.back().Style.w != 0.0f;
    batch.IndexCount = static_cast<uint32_t>(m_Indices.size()) - batch.FirstIndex;
    m_Uploaded = false;
}

// The area becomes an axis-aligned box in list space, so a rotated clip hides by its enclosing
// box. Radii and softness are scaled by the length of the transform's x axis alone, which suits
// uniform scaling.
void DrawList::PushClip(const Rect& area, Vector4 radii, Vector2 softness) {
    const Bounds placed = Bounds(Vector3(area.Center(), 0.0f), Vector3(area.Size(), 0.0f)).Transformed(m_Transform);
    const Vector2 low(placed.Min());
    const Vector2 high(placed.Max());
    const float scale = glm::length(Vector2(m_Transform[0]));

    // Starting from the outer clip hands down its rounded corners unless new radii are given. An
    // outer area of 0 to 100 and an inner one of 50 to 150 leave 50 to 100.
    Clip clip = m_ClipStack.empty() ? Clip{.Area = {low, high}} : m_Clips[m_ClipStack.back()];
    clip.Area = {glm::max(low, Vector2(clip.Area)), glm::min(high, Vector2(clip.Area.z, clip.Area.w))};
    // An outer clip's fading edges matter only where it cuts into this one.
    if (softness != Vector2(0.0f) || clip.Area == Vector4(low, high)) {
        clip.Softness = softness * scale;
    }
    if (radii != Vector4(0.0f)) {
        // The uncut area is kept here, so the corners stay in place when an outer clip cuts off
        // part of it.
        clip.RoundedArea = {low, high};
        clip.Radii = LimitRadii(radii * scale, high - low);
    }
    m_ClipStack.push_back(static_cast<int>(m_Clips.size()));
    m_Clips.push_back(clip);
}

// Only the stack shrinks. The clip itself stays in m_Clips, where recorded batches still point to
// it.
void DrawList::PopClip() {
    m_ClipStack.pop_back();
}

// Geometry added from here on has a different step from what came before, so it starts its own
// batch and the noted range holds the mask alone.
void DrawList::BeginMask() {
    m_MaskStack.push_back({m_Batches.size(), m_Batches.size()});
    m_WritingMask = true;
}

void DrawList::EndMask() {
    m_MaskStack.back().End = m_Batches.size();
    m_WritingMask = false;
}

void DrawList::PopMask() {
    // The mask's geometry is drawn once more, to count the stencil down again.
    for (size_t index = m_MaskStack.back().First; index < m_MaskStack.back().End; ++index) {
        // A copy, not a reference, since push_back may move the array.
        Batch erase = m_Batches[index];
        erase.Step = MaskStep::Erase;
        // Writing has raised the stencil by one where the mask is, so the outermost mask is
        // written at 0 and erased at 1. The index range is reused, so nothing needs uploading
        // again.
        ++erase.MaskDepth;
        m_Batches.push_back(erase);
    }
    m_MaskStack.pop_back();
}

void DrawList::Draw(const Matrix4x4& listToClip, bool depthTest) {
    static constexpr VertexAttribute c_Layout[] = {
        {offsetof(Vertex, Position), 3},   {offsetof(Vertex, UV), 2},
        {offsetof(Vertex, Tint), 4, true}, {offsetof(Vertex, OutlineColor), 4, true},
        {offsetof(Vertex, Box), 4},        {offsetof(Vertex, Radii), 4},
        {offsetof(Vertex, Style), 4}};
    if (IsEmpty()) {
        return;
    }
    if (!m_Uploaded || !m_Geometry.Exists()) {
        m_Geometry.Upload<Vertex>(m_Vertices, c_Layout, m_Indices);
        m_Uploaded = true;
    }
    const Material& standard = Shader::Find("UI/Default")->DefaultMaterial();
    for (const Batch& batch : m_Batches) {
        DrawBatch(batch, batch.Look ? *batch.Look : standard, listToClip, depthTest);
    }
}

// Binds the material's variant first, as the uniforms are set on the program that Bind returns.
void DrawList::DrawBatch(const Batch& batch, const Material& material, const Matrix4x4& listToClip, bool depthTest) {
    static const ShaderProperty s_MainTexture = "_MainTex";
    static const ShaderProperty s_ViewProjection = "u_ViewProjection";
    static const ShaderProperty s_Time = "u_Time";
    static const ShaderProperty s_Clip = "u_Clip";
    static const ShaderProperty s_ClipSoftness = "u_ClipSoftness";
    static const ShaderProperty s_RoundedClip = "u_RoundedClip";
    static const ShaderProperty s_RoundedClipRadii = "u_RoundedClipRadii";

    // A texture that was destroyed in the meantime shows nothing.
    const bool lostImage = batch.Variant.Textured && !batch.Image;
    m_Overrides.SetTexture(s_MainTexture, lostImage ? Texture2D::BlackTexture().Get() : batch.Image.Get());
    const GpuProgram& program = material.Bind(batch.Variant, &m_Overrides);
    program.Set(s_ViewProjection, listToClip);
    program.Set(s_Time, Vector4(Time::Now()));
    if (batch.ClipIndex >= 0) {
        const Clip& clip = m_Clips[batch.ClipIndex];
        program.Set(s_Clip, clip.Area);
        program.Set(s_ClipSoftness, Vector4(clip.Softness, 0.0f, 0.0f));
        program.Set(s_RoundedClip, clip.RoundedArea);
        program.Set(s_RoundedClipRadii, clip.Radii);
    }

    // An additive material stays additive; any other destination factor is replaced by ordinary
    // alpha blending.
    const bool adds = material.RenderState().Destination == BlendFactor::One;
    RenderState state{.Destination = adds ? BlendFactor::One : BlendFactor::OneMinusSrcAlpha,
                      .DepthTest = depthTest,
                      .Stencil = batch.MaskDepth > 0 ? StencilUse::Test : StencilUse::Off,
                      .StencilReference = batch.MaskDepth};
    // Mask batches change the stencil instead of just testing it, and do so at depth 0 as well.
    if (batch.Step != MaskStep::None) {
        state.Stencil = batch.Step == MaskStep::Write ? StencilUse::Increment : StencilUse::Decrement;
    }
    state.Apply();
    m_Geometry.Draw(batch.FirstIndex, batch.IndexCount);
}

}  // namespace Engine
