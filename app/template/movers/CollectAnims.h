#pragma once

#include <functional>
#include <vector>

#include "app/template/collectables/ECollectableType.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/managers/QBBehaviourManager.h"

namespace QBGame::UI {

class UICollectableMover;

/// The layer of flying collectable icons: it loads "Collectables/CollectAnims" above every other layer of the app,
/// keeps a pool of movers copied from its template, and starts one flight per call. It loads the layer again a frame
/// after each change of the active scene. One per edition, under "CoreSystems". Main thread only.
class CollectAnims : public ZADidaz::QBBehaviourManager<CollectAnims> {
public:
    /// The pool's size, and the most icons that one collectable sends.
    static constexpr int c_MaxCollectableInAnim = 100;
    static constexpr bool c_PerEdition = true;

    /// Called once when the icon lands (false) or is destroyed on the way (true).
    using Done = std::function<void(bool isDestroyed)>;

    /// A flight to the inventory's display of the type; without one, or without a mover to copy, `done` is called
    /// at once with false.
    static void CreateCollectAnim(Const::ECollectableType type, Engine::Vector3 startPosition, bool spread = true,
                                  Done done = {}, Engine::Edition edition = Engine::CreationEdition());
    static void CreateCollectableAnim(Const::ECollectableType type, Engine::Vector3 startPosition,
                                      Engine::Vector3 targetPosition, bool spread = true, Done done = {},
                                      Engine::Edition edition = Engine::CreationEdition());

    Engine::Ref<Engine::Canvas> Canvas() const { return m_Canvas; }
    Engine::Ref<Engine::GameObject> AnimationRoot() const { return m_AnimationRoot; }
    int PoolSize() const { return static_cast<int>(m_Pool.size()); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Init();
    void LoadRoot();
    void SetSorting();
    Engine::Ref<UICollectableMover> Take(Engine::Vector3 start);
    void Give(UICollectableMover* mover);
    void OnActiveSceneChanged(Engine::Scene* former, Engine::Scene* next);
    void OnUICameraChanged(Engine::Camera* camera);

    Engine::Ref<Engine::GameObject> m_AnimationRoot;
    Engine::Ref<UICollectableMover> m_Template;
    std::vector<Engine::Ref<UICollectableMover>> m_Pool;  // a stack: the last is taken first
    Engine::Ref<Engine::Canvas> m_Canvas;
};

}  // namespace QBGame::UI
