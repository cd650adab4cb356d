/*
 * Brings a set of texts to one common font size. Starting the component or calling NormalizeText
 * gathers the child texts if the flag asks for them, then hands the shared list to a routine that
 * waits for the frame to end, finds the smallest size and writes it back.
 */
#include "app/toolkit/display/TmpTextNormalizer.h"

#include <algorithm>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Text.h"

namespace QBGame {
namespace {

const Engine::Registered<TmpTextNormalizer> c_TmpTextNormalizerType;

}  // namespace

void TmpTextNormalizer::Describe(Engine::TypeBuilder<TmpTextNormalizer>& type) {
    type.Field("m_ActiveOnChildren", &TmpTextNormalizer::m_ActiveOnChildren);
    type.Field("m_Texts", &TmpTextNormalizer::m_Texts);
    type.Method("NormalizeText", &TmpTextNormalizer::NormalizeText);
}

void TmpTextNormalizer::Start() {
    QBBehaviour::Start();
    NormalizeText();
}

void TmpTextNormalizer::NormalizeText() {
    if (m_ActiveOnChildren) {
        for (const Engine::Ref<Engine::Text>& text : GetGameObject()->GetComponentsInChildren<Engine::Text>(false)) {
            m_Texts.push_back(text);
        }
    }
    if (!m_Texts.empty()) {
        StartRoutine(Equalise());
    }
}

Engine::Routine TmpTextNormalizer::Equalise() {
    // By the end of the frame the layout has chosen the automatic sizes.
    co_await Engine::EndOfFrame();
    float size = std::numeric_limits<float>::max();
    for (const Engine::Ref<Engine::Text>& text : m_Texts) {
        if (text) {
            size = std::min(size, text->FontSize());
        }
    }
    for (const Engine::Ref<Engine::Text>& text : m_Texts) {
        if (text) {
            // Automatic sizing goes off first, or a later layout could replace the common size.
            // Sizes 18, 24 and 30 all end as 18.
            text->SetAutoSize(false);
            text->SetFontSize(size);
        }
    }
}

}  // namespace QBGame
