/*
 * Runs the flights of collectable icons from a stack of reusable movers. Init loads the layer,
 * finds the template and the root canvas, and fills the pool. A flight takes a mover with Take,
 * sends it off with DoMove, and after landing plays an animation before Give puts it back; a mover
 * destroyed on the way reports to the caller but doesn't return to the pool. Take calls Init again
 * if the layer has gone, so callers needn't check for it.
 */
#include "app/template/movers/CollectAnims.h"

#include "app/template/bootstrap/EBundle.h"
#include "app/template/camera/CameraController.h"
#include "app/template/collectables/CollectableInventoryManager.h"
#include "app/template/collectables/CollectableUI.h"
#include "app/template/game/QBGameManager.h"
#include "app/template/host/TemplateHost.h"
#include "app/template/movers/UICollectableMover.h"
#include "engine/scene/Instantiate.h"
#include "framework/assets/AssetLoader.h"
#include "framework/checks/Validity.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/scene/Finder.h"

namespace QBGame::UI {
namespace {

const Engine::Registered<CollectAnims> c_CollectAnimsType;

// The topmost named layer of the app, so that the icons fly over every screen.
constexpr int c_BlackFaderLayer = 9;

}  // namespace

void CollectAnims::Awake() {
    ZADidaz::QBBehaviourManager<CollectAnims>::Awake();
    // The base Awake can leave this object no longer alive; such a one must neither load a layer
    // nor subscribe.
    if (!IsAlive()) {
        return;
    }
    Init();
    // One subscription for the life of the manager, however often the layer is loaded again.
    Gameplay::CameraController::OnUICameraChanged().Subscribe(this, &CollectAnims::OnUICameraChanged);
    Engine::Scenes::OnActiveChanged().Subscribe(this, &CollectAnims::OnActiveSceneChanged);
}

void CollectAnims::OnDestroy() {
    ZADidaz::QBBehaviourManager<CollectAnims>::OnDestroy();
    Gameplay::CameraController::OnUICameraChanged().Unsubscribe(this, &CollectAnims::OnUICameraChanged);
    Engine::Scenes::OnActiveChanged().Unsubscribe(this, &CollectAnims::OnActiveSceneChanged);
}

void CollectAnims::OnActiveSceneChanged(Engine::Scene*, Engine::Scene*) {
    ZADidaz::CoroutineManager::DelayOneFrame([this] { Init(); }, this);
}

void CollectAnims::OnUICameraChanged(Engine::Camera*) {
    SetSorting();
}

// Starts over with a new root and an empty pool. If the root or the template can't be found, the
// pool stays empty and Take returns null, which CreateCollectableAnim turns into an immediate
// done(false).
void CollectAnims::Init() {
    LoadRoot();
    m_Pool.clear();
    if (!m_AnimationRoot) {
        return;
    }
    ZADidaz::Finder::FindComponent(m_Template, m_AnimationRoot.Get(), "CollectableAnimTemplate", false);
    // Set before the copies are made, because a UICollectableMover asks for Canvas() in its
    // FindCanvas, called from Awake.
    const Engine::Ref<Engine::Canvas> nearest = m_AnimationRoot->GetComponentInParent<Engine::Canvas>(true);
    m_Canvas = nearest ? nearest->RootCanvas() : nullptr;
    if (!m_Template) {
        return;
    }
    for (int copy = 0; copy < c_MaxCollectableInAnim; ++copy) {
        const Engine::Ref<UICollectableMover> mover =
            Engine::Instantiate(m_Template, m_AnimationRoot->GetTransform(), false);
        mover->GetTransform()->SetPosition({});
        // Switched on first and then off again by Give, so that the copies enter the pool the same
        // way as movers back from a flight.
        mover->GetGameObject()->SetActive(true);
        Give(mover.Get());
    }
}

void CollectAnims::LoadRoot() {
    m_AnimationRoot = ZADidaz::AssetLoader::LoadAsset<Engine::GameObject>(Const::EBundle::UI,
                                                                          "Collectables/CollectAnims", true, true);
    if (!ZADidaz::EngineExtensions::IsValid(m_AnimationRoot, "Collectables/CollectAnims")) {
        return;
    }
    const Engine::Ref<Gameplay::QBGameManager> game = Gameplay::QBGameManager::Instance(GetEdition());
    // With no active game canvas the root stays where it was loaded, and its sorting is left until
    // the UI camera changes.
    if (game && game->GameCanvas() && game->GameCanvas()->IsActiveAndEnabled()) {
        m_AnimationRoot->GetTransform()->SetParent(game->GameCanvas()->GetTransform(), false);
        SetSorting();
    }
}

void CollectAnims::SetSorting() {
    // The host's SetSortingOrder is an optional hook; without it the layer keeps the order it was
    // loaded with.
    if (m_AnimationRoot && TemplateHost::Get().SetSortingOrder) {
        TemplateHost::Get().SetSortingOrder(m_AnimationRoot.Get(), c_BlackFaderLayer, 0);
    }
}

// Gives an active mover at the start position, or null if there is nothing to copy.
Engine::Ref<UICollectableMover> CollectAnims::Take(Engine::Vector3 start) {
    if (!m_AnimationRoot) {
        // The layer went with its scene: load it anew, with a fresh pool.
        Init();
    }
    Engine::Ref<UICollectableMover> mover;
    // Pooled movers may have been destroyed along with their scene; the loop drops such dead
    // references until it meets a live one or the pool is empty.
    while (!m_Pool.empty() && !mover) {
        mover = m_Pool.back();
        m_Pool.pop_back();
    }
    if (mover) {
        mover->Reuse();
        mover->GetTransform()->SetPosition(start);
        return mover;
    }
    if (!m_Template || !m_AnimationRoot) {
        return nullptr;
    }
    // More flights than pooled movers are served with extra copies, which Give later adds to the
    // pool: 103 at once from a full pool of 100 make 3 copies, and the pool holds 103 once all
    // have landed.
    mover = Engine::Instantiate(m_Template, m_AnimationRoot->GetTransform(), false);
    mover->GetTransform()->SetPosition(start);
    mover->GetGameObject()->SetActive(true);
    return mover;
}

void CollectAnims::Give(UICollectableMover* mover) {
    mover->Recycle();
    m_Pool.emplace_back(mover);
}

void CollectAnims::CreateCollectAnim(Const::ECollectableType type, Engine::Vector3 startPosition, bool spread,
                                     Done done, Engine::Edition edition) {
    const Engine::Ref<Gameplay::CollectableUI> display =
        Gameplay::CollectableInventoryManager::GetCollectableUI(type, edition);
    if (!display) {
        if (done) {
            done(false);
        }
        return;
    }
    // The target is read once, at the start; a display that moves during the flight is not
    // followed.
    const Engine::Ref<Engine::Transform> anchor = display->IconCenterAnchor();
    const Engine::Vector3 target = anchor ? anchor->Position() : display->GetTransform()->Position();
    CreateCollectableAnim(type, startPosition, target, spread, std::move(done), edition);
}

void CollectAnims::CreateCollectableAnim(Const::ECollectableType type, Engine::Vector3 startPosition,
                                         Engine::Vector3 targetPosition, bool spread, Done done,
                                         Engine::Edition edition) {
    const Engine::Ref<UICollectableMover> mover = Instance(edition)->Take(startPosition);
    if (!mover) {
        if (done) {
            done(false);
        }
        return;
    }
    mover->SetType(type);
    Host::PlayAnimations(mover->GetGameObject(), "Pop", false, {});
    // Called with false from SetState when the flight ends and with true from
    // UICollectableMover::OnDestroy. The edition is captured so that the mover goes back to the
    // pool it came from.
    mover->DoMove(targetPosition, spread, [mover, done = std::move(done), edition](bool isDestroyed) {
        // A mover destroyed in flight still reports, so that its part reaches the inventory.
        if (!mover && !isDestroyed) {
            return;
        }
        if (done) {
            done(isDestroyed);
        }
        if (isDestroyed) {
            return;
        }
        // The mover returns only when the animation is over, since Give deactivates it at once; it
        // may have been destroyed by then, hence the check inside.
        Host::PlayAnimations(mover->GetGameObject(), "Pop", true, [mover, edition] {
            if (mover) {
                Instance(edition)->Give(mover.Get());
            }
        });
    });
}

}  // namespace QBGame::UI
