#pragma once

#include "framework/object/QBBehaviour.h"

namespace Engine {
class Button;
}

namespace QBGame {

class UI_CommonAnimator;

enum class EBottomMenuButton { Home, Avatar, Stats, Store, Help, Count };

/// One tab of the bottom bar. The layout says which tab it is and whether it shows online and offline; the tab
/// turns into the current, untappable tab by playing its icon, filled icon, glow and name animators. Main thread only.
class BottomMenuButton : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<BottomMenuButton>& type);

    /// Forwards (false) makes it the current tab, backwards (true) a normal button again; nothing when the tab
    /// already looks so.
    void PlayAnimation(bool mirrored);

    EBottomMenuButton ButtonType() const { return m_ButtonType; }
    bool ActiveOnline() const { return m_ActiveOnline; }
    bool ActiveOffline() const { return m_ActiveOffline; }
    Engine::GameObject* Separator() const { return m_Separator.Get(); }

protected:
    void Awake() override;

private:
    EBottomMenuButton m_ButtonType = EBottomMenuButton::Home;
    bool m_ActiveOnline = true;
    bool m_ActiveOffline = true;
    Engine::Ref<Engine::GameObject> m_Separator;

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<UI_CommonAnimator> m_IconAnimator;
    Engine::Ref<UI_CommonAnimator> m_IconFilledAnimator;
    Engine::Ref<UI_CommonAnimator> m_GlowAnimator;
    Engine::Ref<UI_CommonAnimator> m_TextAnimator;
};

}  // namespace QBGame
