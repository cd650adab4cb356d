/*
 * Puts a pop-up on the GameManager stack as a layer and reports its answer when the stack has
 * removed it. Close only stores the answer and asks for the removal; the callback passed to
 * RemoveLayer runs OnClosed, which resets the flags and raises both events.
 */
#include "game/popups/zr2024/LayerPopUp.h"

#include "game/popups/PopUpInstance.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<LayerPopUp> c_LayerPopUp2024Type("ZR2024.Quorvel.LayerPopUp");

}  // namespace

void LayerPopUp::Describe(Engine::TypeBuilder<LayerPopUp>& type) {
    type.Field("Opened", &LayerPopUp::m_Opened);
    type.Field("Closing", &LayerPopUp::m_Closing);
    type.Field("OnPopUpClosed", &LayerPopUp::OnPopUpClosed);
    type.Method("ClearCloseEvent", &LayerPopUp::ClearCloseEvent);
}

Engine::Ref<LayerPopUp> LayerPopUp::Instance() {
    return PopUpInstance<LayerPopUp>();
}

void LayerPopUp::Open(bool pausing) {
    // m_Opened stays true while closing, so an Open made before OnClosed has run is ignored too.
    if (m_Opened) {
        return;
    }
    m_Closing = false;
    m_Opened = true;
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        manager->AddLayer(this, pausing);
    }
}

void LayerPopUp::Close(bool validate, bool disconnect) {
    _validate = validate;
    _disconnect = disconnect;
    m_Closing = true;
    // Built once and kept for later closes. It captures no answer: OnClosed reads _validate and
    // _disconnect when it runs, so the last Close before that decides.
    if (!_onClosed) {
        _onClosed = [self = Engine::Ref<LayerPopUp>(this)] {
            if (self) {
                self->OnClosed();
            }
        };
    }
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        manager->RemoveLayer(this, false, _onClosed);
    }
}

void LayerPopUp::CloseWithoutCallback() {
    m_Closing = false;
    m_Opened = false;
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        manager->RemoveLayer(this, false);
    }
}

void LayerPopUp::ClearCloseEvent() {
    OnPopUpClosed.Clear();
}

void LayerPopUp::OnClosed() {
    // The flags are reset before the events, so a handler may call Open again without being turned
    // away.
    m_Closing = false;
    m_Opened = false;
    OnPopUpClosed.Raise(_validate);
    OnPopUpClosedDisconnect.Raise(_validate, _disconnect);
}

}  // namespace Quorvel::ZR2024
