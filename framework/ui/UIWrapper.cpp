/*
 * Keeps the app's UI handlers in one process-wide struct and hands out references to its members,
 * so that the app subscribes and the framework asks through the same accessor.
 */
#include "framework/ui/UIWrapper.h"

#include "engine/core/object/ProcessState.h"

namespace ZADidaz {
namespace {

// Two slots share the type QuerySlot<bool>, so the member names tell them apart. A slot without a
// handler answers false or an empty reference, which callers must accept.
struct UIWrapperSlots {
    QuerySlot<bool> PointerOver;
    QuerySlot<bool, int> FingerOver;
    Engine::Event<Engine::GameObject*, const std::string&> LocalizeText;
    QuerySlot<Engine::Ref<Engine::Transform>, Engine::GameObject*> LayoutContainer;
    QuerySlot<bool> EventSystemIsNull;
};

}  // namespace

QuerySlot<bool>& UIWrapper::IsPointerOverSceneObject() {
    return Engine::ProcessState<UIWrapperSlots>().PointerOver;
}

QuerySlot<bool, int>& UIWrapper::IsPointerOverSceneObjectWithParam() {
    return Engine::ProcessState<UIWrapperSlots>().FingerOver;
}

Engine::Event<Engine::GameObject*, const std::string&>& UIWrapper::LocalizeText() {
    return Engine::ProcessState<UIWrapperSlots>().LocalizeText;
}

QuerySlot<Engine::Ref<Engine::Transform>, Engine::GameObject*>& UIWrapper::GetVerticalLayoutGroupContainer() {
    return Engine::ProcessState<UIWrapperSlots>().LayoutContainer;
}

QuerySlot<bool>& UIWrapper::CurrentEventSystemIsNull() {
    return Engine::ProcessState<UIWrapperSlots>().EventSystemIsNull;
}

}  // namespace ZADidaz
