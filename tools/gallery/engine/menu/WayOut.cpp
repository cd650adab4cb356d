#include "tools/gallery/engine/menu/WayOut.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"

namespace Gallery {
namespace {

const Engine::Registered<WayOut> c_WayOutType;

/// A header's arrow, also one that keeps a slot for its place.
constexpr const char* c_ArrowPaths[] = {"Header/Back", "Header/BackSlot/BackButton"};

Engine::Ref<Engine::Button> ShownArrow(const char* path) {
    const Engine::Ref<Engine::GameObject> arrow = Engine::GameObject::Find(path);
    return arrow ? arrow->GetComponent<Engine::Button>() : nullptr;
}

}  // namespace

void WayOut::Describe(Engine::TypeBuilder<WayOut>& /*type*/) {}

Engine::Ref<WayOut> WayOut::Current() {
    return Engine::FindObjectOfType<WayOut>();
}

void WayOut::Leave() {
    // A second press in the same frame finds the way already taken.
    if (const std::function<void()> leave = std::exchange(m_Leave, nullptr)) {
        leave();
    }
}

bool WayOut::HasNoUseOfItsOwn(const Engine::Button& arrow) {
    return arrow.OnClick.Count() == 1 && arrow.OnClick.Calls().empty();
}

void WayOut::Update() {
    WireArrows();
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        return;
    }
    for (const Engine::Ref<Engine::Button>& arrow : m_Wired) {
        if (arrow && arrow->IsActiveAndEnabled() && arrow->IsInteractable() && HasNoUseOfItsOwn(*arrow)) {
            Leave();
            return;
        }
    }
}

void WayOut::WireArrows() {
    // A screen may show its header only once it has started, or make it anew when it comes back.
    std::erase_if(m_Wired, [](const Engine::Ref<Engine::Button>& arrow) { return !arrow; });
    for (const char* path : c_ArrowPaths) {
        const Engine::Ref<Engine::Button> arrow = ShownArrow(path);
        if (!arrow || std::ranges::find(m_Wired, arrow) != m_Wired.end()) {
            continue;
        }
        m_Wired.push_back(arrow);
        Engine::Button* pressed = arrow.Get();
        // Asked at the press: a scene may take the arrow for its own use after the gallery wired it.
        arrow->OnClick.Subscribe(this, [this, pressed] {
            if (HasNoUseOfItsOwn(*pressed)) {
                Leave();
            }
        });
    }
}

}  // namespace Gallery
