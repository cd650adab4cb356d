#pragma once

#include <vector>

#include "game/scroll/AutoScroller.h"

namespace Quorvel {

/// Starts, stops and steps a group of auto-scrollers together; steps them every frame while it is enabled.
class TextAutoScroller : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<TextAutoScroller>& type);

    /// Starts the scrollers at the end of this frame for a count below 1, else after that many frames.
    void StartQv(int frames);
    void StopQv();

protected:
    void Update() override;

private:
    void StartScrollers();

    std::vector<Engine::Ref<AutoScroller>> m_Scrollers;
};

}  // namespace Quorvel
