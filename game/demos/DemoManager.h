#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Quorvel::AnimatedDemo {

/// Of several demonstrations, each a component and the interface it drives, enables the one numbered `demo` (from
/// 1) at creation and disables and hides the others; 0 or a number beyond them leaves none.
class DemoManager : public Engine::Behaviour {
public:
    struct Demo {
        static void Describe(Engine::TypeBuilder<Demo>& type);

        void Activate(bool active) const;

        Engine::Ref<Engine::Behaviour> script;
        Engine::Ref<Engine::GameObject> ui;
    };

    static void Describe(Engine::TypeBuilder<DemoManager>& type);

    int DemosLength() const { return static_cast<int>(demos.size()); }
    /// Shows demonstration `number`, from 1, now.
    void Select(int number);

    std::vector<Demo> demos;
    std::int32_t demo = 1;

protected:
    void Awake() override;
};

}  // namespace Quorvel::AnimatedDemo
