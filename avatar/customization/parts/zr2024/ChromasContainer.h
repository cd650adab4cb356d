#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/pools/zr2024/PrefabPool.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

namespace Quorvel {
class AutoScrollRect;
class ButtonDisplay;
}  // namespace Quorvel

namespace Quorvel::ZR2024 {

class PersonalizationSetter;

/// The chroma panel of the 2024 colours screen: pooled item buttons, one for each alternative texture of the edited
/// accessory. Main thread only.
class ChromasContainer : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ChromasContainer>& type);

    /// Creates the button pool; released buttons go under `releaseParent`.
    void Init(Engine::Transform* releaseParent);
    void Clear();
    void Fold(bool folded);
    bool Empty() const { return buttons.empty(); }

    /// A chroma button from the pool; null before `Init`.
    Engine::Ref<PersonalizationSetter> TakeSetter();

    Engine::Ref<Engine::Transform> assembly;
    Engine::Ref<AutoScrollRect> autoScrollRect;
    Engine::Ref<PersonalizationSetter> chromaSetterTemplate;
    int nbButtonsPerLine = 6;
    Engine::Ref<Engine::Image> selectedChromaImage;
    Engine::Ref<Engine::Animator> animator;
    std::vector<Engine::Ref<ButtonDisplay>> buttons;

private:
    std::unique_ptr<PrefabPool<PersonalizationSetter>> SetterPool;
    bool m_Folded = false;
};

}  // namespace Quorvel::ZR2024
