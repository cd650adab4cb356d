#pragma once

#include <string>
#include <vector>

#include "avatar/customization/parts/ColorsContainer.h"
#include "avatar/customization/parts/CustoTooltip.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Fills the colours panel's two rows for one accessory of the catalogue and shows the tooltip that an incompatible
/// item would show, so that the rows and the tooltip can be seen without the customisation screen.
class ColoursSheet : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ColoursSheet>& type);

    std::string accessory;
    std::vector<std::string> incompatible;
    Engine::Ref<ColorsContainer> mainRow;
    Engine::Ref<ColorsContainer> secondaryRow;
    Engine::Ref<Engine::Transform> released;
    Engine::Ref<CustoTooltip> tooltip;
    Engine::Ref<Engine::Transform> tooltipTarget;

protected:
    void Start() override;
};

}  // namespace Quorvel
