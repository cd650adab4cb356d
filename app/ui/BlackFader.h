#pragma once

#include <functional>

#include "engine/core/object/Event.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// The one full-screen black overlay through which screen changes, the edition switch and the chooser fade. A scene
/// object of the start-up content carries it; it loads the common layout "BlackFader" when it starts. Both editions
/// share it. A fade that cannot run (busy, already there, or no layout) calls its end callback at once, so that no
/// flow waits for ever. Main thread only.
class BlackFader : public ZADidaz::QBBehaviour {
public:
    enum class EFade { In, Out };
    using Done = std::function<void()>;

    static void Describe(Engine::TypeBuilder<BlackFader>& type);

    /// To black, easing in as 1 - sqrt(remaining), on the real clock.
    static void FadeIn(Done onEnd, float seconds);
    /// From black, linearly, on the real clock.
    static void FadeOut(Done onEnd, float seconds);
    static bool IsFading();
    /// Black or going black.
    static bool IsVisible();
    static Engine::Event<>& OnEndFade();
    /// Puts the overlay above every other canvas.
    static void UpdateSortingOrder();
    /// The overlay's current opacity; 0 without one.
    static float Alpha();

    bool StartActive() const { return m_StartActive; }
    void SetStartActive(bool startActive) { m_StartActive = startActive; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static void Begin(Done onEnd, float seconds, EFade fade);
    void LoadBlackFader();
    void OnFaderEnd();

    bool m_StartActive = false;
};

}  // namespace QBGame
