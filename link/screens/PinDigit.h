#pragma once

#include "framework/object/QBBehaviour.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace QBGame {

class UI_CommonAnimator;

/// One cell of the code screen's four digits: empty, the cursor (a blinking underscore) or a typed digit. It finds its
/// parts by name among its children when it is made. Main thread only.
class PinDigit : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<PinDigit>& type);

    /// The cell becomes the cursor.
    void SetActive();
    void SetNumber(int number);
    void SetEmpty();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Image> m_EmptyImg;
    Engine::Ref<Engine::Image> m_ActiveImg;
    Engine::Ref<Engine::Image> m_FilledImg;
    Engine::Ref<Engine::Text> m_Number;
    Engine::Ref<UI_CommonAnimator> m_Underscore;
};

}  // namespace QBGame
