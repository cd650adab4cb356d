#pragma once

#include <functional>

#include "engine/core/reflection/TypeOf.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame {

namespace Detail {
/// Destroys the components of that type on the object that belong to another edition than the chosen one, and adds
/// the chosen edition's when there is none.
void SwapForChosenEdition(Engine::GameObject& object, const Engine::TypeInfo& type);
void SubscribeToVersionChange(ZADidaz::QBBehaviour& wrapper, std::function<void()> onChange);
void UnsubscribeFromVersionChange(ZADidaz::QBBehaviour& wrapper);
}  // namespace Detail

/// Keeps on its own object the `T` of the chosen edition: at every edition change it destroys the other edition's one
/// and adds the chosen edition's when there is none. Main thread only.
template <class T>
class VersionWrapper : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<VersionWrapper>& /*type*/) {}

protected:
    void Awake() override {
        QBBehaviour::Awake();
        Detail::SubscribeToVersionChange(
            *this, [this] { Detail::SwapForChosenEdition(*GetGameObject(), Engine::TypeOf<T>()); });
    }

    void OnDestroy() override {
        Detail::UnsubscribeFromVersionChange(*this);
        QBBehaviour::OnDestroy();
    }
};

}  // namespace QBGame
