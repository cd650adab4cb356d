/*
 * Keeps a renderer's material slots, gives it copies of its own when a caller asks for them, and
 * queues one draw per part for each view that shows it. The slots in m_Materials may hold shared
 * materials; m_Instances records which materials are copies made here. At tear-down, copies that
 * nothing else holds are destroyed, and the rest move to a process-wide list that a hook at the
 * end of the frame goes through.
 */
#include "engine/graphics/rendering/Renderer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/object/Frame.h"
#include "engine/core/object/ProcessState.h"

#include "engine/graphics/rendering/SortingLayers.h"
#include "engine/graphics/rendering/UnusedAssets.h"

namespace Engine {

namespace {

const Registered<Renderer> c_RendererType;

/// The material copies of renderers that are gone but which something else still held then. Each is destroyed once it
/// is held by nothing but this list, since nothing else would ever destroy it.
struct OrphanedInstances {
    std::vector<Ref<Material>> Materials;
};

/// Whether another handle than `instance` holds it (the object keeps one to its own lifetime too).
bool HeldElsewhere(const Ref<Material>& instance) {
    // Two counts are accounted for, so a third means an outside handle.
    return instance && instance->GetLifetime().use_count() > 2;
}

void ReleaseUnusedOrphans() {
    std::erase_if(ProcessState<OrphanedInstances>().Materials, [](Ref<Material>& instance) {
        if (HeldElsewhere(instance)) {
            return false;
        }
        // The count is 2 at most here. ReleaseIfUnused empties the handle first, which leaves the
        // object's own 1, its sign to destroy.
        ReleaseIfUnused(instance);
        return true;
    });
}

const FrameHook c_OrphanedInstancesHook(FramePhase::End, &ReleaseUnusedOrphans);

}  // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("m_Materials", &Renderer::m_Materials);
    type.Derived("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial);
    type.Field("m_SortingLayer", &Renderer::m_SortingLayer);
    type.Field("m_SortingOrder", &Renderer::m_SortingOrder);
    type.Field("m_InOverlay", &Renderer::m_InOverlay);
}

Ref<Material> Renderer::SharedMaterial() const {
    return m_Materials.empty() ? Ref<Engine::Material>() : m_Materials.front();
}

void Renderer::SetSharedMaterial(Engine::Material* material) {
    // Gives an empty list one slot but never shortens a longer one, so the other parts keep their
    // materials.
    m_Materials.resize(std::max<size_t>(m_Materials.size(), 1));
    m_Materials.front() = material;
}

std::vector<Ref<Material>> Renderer::Materials() {
    for (size_t index = 0; index < m_Materials.size(); ++index) {
        // Empty slots stay empty here, whereas Material() fills the first with a copy of the
        // standard one.
        if (m_Materials[index]) {
            OwnMaterial(index);
        }
    }
    return m_Materials;
}

Ref<Material> Renderer::Material() {
    m_Materials.resize(std::max<size_t>(m_Materials.size(), 1));
    return OwnMaterial(0);
}

Ref<Material> Renderer::OwnMaterial(size_t index) {
    // A null entry would match an empty slot in the search below, and that slot would then never
    // get its copy.
    std::erase_if(m_Instances, [](const Ref<Engine::Material>& instance) { return !instance; });
    Ref<Engine::Material>& slot = m_Materials[index];
    // A material put into the slot since the last call is not in the list, so it is copied afresh;
    // a copy made earlier is returned as it is.
    if (std::ranges::find(m_Instances, slot.Get(), &Ref<Engine::Material>::Get) == m_Instances.end()) {
        slot = Engine::Material::Create(MaterialOf(static_cast<int>(index)));
        slot->SetName(slot->Name() + " (Instance)");
        m_Instances.push_back(slot);
    }
    return slot;
}

const Material& Renderer::MaterialOf(int part) const {
    // With one material and three parts, parts 1 and 2 fall through to the standard shader's
    // material.
    if (static_cast<size_t>(part) < m_Materials.size() && m_Materials[part]) {
        return *m_Materials[part];
    }
    return Shader::Find(StandardShader())->DefaultMaterial();
}

SurfaceLook Renderer::LookOf(int part, const Matrix4x4& localToWorld) const {
    return {MaterialOf(part), &m_PropertyBlock, localToWorld, GetGameObject()->Layer()};
}

SurfaceLook Renderer::LookOf(int part, const Matrix4x4& localToWorld, Texture* mainTexture) {
    static const ShaderProperty s_MainTexture = "_MainTex";
    // The look only points at this block, and the next call overwrites it, so a look must be drawn
    // before another is asked for.
    m_BlockWithTexture = m_PropertyBlock;
    // A main texture set in the property block wins over the renderer's own.
    if (!m_PropertyBlock.GetTexture(s_MainTexture)) {
        m_BlockWithTexture.SetTexture(s_MainTexture, mainTexture);
    }
    return {MaterialOf(part), &m_BlockWithTexture, localToWorld, GetGameObject()->Layer()};
}

void Renderer::Collect(const RenderView& view, DrawQueue& queue) {
    if (view.IsOverlay() != m_InOverlay || !view.Shows(GetGameObject()->Layer()) || PartCount() == 0) {
        return;
    }
    // Measured once from the centre of the whole, so the parts' sorting keys differ only by render
    // queue.
    const float distance = view.DistanceTo(Bounds().center);
    for (int part = 0; part < PartCount(); ++part) {
        queue.Add(*this,
                  {SortingLayers::Value(m_SortingLayer), m_SortingOrder, MaterialOf(part).RenderQueue(), distance},
                  part);
    }
}

void Renderer::TearDown() {
    Behaviour::TearDown();
    // The slots hold handles to the copies too; if they were still filled, each such copy would
    // seem held elsewhere below.
    m_Materials.clear();
    for (Ref<Engine::Material>& instance : m_Instances) {
        if (HeldElsewhere(instance)) {
            ProcessState<OrphanedInstances>().Materials.push_back(std::exchange(instance, nullptr));
        } else {
            ReleaseIfUnused(instance);
        }
    }
}

}  // namespace Engine
