/*
 * Shows name labels over world objects by cloning a hidden template. The first label to wake in an
 * edition registers itself as the template, CreateUIName copies it and sets the target, and
 * LateUpdate then moves each label through the camera's viewport into the parent's rectangle. A
 * template must have woken before the first CreateUIName.
 */
#include "app/toolkit/behaviours/IOName.h"

#include "app/template/camera/CameraController.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"

namespace QBGame {
namespace {

const Engine::Registered<IOName> c_IONameType;

// The template is kept per edition, while the offset source is shared by all of them.
struct IONameStatics {
    Engine::PerEdition<Engine::Ref<IOName>> instance;
    std::function<float()> nameOffset;
};

IONameStatics& IONameState() {
    return Engine::ProcessState<IONameStatics>();
}

}  // namespace

void IOName::Describe(Engine::TypeBuilder<IOName>& type) {
    type.Field("m_ToFollow", &IOName::m_ToFollow);
}

void IOName::SetNameOffsetSource(std::function<float()> source) {
    IONameState().nameOffset = std::move(source);
}

void IOName::Awake() {
    QBBehaviour::Awake();
    m_Text = GetGameObject()->GetComponent<Engine::Text>();
    Engine::Ref<IOName>& instance = IONameState().instance[GetEdition()];
    // Later labels find the slot taken and skip this, so they stay active.
    if (!instance) {
        instance = this;
        GetGameObject()->SetActive(false);
    }
}

Engine::Ref<IOName> IOName::CreateUIName(Engine::GameObject* toFollow, const std::string& name) {
    const Engine::Ref<IOName> instance = IONameState().instance[Engine::CreationEdition()];
    if (!instance) {
        Engine::Log::Error("IOName.CreateUIName() failed - s_Instance == null");
        return nullptr;
    }
    Engine::Transform* parent = instance->GetTransform()->ParentOrNull();
    const Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(instance->GetGameObject(), parent);
    const Engine::Ref<IOName> label = copy->GetComponent<IOName>();
    label->m_ToFollow = toFollow;
    // The copy comes from a hidden object, so its Awake may not have filled m_Text yet.
    if (!label->m_Text) {
        label->m_Text = copy->GetComponent<Engine::Text>();
    }
    if (label->m_Text) {
        label->m_Text->SetText(name);
    }
    // Null when the parent is no RectTransform; UpdatePosition then does nothing.
    label->m_ParentTransform = dynamic_cast<Engine::RectTransform*>(parent);
    // Activated last, once target, text and parent are in place.
    copy->SetActive(true);
    return label;
}

void IOName::LateUpdate() {
    QBBehaviour::LateUpdate();
    if (!m_ToFollow) {
        return;
    }
    // Hides just the text and not the object, so that this update goes on and can show it again.
    if (m_Text) {
        m_Text->SetEnabled(m_ToFollow->ActiveInHierarchy());
    }
    UpdatePosition();
}

void IOName::UpdatePosition() {
    if (!m_ToFollow || !m_ParentTransform) {
        return;
    }
    const Engine::Rect area = m_ParentTransform->GetRect();
    Engine::Vector3 position(0.0f, -20.0f, 0.0f);
    if (const Engine::Ref<Engine::Camera> camera = Gameplay::CameraController::Camera()) {
        const Engine::Vector3 viewport = camera->WorldToViewportPoint(m_ToFollow->GetTransform()->Position());
        // Viewport coordinates run from 0 to 1 across the view: with XMin at -960 and a width of
        // 1920, 0.75 gives x = 480.
        position = {area.XMin() + viewport.x * area.width, area.YMin() + viewport.y * area.height, 0.0f};
    }
    const float offset = IONameState().nameOffset ? IONameState().nameOffset() : 0.0f;
    // An offset of 0.05 in a parent 1080 high lifts the label by 54.
    position.y += area.height * offset;
    GetTransform()->SetLocalPosition(position);
}

}  // namespace QBGame
