#pragma once

#include <functional>

#include "engine/scene/BoundEvent.h"
#include "game/popups/PopUp.h"

namespace Quorvel {

/// A pop-up that opens and closes itself on the layer stack. `Open` pushes it; `Close` asks the stack to remove it,
/// and once the stack has done so the two closed events carry the closer's flags: `validate` when the user
/// confirmed, `disconnect` when a lost connection closed it. The object is reused: opened and closed many times.
/// Main thread only.
class LayerPopUp : public PopUp {
public:
    /// Content may bind calls to the first; both also take subscriptions made at run time.
    using PopUpCloseEvent = Engine::BoundEvent<bool>;
    using PopUpCloseDisconnectEvent = Engine::Event<bool, bool>;

    static void Describe(Engine::TypeBuilder<LayerPopUp>& type);

    /// Ignored while open or closing. `async` waits for the active game screen to have started before the push.
    virtual void Open(bool pausing, bool callbackBeforeLayersChanged, bool async);
    void Close(bool validate, bool disconnect);
    /// Back to closed at once, without closed events; `RemoveLayerOnly` leaves the stack's front as it is.
    void CloseWithoutCallback(bool RemoveLayerOnly);
    /// Drops the handlers of `OnPopUpClosed`; those of `OnPopUpClosedDisconnect` stay.
    void ClearCloseEvent();
    /// The end of closing, called back by the stack.
    virtual void OnClosed();

    bool Opened() const { return m_Opened; }
    void SetOpened(bool opened) { m_Opened = opened; }
    bool Closing() const { return m_Closing; }
    void SetClosing(bool closing) { m_Closing = closing; }

    PopUpCloseEvent OnPopUpClosed;
    PopUpCloseDisconnectEvent OnPopUpClosedDisconnect;

protected:
    bool _callbackBeforeLayersChanged = true;
    bool _validate = false;
    bool _disconnect = false;

private:
    std::function<void()> _onClosed;
    bool m_Closing = false;
    bool m_Opened = false;
};

}  // namespace Quorvel
