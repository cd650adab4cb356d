#include "framework/gestures/UninputComponent.h"

#include "framework/input/Uninput.h"

namespace ZADidaz {

void UninputComponent::Initialize() {
    QBObject::Initialize();
    m_Uninput = Uninput::Instance();
}

}  // namespace ZADidaz
