#include "game/uihelpers/RectTransformSlave.h"

namespace Quorvel::UI {
namespace {

const Engine::Registered<RectTransformSlave> c_RectTransformSlaveType("Quorvel.UI.RectTransformSlave");

}  // namespace

void RectTransformSlave::Describe(Engine::TypeBuilder<RectTransformSlave>& type) {
    type.Field("master", &RectTransformSlave::master);
    type.Method("SetDirty", &RectTransformSlave::SetDirty);
}

void RectTransformSlave::SetDirty() {
    Synchronise();
}

float RectTransformSlave::CalculScaleOn1Dimension(float ownLocal, float ownWorld, float masterLocal,
                                                  float masterWorld) {
    const float ownParent = ownWorld == 0.0f ? 1.0f : ownLocal / ownWorld;
    const float masterParent = masterLocal == 0.0f ? 1.0f : masterWorld / masterLocal;
    return ownParent * masterParent * masterLocal;
}

void RectTransformSlave::OnEnable() {
    if (master) {
        Drive();
    }
}

void RectTransformSlave::OnDisable() {
    if (master) {
        m_Tracker.Clear();
    }
}

void RectTransformSlave::LateUpdate() {
    if (master && (master->HasChanged() || GetTransform()->HasChanged())) {
        Synchronise();
    }
}

void RectTransformSlave::OnValidate() {
    m_Tracker.Clear();
    if (IsActiveAndEnabled() && master) {
        Drive();
        Synchronise();
    }
}

void RectTransformSlave::Drive() {
    m_Tracker.Clear();
    m_Tracker.Add(this, Engine::RectTransform::Of(this), LockTransformConfiguration);
}

void RectTransformSlave::Synchronise() {
    Engine::RectTransform* own = Engine::RectTransform::Of(this);
    if (!master || own == nullptr) {
        return;
    }
    own->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, master->GetRect().width);
    own->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, master->GetRect().height);
    own->SetPivot(master->Pivot());
    own->SetPosition(master->Position());
    own->SetRotation(master->Rotation());
    const Engine::Vector3 ownLocal = own->LocalScale();
    const Engine::Vector3 ownWorld = own->LossyScale();
    const Engine::Vector3 masterLocal = master->LocalScale();
    const Engine::Vector3 masterWorld = master->LossyScale();
    Engine::Vector3 scale;
    for (int axis = 0; axis < 3; ++axis) {
        scale[axis] = CalculScaleOn1Dimension(ownLocal[axis], ownWorld[axis], masterLocal[axis], masterWorld[axis]);
    }
    own->SetLocalScale(scale);
}

}  // namespace Quorvel::UI
