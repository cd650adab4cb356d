#pragma once

#include <memory>
#include <ranges>
#include <type_traits>
#include <vector>

#include "engine/core/object/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Selectable.h"
#include "game/containers/IArray.h"
#include "game/navigation/ISelectableItem.h"

/// The control that an item of a navigation list stands for: a selectable is itself, an `ISelectableItem` gives its
/// `Selectable`, a UI object its button, and a button display (any item with a `button` field) that button.
namespace Quorvel::NavigationItems {

template <class T>
Engine::Selectable* ControlOf(T* item) {
    if (!item) {
        return nullptr;
    }
    if constexpr (std::is_base_of_v<Engine::Selectable, T>) {
        return item;
    } else if constexpr (std::is_base_of_v<ISelectableItem, T>) {
        return item->Selectable().Get();
    } else if constexpr (std::is_base_of_v<Engine::GameObject, T>) {
        return item->template GetComponent<Engine::Button>().Get();
    } else {
        return item->button.Get();
    }
}

template <class T>
Engine::Selectable* ControlOf(const Engine::Ref<T>& item) {
    return ControlOf(item.Get());
}

template <class T>
Engine::Selectable* ControlOf(const std::shared_ptr<T>& item) {
    return ControlOf(item.get());
}

template <class T>
requires(!std::is_pointer_v<T>) Engine::Selectable* ControlOf(const T& item) {
    return ControlOf(const_cast<T*>(&item));
}

/// The controls of a list or an `IArray`, in order.
template <std::ranges::range List>
std::vector<Engine::Selectable*> ControlsOf(const List& items) {
    std::vector<Engine::Selectable*> controls;
    for (const auto& item : items) {
        controls.push_back(ControlOf(item));
    }
    return controls;
}

template <class T>
std::vector<Engine::Selectable*> ControlsOf(const IArray<T>& items) {
    std::vector<Engine::Selectable*> controls;
    for (int index = 0; index < items.Count(); ++index) {
        controls.push_back(ControlOf(items[index]));
    }
    return controls;
}

}  // namespace Quorvel::NavigationItems
