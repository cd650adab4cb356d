#pragma once

#include "engine/ui/layout/AspectRatioFitter.h"
#include "game/decor/TMPTextStyle.h"

namespace Quorvel {

/// Keeps a one-character label square, as for a count badge, by switching the aspect fitter beside it. A bound event
/// calls `UpdateVariables` when the text changed.
class ClampMinSize : public TMPTextStyle {
public:
    static void Describe(Engine::TypeBuilder<ClampMinSize>& type);

    void UpdateVariables();

private:
    Engine::Ref<Engine::AspectRatioFitter> m_ContentRatioFitter;
};

}  // namespace Quorvel
