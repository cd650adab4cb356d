#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"

namespace Quorvel {

/// Turns the pages of a long store description every two seconds: the page set starts at 1 and then follows
/// (previous + 1) mod n, n being the text's UTF-16 length over 150; a text shorter than 151 units stays on page 1.
/// How a page is laid out is the text component's. Main thread only.
class StoreLongDesc : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<StoreLongDesc>& type);

protected:
    void Start() override { m_LongDesc = GetComponent<Engine::Text>(); }
    void Update() override;

private:
    Engine::Ref<Engine::Text> m_LongDesc;
    int m_IPage = 1;
    float m_Cpt = 0.0f;  // seconds since the last turn, scaled
};

}  // namespace Quorvel
