#pragma once

#include <string_view>
#include <vector>

#include "avatar/props/RendererEntry.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Renderer;
}  // namespace Engine

namespace Quorvel {

/// A prop of an accessory on the avatar: gathers its renderers and their material instances, and finds the lens
/// material of glasses. A beard prop (named "BD_...") is made rigid when it is created and is attached to the head
/// bone when initialised. `AccessoryPropsList` instantiates and initialises it. Main thread only.
class AccessoryProp : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AccessoryProp>& type);

    /// Clears, attaches a beard to the head bone, and builds one entry per renderer.
    void Init();
    /// Destroys every entry's material instances. Also runs when the prop is destroyed.
    void Clear();

    const std::vector<Engine::Ref<Engine::Renderer>>& Renderers() const { return m_Renderers; }
    /// For props put together in code; content sets them as fields. Both take effect at the next `Init`.
    void SetRenderers(std::vector<Engine::Ref<Engine::Renderer>> renderers) { m_Renderers = std::move(renderers); }
    void SetBlendshapesSynchronizers(std::vector<Engine::Ref<Engine::Behaviour>> synchronizers) {
        m_BlendshapesSynchronizers = std::move(synchronizers);
    }
    const std::vector<RendererEntry>& RendererEntries() const { return m_RendererEntries; }
    /// Every entry's material instances, in renderer order.
    const std::vector<Engine::Ref<Engine::Material>>& Materials() const { return m_Materials; }
    /// The last material in renderer order whose name contains "Lenses"; null when none does.
    Engine::Ref<Engine::Material> LensesMaterial() const { return m_LensesMaterial; }
    bool IsBeard() const { return m_Beard; }

    /// Depth first: the first descendant of `parent` with that name, or null.
    static Engine::Ref<Engine::Transform> FindChild(Engine::Transform* parent, std::string_view name);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Replaces the skinned renderer of a beard by a rigid one, which follows the head bone instead of the skin.
    void MakeBeardRigid();
    void AttachBeard();

    std::vector<Engine::Ref<Engine::Renderer>> m_Renderers;
    /// The prop's blend-shape synchronisers; a beard made rigid loses the one beside its renderer.
    std::vector<Engine::Ref<Engine::Behaviour>> m_BlendshapesSynchronizers;
    std::vector<RendererEntry> m_RendererEntries;
    std::vector<Engine::Ref<Engine::Material>> m_Materials;
    Engine::Ref<Engine::Material> m_LensesMaterial;
    bool m_Beard = false;
    Engine::Ref<Engine::Transform> m_HeadM;
};

}  // namespace Quorvel
