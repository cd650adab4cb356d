#pragma once

#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// Developer aid: setting `m_TestBump` bumps the test object once.
class UI_AnimationTester : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<UI_AnimationTester>& type);

    void SetTestBump(bool bump) { m_TestBump = bump; }

protected:
    void Update() override;

private:
    Engine::Ref<Engine::GameObject> m_TestObject;
    bool m_TestBump = false;
};

}  // namespace QBGame
