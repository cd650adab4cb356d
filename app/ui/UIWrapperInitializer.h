#pragma once

#include <string>

#include "engine/scene/Transform.h"

#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// Fills the framework's UI questions once per process: translating a text object, whether the pointer is over the
/// UI, the vertical layout of an object, and whether there is an event system. It sits on the start-up root.
/// Main thread only.
class UIWrapperInitializer : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<UIWrapperInitializer>& type);

protected:
    void Awake() override;

private:
    static void OnLocalizeText(Engine::GameObject* object, const std::string& overridingId);
    static bool OnIsPointerOverSceneObject();
    static bool OnIsPointerOverSceneObjectWithParam(int pointerId);
    static Engine::Ref<Engine::Transform> OnGetVerticalLayoutGroupContainer(Engine::GameObject* object);
    static bool OnCurrentEventSystemIsNull();
};

}  // namespace QBGame
