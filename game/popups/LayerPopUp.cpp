/*
 * Drives a pop-up through open, closing and closed against the layer stack. Open marks it open and
 * pushes it; Close records the two flags and hands the stack a callback; the stack's call to
 * OnClosed resets the state and raises the events with those flags. CloseWithoutCallback resets at
 * once and passes no callback.
 */
#include "game/popups/LayerPopUp.h"

#include "game/screens/stack/GameManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<LayerPopUp> c_LayerPopUpType("Quorvel.LayerPopUp");

}  // namespace

void LayerPopUp::Describe(Engine::TypeBuilder<LayerPopUp>& type) {
    type.Field("Opened", &LayerPopUp::m_Opened);
    type.Field("Closing", &LayerPopUp::m_Closing);
    type.Field("OnPopUpClosed", &LayerPopUp::OnPopUpClosed);
    type.Method("ClearCloseEvent", &LayerPopUp::ClearCloseEvent);
}

void LayerPopUp::Open(bool pausing, bool callbackBeforeLayersChanged, bool async) {
    // m_Opened stays true until OnClosed, so a call during closing is ignored as well.
    if (m_Opened) {
        return;
    }
    _callbackBeforeLayersChanged = callbackBeforeLayersChanged;
    m_Closing = false;
    m_Opened = true;
    const Engine::Ref<GameManager> manager = GameManager::Instance();
    if (!manager) {
        return;
    }
    if (async) {
        StartRoutine(manager->AddLayerAsync(Engine::Ref<ScreenBehaviour>(this), pausing));
    } else {
        manager->AddLayer(this, pausing);
    }
}

void LayerPopUp::Close(bool validate, bool disconnect) {
    _validate = validate;
    _disconnect = disconnect;
    m_Closing = true;
    // Built on the first close and reused by later ones; the flags are read from the object when
    // it runs, not captured.
    if (!_onClosed) {
        // The stack may call back after this object is gone.
        _onClosed = [self = Engine::Ref<LayerPopUp>(this)] {
            if (self) {
                self->OnClosed();
            }
        };
    }
    const Engine::Ref<GameManager> manager = GameManager::Instance();
    if (!manager) {
        return;
    }
    // The choice stored by Open selects which of the two callback slots is filled; the other stays
    // empty.
    if (_callbackBeforeLayersChanged) {
        manager->RemoveLayer(this, false, {}, _onClosed);
    } else {
        manager->RemoveLayer(this, false, _onClosed, {});
    }
}

void LayerPopUp::CloseWithoutCallback(bool RemoveLayerOnly) {
    m_Closing = false;
    m_Opened = false;
    const Engine::Ref<GameManager> manager = GameManager::Instance();
    if (!manager) {
        return;
    }
    if (RemoveLayerOnly) {
        manager->RemoveLayerOnly(this, false);
    } else {
        manager->RemoveLayer(this, false);
    }
}

void LayerPopUp::ClearCloseEvent() {
    OnPopUpClosed.Clear();
}

void LayerPopUp::OnClosed() {
    // The state is reset before the events, so a handler may call Open again.
    m_Closing = false;
    m_Opened = false;
    OnPopUpClosed.Raise(_validate);
    OnPopUpClosedDisconnect.Raise(_validate, _disconnect);
}

}  // namespace Quorvel
