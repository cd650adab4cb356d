/*
 * Keeps at most one demonstration active by switching every entry on or off at each selection.
 */
#include "game/demos/DemoManager.h"

namespace Quorvel::AnimatedDemo {
namespace {

const Engine::Registered<DemoManager> c_DemoManagerType("Quorvel.AnimatedDemo.DemoManager");

}  // namespace

void DemoManager::Demo::Describe(Engine::TypeBuilder<Demo>& type) {
    type.Field("script", &Demo::script);
    type.Field("ui", &Demo::ui);
}

// Either reference may be empty, so an entry can consist of a component or an interface alone.
void DemoManager::Demo::Activate(bool active) const {
    if (script) {
        script->SetEnabled(active);
    }
    if (ui) {
        ui->SetActive(active);
    }
}

void DemoManager::Describe(Engine::TypeBuilder<DemoManager>& type) {
    type.Field("demos", &DemoManager::demos);
    type.Field("demo", &DemoManager::demo);
    type.MethodWith<int>("Select", &DemoManager::Select);
}

void DemoManager::Select(int number) {
    demo = number;
    for (int index = 0; index < DemosLength(); ++index) {
        // `demo` counts from 1 and the list from 0: with three entries, number 2 activates index
        // 1, while 0 looks for index -1 and matches none.
        demos[static_cast<std::size_t>(index)].Activate(index == demo - 1);
    }
}

void DemoManager::Awake() {
    Select(demo);
}

}  // namespace Quorvel::AnimatedDemo
