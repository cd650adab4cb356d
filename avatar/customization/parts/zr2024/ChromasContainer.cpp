/*
 * Lends out chroma buttons from a pool and folds the panel through its animator. `Init` comes
 * first, as it creates the pool; the caller then takes setters and keeps the list of shown
 * buttons, and `Clear` empties that list and gives the buttons back.
 */
#include "avatar/customization/parts/zr2024/ChromasContainer.h"

#include "avatar/customization/zr2024/PersonalizationSetter.h"
#include "engine/animation/controllers/Animator.h"
#include "game/ui/ButtonDisplay.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ChromasContainer> c_ChromasContainerType("ZR2024.Quorvel.ChromasContainer");

// The hash is computed on the first call and kept, so no engine code runs for it during static
// initialisation.
int ChromaFoldKey() {
    static const int key = Engine::Animator::StringToHash("Fold");
    return key;
}

}  // namespace

void ChromasContainer::Describe(Engine::TypeBuilder<ChromasContainer>& type) {
    type.Field("assembly", &ChromasContainer::assembly);
    type.Field("autoScrollRect", &ChromasContainer::autoScrollRect);
    type.Field("chromaSetterTemplate", &ChromasContainer::chromaSetterTemplate);
    type.Field("nbButtonsPerLine", &ChromasContainer::nbButtonsPerLine);
    type.Field("selectedChromaImage", &ChromasContainer::selectedChromaImage);
    type.Field("animator", &ChromasContainer::animator);
    type.Method("Fold", &ChromasContainer::Fold);
}

void ChromasContainer::Init(Engine::Transform* releaseParent) {
    SetterPool = std::make_unique<PrefabPool<PersonalizationSetter>>(chromaSetterTemplate, releaseParent);
}

Engine::Ref<PersonalizationSetter> ChromasContainer::TakeSetter() {
    // A missing template gives null too, even after `Init`, so callers must test the result.
    if (!SetterPool || !chromaSetterTemplate) {
        return nullptr;
    }
    return SetterPool->Get();
}

void ChromasContainer::Clear() {
    // The list goes first, so it never refers to buttons that are already back in the pool.
    buttons.clear();
    if (SetterPool) {
        SetterPool->ReleaseAll();
    }
}

void ChromasContainer::Fold(bool folded) {
    // The state starts unfolded, so a first `Fold(false)` sends nothing to the animator. Without
    // an animator the stored state is not changed either, so the request is dropped and not
    // replayed later.
    if (!animator || folded == m_Folded) {
        return;
    }
    m_Folded = folded;
    animator->SetBool(ChromaFoldKey(), folded);
}

}  // namespace Quorvel::ZR2024
