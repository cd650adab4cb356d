#pragma once

#include <functional>

#include "game/popups/zr2024/PopUp.h"

namespace Quorvel::ZR2024 {

/// The 2024 open/close handshake with the 2024 stack, which takes a single callback: the closed events follow the
/// stack's re-evaluation of its front. Main thread only.
class LayerPopUp : public PopUp {
public:
    using PopUpCloseEvent = Engine::BoundEvent<bool>;
    using PopUpCloseDisconnectEvent = Engine::Event<bool, bool>;

    static void Describe(Engine::TypeBuilder<LayerPopUp>& type);
    /// The first live pop-up of this class, or of a subclass, in the loaded scenes.
    static Engine::Ref<LayerPopUp> Instance();

    virtual void Open(bool pausing);
    void Close(bool validate, bool disconnect);
    void CloseWithoutCallback();
    void ClearCloseEvent();
    virtual void OnClosed();

    bool Opened() const { return m_Opened; }
    void SetOpened(bool opened) { m_Opened = opened; }
    bool Closing() const { return m_Closing; }
    void SetClosing(bool closing) { m_Closing = closing; }

    PopUpCloseEvent OnPopUpClosed;
    PopUpCloseDisconnectEvent OnPopUpClosedDisconnect;

protected:
    bool _validate = false;
    bool _disconnect = false;

private:
    std::function<void()> _onClosed;
    bool m_Closing = false;
    bool m_Opened = false;
};

}  // namespace Quorvel::ZR2024
