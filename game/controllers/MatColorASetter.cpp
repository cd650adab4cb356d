/*
 * Takes the renderer's material once in Awake(), which Update() then relies on every frame.
 */
#include "game/controllers/MatColorASetter.h"

#include "engine/graphics/rendering/Renderer.h"

namespace Quorvel {
namespace {

const Engine::Registered<MatColorASetter> c_MatColorASetterType;

}  // namespace

void MatColorASetter::Describe(Engine::TypeBuilder<MatColorASetter>& type) {
    type.Field("a", &MatColorASetter::m_A);
    type.Field("nameID", &MatColorASetter::m_NameID);
}

void MatColorASetter::Awake() {
    const Engine::Ref<Engine::Renderer> renderer = GetComponent<Engine::Renderer>();
    m_Mat = renderer->Material();
}

// The colour is read back each frame, so red, green and blue changes made elsewhere survive and
// only alpha is overwritten.
void MatColorASetter::Update() {
    const Engine::Color current = m_Mat->GetColor(m_NameID);
    m_Mat->SetColor(m_NameID, current.WithAlpha(m_A));
}

}  // namespace Quorvel
