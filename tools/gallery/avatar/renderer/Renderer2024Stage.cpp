/*
 * Dresses a live avatar from the fixture's plain-shaped catalogue and changes it as the gallery's
 * buttons ask. `Awake` builds the fixture, clones its body under this object and gives the clone's
 * renderer a first look; the buttons then act on that renderer. Face, hat and lips step an index
 * through `Cycle`, while a previewed look waits in `m_RandomLook` until `KeepLook` wears it or
 * `Undo` drops it. Each frame the stage also renews the body's layer and points the map images at
 * the baked textures.
 */
#include "tools/gallery/avatar/renderer/Renderer2024Stage.h"

#include <cmath>

#include "engine/core/time/Time.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/extensions/TransformExtensions.h"

namespace Gallery {
namespace {

using namespace Quorvel::ZR2024;

const Engine::Registered<Renderer2024Stage> c_Renderer2024StageType;

}  // namespace

void Renderer2024Stage::Describe(Engine::TypeBuilder<Renderer2024Stage>& type) {
    type.Field("camera", &Renderer2024Stage::m_Camera);
    type.Field("headMap", &Renderer2024Stage::m_HeadMap);
    type.Field("handsMap", &Renderer2024Stage::m_HandsMap);
    type.Field("turnSpeed", &Renderer2024Stage::m_TurnSpeed);
    type.Method("NextFace", &Renderer2024Stage::NextFace);
    type.Method("NextHat", &Renderer2024Stage::NextHat);
    type.Method("NextLips", &Renderer2024Stage::NextLips);
    type.Method("PreviewRandomLook", &Renderer2024Stage::PreviewRandomLook);
    type.Method("KeepLook", &Renderer2024Stage::KeepLook);
    type.Method("Undo", &Renderer2024Stage::Undo);
}

void Renderer2024Stage::Awake() {
    m_Fixture = std::make_unique<Renderer2024Fixture>();
    m_Body = Engine::Instantiate(&m_Fixture->BodyTemplate(), GetTransform());
    m_Render = m_Body->GetComponent<AvatarRender>();
    m_Render->Camera = m_Camera;
    m_Render->SetAvatar(*m_Fixture->DressedLook(), false, false);
}

void Renderer2024Stage::OnDestroy() {
    // The body goes with this object, as a child; what it made for itself goes first.
    if (m_Render) {
        m_Render->Release();
    }
    // Reset after `Release`, since the renderer wears items of the fixture's catalogue until then.
    m_Fixture.reset();
}

void Renderer2024Stage::Update() {
    if (!m_Body) {
        return;
    }
    // Models come and go with every change; they take the stage's layer as they come.
    ZADidaz::EngineExtensions::SetLayer(m_Body->GetTransform(), GetGameObject()->Layer(), true);
    if (m_TurnSpeed == 0.0f) {
        return;
    }
    m_Time += Engine::Time::Delta();
    // The speed drives the phase of a sine, not the angle itself, so the body swings 25 degrees to
    // either side. At a speed of 90 it stands at 25 after one second, 0 after two and -25 after
    // three.
    m_Body->GetTransform()->SetLocalEulerAngles({0.0f, 25.0f * std::sin(glm::radians(m_TurnSpeed * m_Time)), 0.0f});
}

void Renderer2024Stage::LateUpdate() {
    ShowMaps();
}

void Renderer2024Stage::ShowMaps() {
    if (!m_Render) {
        return;
    }
    if (m_HeadMap) {
        // Set anew each frame, so the image follows if the renderer swaps its texture.
        m_HeadMap->SetTexture(m_Render->RenderTexturesHead()[0].Get());
    }
    if (m_HandsMap) {
        m_HandsMap->SetTexture(m_Render->RenderTexturesHands()[0].Get());
    }
}

void Renderer2024Stage::Cycle(PersonalizationType kind, int type, int count) {
    if (!m_Render) {
        return;
    }
    // `count` includes position 0 and must not be zero, as it divides. With a count of 3 the index
    // goes 0, 1, 2 and back to 0.
    const int next = (m_Render->GetPersonalizationIndex(kind, type) + 1) % count;
    m_Render->SetPersonalization(kind, next, type, false);
}

void Renderer2024Stage::NextFace() {
    // Three positions: 0, `c_FaceWide` and `c_FaceLong`. A new face in the fixture needs a higher
    // count here.
    Cycle(PersonalizationType::Blendshape, static_cast<int>(BlendshapeType::FaceShapes), 3);
}

void Renderer2024Stage::NextHat() {
    Cycle(PersonalizationType::Accessory, static_cast<int>(AccessoryType::Hats), 3);
}

void Renderer2024Stage::NextLips() {
    Cycle(PersonalizationType::Accessory, static_cast<int>(AccessoryType::Lipstick), 2);
}

void Renderer2024Stage::PreviewRandomLook() {
    if (!m_Render) {
        return;
    }
    // A fixed walk through the catalogue, so that the gallery shows the same looks every time.
    ++m_Draws;
    m_RandomLook = m_Fixture->DefaultLook();
    m_RandomLook->blendshapes[static_cast<int>(BlendshapeType::FaceShapes)] = m_Draws % 3;
    m_RandomLook->personalizationsIndexes[static_cast<int>(AccessoryType::Hats)] = (m_Draws + 1) % 3;
    // The added 1 keeps the hair off position 0, so it alternates between `c_HairTall` and
    // `c_HairBob`.
    m_RandomLook->personalizationsIndexes[static_cast<int>(AccessoryType::Hairs)] = 1 + m_Draws % 2;
    m_RandomLook->personalizationsIndexes[static_cast<int>(AccessoryType::Glasses)] = m_Draws % 2;
    // Glasses are worn on odd draws only. Halving the draw first lets both chromas show on them:
    // draw 1 gives 0 and draw 3 gives 1, where a plain remainder by 2 would give 1 each time.
    m_RandomLook->chromasIndexes[static_cast<int>(AccessoryType::Glasses)] = (m_Draws / 2) % 2;
    m_RandomLook->personalizationsIndexes[static_cast<int>(AccessoryType::Gloves)] = m_Draws % 2;
    m_RandomLook->personalizationsIndexes[static_cast<int>(AccessoryType::Lipstick)] = 1;
    m_RandomLook->colors = {std::make_shared<TypedColor>(
        AccessoryType::Hairs, 0, 2, 50,
        m_Draws % 2 ? Engine::Color(0.55f, 0.2f, 0.7f) : Engine::Color(0.85f, 0.65f, 0.25f))};
    m_RandomLook->titleId = m_Draws % Renderer2024Fixture::c_TitleCount;
    m_Render->SetAvatar(*m_RandomLook, true, false);
}

void Renderer2024Stage::KeepLook() {
    // The reset below makes a second press do nothing until another look is previewed.
    if (m_Render && m_RandomLook) {
        m_Render->SetAvatar(*m_RandomLook, false, false);
        m_RandomLook.reset();
    }
}

void Renderer2024Stage::Undo() {
    if (m_Render) {
        m_Render->ResetSkinPreview();
        // Forgetting the look stops a later `KeepLook` from wearing it. `m_Draws` stays, so the
        // next preview moves on.
        m_RandomLook.reset();
    }
}

}  // namespace Gallery
