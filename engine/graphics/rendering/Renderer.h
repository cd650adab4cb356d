#pragma once

#include <string>
#include <vector>

#include "engine/core/math/Bounds.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/rendering/Drawable.h"
#include "engine/graphics/rendering/SurfaceGeometry.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// Base of the components that draw with materials. Cameras that show its object's layer draw it, sorted among other
/// renderers and canvases by sorting layer and order.
class Renderer : public Behaviour, public Drawable {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// The materials as they are, which other renderers may use too.
    const std::vector<Ref<Engine::Material>>& SharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(std::vector<Ref<Engine::Material>> materials) { m_Materials = std::move(materials); }
    Ref<Engine::Material> SharedMaterial() const;
    void SetSharedMaterial(Engine::Material* material);

    /// The renderer's own materials: each is copied on the first call, under its name followed by " (Instance)".
    /// The copies end with the renderer, unless a handle to them is still held.
    std::vector<Ref<Engine::Material>> Materials();
    /// The first of them; a copy of the standard one when there is none.
    Ref<Engine::Material> Material();

    const MaterialPropertyBlock& GetPropertyBlock() const { return m_PropertyBlock; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_PropertyBlock = block; }

    const std::string& SortingLayerName() const { return m_SortingLayer; }
    void SetSortingLayerName(std::string name) { m_SortingLayer = std::move(name); }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    /// Draws it among the overlay canvases, in their world of pixels, instead of through cameras.
    void SetInOverlay(bool inOverlay) { m_InOverlay = inOverlay; }

    /// In the world.
    virtual Engine::Bounds Bounds() const = 0;

    void Collect(const RenderView& view, DrawQueue& queue) final;

protected:
    void OnEnable() override { SetDrawn(true); }
    void OnDisable() override { SetDrawn(false); }
    void TearDown() override;

    /// How many draw calls it needs now; each part has the material of its number.
    virtual int PartCount() const = 0;
    /// For parts without a material.
    virtual std::string_view StandardShader() const { return "Sprites/Default"; }

    SurfaceLook LookOf(int part, const Matrix4x4& localToWorld) const;
    /// For renderers that bring a texture of their own, which replaces the material's main one.
    SurfaceLook LookOf(int part, const Matrix4x4& localToWorld, Texture* mainTexture);
    const Engine::Material& MaterialOf(int part) const;

private:
    Ref<Engine::Material> OwnMaterial(size_t index);

    std::vector<Ref<Engine::Material>> m_Materials;
    std::vector<Ref<Engine::Material>> m_Instances;
    MaterialPropertyBlock m_PropertyBlock;
    MaterialPropertyBlock m_BlockWithTexture;
    std::string m_SortingLayer = "Default";
    int m_SortingOrder = 0;
    bool m_InOverlay = false;
};

}  // namespace Engine
