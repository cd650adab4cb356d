#pragma once

#include <string>

#include "engine/core/object/Ref.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class Text;
}

namespace QBGame {

/// Translates its object's text once, when first enabled (the text itself is the id, unless an overriding id is
/// set), and again whenever the language changes. Main thread only.
class TextLocalizer_TMP : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<TextLocalizer_TMP>& type);

    void Localize();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::string m_OverridenTextId;
    Engine::Ref<Engine::Text> m_Text;
    std::string m_TextId;
};

}  // namespace QBGame
