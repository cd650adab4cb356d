#pragma once

#include <string>
#include <vector>

#include "engine/audio/events/EventReference.h"
#include "game/binding/variables/EnumFamilies.h"
#include "game/binding/variables/Families.h"
#include "game/screens/machine/MSTransitionKinds.h"

namespace Quorvel::ZR2024 {

/// Fires when every condition on shared variables holds; an empty list always holds. Once a condition on an
/// input has passed, firing plays the sound. Main thread only.
class MSTTConditions : public MSTransitionTimeline {
public:
    /// One test of a variable against a reference of its kind.
    struct Condition {
        static void Describe(Engine::TypeBuilder<Condition>& type);

        bool TestIf() const;

        Engine::Ref<Engine::Object> variable;
        int modeOperator = 0;        // ints: 0 <, 1 >, 2 =, 3 !=; floats: 0 <=, 1 >=
        int modeOperatorString = 0;  // 1: the text; 0: the term's translation
        DataAssets::Variables::BooleanReference booleanRef{false};
        DataAssets::Variables::IntReference intRef{0};
        DataAssets::Variables::FloatReference floatRef{0.0f};
        DataAssets::Variables::InputIdReference inputRef{InputId::Validate};
        DataAssets::Variables::ColorReference colorRef{Engine::Color(0.0f, 0.0f, 0.0f, 1.0f)};
        DataAssets::Variables::StringReference stringRef{std::string()};
        std::string termRef;  // the term's key
    };

    static void Describe(Engine::TypeBuilder<MSTTConditions>& type);

    bool TestIf() override;

    std::vector<Condition> conditions;
    Engine::Audio::EventReference pressedSoundEvent;
    bool canPlaySound = false;
};

}  // namespace Quorvel::ZR2024
