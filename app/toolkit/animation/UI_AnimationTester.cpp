#include "app/toolkit/animation/UI_AnimationTester.h"

#include "app/toolkit/animation/UI_BumpAnim.h"
#include "engine/scene/GameObject.h"

namespace QBGame {
namespace {

const Engine::Registered<UI_AnimationTester> c_UI_AnimationTesterType;

}  // namespace

void UI_AnimationTester::Describe(Engine::TypeBuilder<UI_AnimationTester>& type) {
    type.Field("m_TestObject", &UI_AnimationTester::m_TestObject);
    type.Field("m_TestBump", &UI_AnimationTester::m_TestBump);
}

void UI_AnimationTester::Update() {
    QBBehaviour::Update();
    if (m_TestBump) {
        m_TestBump = false;
        UI_BumpAnim::BumpOnceAndDelete(m_TestObject);
    }
}

}  // namespace QBGame
