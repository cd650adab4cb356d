#pragma once

#include <vector>

#include "framework/object/QBBehaviour.h"

namespace Engine {
class Text;
}

namespace QBGame {

/// Gives a set of auto-sized texts one font size: the smallest that the layout chose for any of them, at the end of
/// the frame in which it is asked. Main thread only.
class TmpTextNormalizer : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<TmpTextNormalizer>& type);

    void AddText(Engine::Text* text) { m_Texts.emplace_back(text); }
    void ClearTexts() { m_Texts.clear(); }
    /// Adds the active texts below, when asked to, and equalises at the end of the frame.
    void NormalizeText();

    bool ActiveOnChildren() const { return m_ActiveOnChildren; }
    const std::vector<Engine::Ref<Engine::Text>>& Texts() const { return m_Texts; }

protected:
    void Start() override;

private:
    Engine::Routine Equalise();

    bool m_ActiveOnChildren = false;
    std::vector<Engine::Ref<Engine::Text>> m_Texts;
};

}  // namespace QBGame
