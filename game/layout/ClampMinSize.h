#pragma once

#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/AspectRatioFitter.h"

namespace Quorvel {

/// Keeps a one-character label square, as for a count badge, by switching the aspect fitter beside it. A bound event
/// calls `UpdateVariables` when the text changed.
class ClampMinSize : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ClampMinSize>& type);

    void UpdateVariables();

protected:
    Engine::Ref<Engine::Text> m_Text;

private:
    Engine::Ref<Engine::AspectRatioFitter> m_ContentRatioFitter;
};

}  // namespace Quorvel
