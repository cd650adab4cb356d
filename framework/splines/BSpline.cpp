/*
 * Turns control points into a sampled polyline and carries a transform along it. Each factory
 * stores its settings first and then initialises, which gathers the points, samples the quadratic
 * curve segment by segment and measures the polyline. After that, MoveAlongSpline works only on
 * the sampled vertices, their rotations and the measured length. The caller keeps the travelled
 * length and hands it back on each call, so one curve can serve several moving items. Drawing
 * gizmos gathers and samples again, and replaces those same shared results.
 */
#include "framework/splines/BSpline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/device/Device.h"
#include "engine/core/math/QuaternionMath.h"
#include "engine/core/time/Time.h"
#include "engine/graphics/rendering/DebugLines.h"
#include "engine/scene/GameObject.h"
#include "framework/log/QBLog.h"
#include "framework/math/Numbers.h"

namespace ZADidaz::Spline {
namespace {

const Engine::Registered<BSpline> c_BSplineType;

constexpr float c_GizmoRadius = 0.1f;
// 180 / pi, since std::acos answers in radians while the rotations here are in degrees.
constexpr float c_RadiansToDegrees = 57.29578f;

float Distance(Engine::Vector3 a, Engine::Vector3 b) {
    return glm::length(b - a);
}

}  // namespace

// Binds settings only. The vertices, rotations and length are left out because initialisation
// derives them again. The names are plain strings, so renaming a member does not rename its field.
void BSpline::Describe(Engine::TypeBuilder<BSpline>& type) {
    type.Field("m_DisplayOnOffMode", &BSpline::m_DisplayOnOffMode);
    type.Field("m_DisplayOnRuntime", &BSpline::m_DisplayOnRuntime);
    type.Field("m_DisplayBSplinePoints", &BSpline::m_DisplayBSplinePoints);
    type.Field("m_DisplayControlLines", &BSpline::m_DisplayControlLines);
    type.Field("m_UseInheritedRotation", &BSpline::m_UseInheritedRotation);
    type.Field("m_UseTrajectoryRotation", &BSpline::m_UseTrajectoryRotation);
    type.Field("m_SplineIsFrom", &BSpline::m_SplineIsFrom);
    type.Field("m_Spline", &BSpline::m_Spline);
    type.Field("m_CurveProperty", &BSpline::m_CurveProperty);
    type.Field("m_YIsForward", &BSpline::m_YIsForward);
    type.Field("m_DiscretizationPointsCount", &BSpline::m_DiscretizationPointsCount);
}

Engine::Ref<BSpline> BSpline::CreateBSpline(Engine::GameObject* attachedTo) {
    if (!attachedTo) {
        return nullptr;
    }
    return attachedTo->AddComponent<BSpline>();
}

Engine::Ref<BSpline> BSpline::CreateBSpline(Engine::GameObject* attachedTo, std::shared_ptr<Points> controlPoints,
                                            int discretization, std::shared_ptr<Points> controlPointsRotation,
                                            bool useTrajectoryRotations, bool doLoop, bool doClamp, bool yIsForward) {
    const Engine::Ref<BSpline> spline = CreateBSpline(attachedTo);
    if (!spline) {
        return nullptr;
    }
    // A null list becomes an empty one, so later code can dereference the pointer without a check.
    // The component is still returned, but with no points it cannot compute a curve.
    spline->m_ControlPoints = controlPoints ? std::move(controlPoints) : std::make_shared<Points>();
    spline->m_SplineIsFrom = EControlPoints::GivenCollection;
    spline->m_YIsForward = yIsForward;
    if (controlPointsRotation) {
        // Compares against the member because the parameter has been moved from by now. Equal
        // lengths matter because ComputeBSplineVertex reads both lists with the same index.
        if (controlPointsRotation->size() == spline->m_ControlPoints->size()) {
            spline->m_ControlPointRotation = std::move(controlPointsRotation);
            spline->m_UseInheritedRotation = true;
        } else {
            QBLog::Log("Warning",
                       "Create BSpline: Control points list and rotation list should have same length. Rotations will "
                       "not be used.");
        }
    }
    spline->m_CurveProperty = CurvePropertyFor(doLoop, doClamp);
    spline->m_DiscretizationPointsCount = discretization;
    spline->m_UseTrajectoryRotation = useTrajectoryRotations;
    // Has to follow all the assignments above: initialisation reads the settings once, and a later
    // call returns at once.
    spline->InitializeBSpline();
    return spline;
}

Engine::Ref<BSpline> BSpline::CreateBSpline(Engine::GameObject* attachedTo, std::shared_ptr<Points> controlPoints,
                                            int discretization) {
    // Without rotations of its own the item is turned by the trajectory alone, and the curve is
    // left open at both ends.
    return CreateBSpline(attachedTo, std::move(controlPoints), discretization, nullptr, true, false, false);
}

Engine::Ref<BSpline> BSpline::CreateBSpline(Engine::GameObject* attachedTo, Engine::Transform* spline,
                                            int discretization, bool useInheritedRotations, bool useTrajectoryRotations,
                                            bool doLoop, bool doClamp, bool yIsForward) {
    const Engine::Ref<BSpline> created = CreateBSpline(attachedTo);
    if (!created) {
        return nullptr;
    }
    created->m_SplineIsFrom = EControlPoints::ChildsOfTransform;
    // A null transform is accepted here. InitializeControlPoints then logs it and marks the curve
    // as not computable, while the caller still gets the component.
    created->m_Spline = spline;
    created->m_YIsForward = yIsForward;
    created->m_CurveProperty = CurvePropertyFor(doLoop, doClamp);
    created->m_DiscretizationPointsCount = discretization;
    created->m_UseInheritedRotation = useInheritedRotations;
    created->m_UseTrajectoryRotation = useTrajectoryRotations;
    created->InitializeBSpline();
    return created;
}

Engine::Ref<BSpline> BSpline::CreateBSpline(Engine::GameObject* attachedTo, Engine::Transform* spline,
                                            int discretization) {
    return CreateBSpline(attachedTo, spline, discretization, true, true, false, false);
}

// Looping and clamping each decide what lies beyond the ends of the list, so they exclude each
// other. Asking for both gives an open curve, not one of the two.
BSpline::ECurveProperty BSpline::CurvePropertyFor(bool doLoop, bool doClamp) {
    if (doLoop && doClamp) {
        QBLog::Log("Warning", "A curve can't be looped and clamped at the same time. Property set to None.");
        return ECurveProperty::None;
    }
    if (doLoop) {
        return ECurveProperty::Looped;
    }
    return doClamp ? ECurveProperty::Clamped : ECurveProperty::None;
}

// For a component made by a factory that took points or a transform this changes nothing, as the
// curve is already initialised.
void BSpline::Start() {
    QBBehaviour::Start();
    InitializeBSpline();
}

void BSpline::InitializeBSpline() {
    if (m_Initialized) {
        return;
    }
    InitializeControlPoints();
    ComputeBSpline();
    // Set even when no curve could be computed, so initialisation is not tried a second time.
    // m_CanCompute is what tells whether there is a curve.
    m_Initialized = true;
}

// Fills the control points from the chosen source and decides whether a curve is possible. A given
// collection needs no gathering, so it goes straight to the count.
void BSpline::InitializeControlPoints() {
    const bool noSource = m_SplineIsFrom == EControlPoints::None;
    if (noSource || (m_SplineIsFrom == EControlPoints::ChildsOfTransform && !m_Spline)) {
        QBLog::LogRed("Warning", "No control point specified: can't compute B-Spline.");
        m_CanCompute = false;
        return;
    }
    if (m_SplineIsFrom == EControlPoints::ChildsOfAttached) {
        InitializeControlPointsFromChildren();
    } else if (m_SplineIsFrom == EControlPoints::ChildsOfTransform) {
        InitializeControlPointsFromTransformChildren();
    }
    const int count = static_cast<int>(m_ControlPoints->size());
    // A quadratic segment spans three neighbouring points and the next one starts one point later:
    // 3 points give 1 segment, 5 points give 3. This counts the open curve; ComputeBSpline adds
    // the end segments of the other kinds itself.
    m_SegmentCount = count - 2;
    if (count > 2) {
        m_CanCompute = true;
        return;
    }
    QBLog::LogRed("Warning", "Not enough control points: can't compute B-Spline.");
    m_CanCompute = false;
}

// Fills both lists in the same pass, so one index means the same child in each. Rotations are
// collected even while m_UseInheritedRotation is off.
void BSpline::InitializeControlPointsFromTransform(Engine::Transform* parent) {
    m_ControlPoints->clear();
    m_ControlPointRotation->clear();
    for (const Engine::Transform* child : parent->Children()) {
        m_ControlPoints->push_back(child->Position());
        m_ControlPointRotation->push_back(Engine::QuaternionMath::EulerAngles(child->Rotation()));
    }
}

void BSpline::InitializeControlPointsFromChildren() {
    InitializeControlPointsFromTransform(GetTransform());
}

void BSpline::InitializeControlPointsFromTransformChildren() {
    InitializeControlPointsFromTransform(m_Spline.Get());
}

// Samples each segment at n + 1 values of t, both ends included, so a joint between two segments
// is stored twice. Four open control points with n = 10 give 2 segments and 22 vertices. The
// doubled joints add practically nothing to the length.
void BSpline::ComputeBSpline() {
    if (!m_CanCompute) {
        return;
    }
    m_ResultingVertices.clear();
    m_ResultingRotations.clear();
    const bool open = m_CurveProperty == ECurveProperty::None;
    // Looped and clamped curves get one more segment at each end. With 4 points they run from -1
    // to 2: a looped curve then starts and ends midway between the last and first points, a
    // clamped one starts on the first point and ends on the last.
    const int first = open ? 0 : -1;
    const int last = open ? m_SegmentCount - 1 : m_SegmentCount;
    // Fewer than one step a segment would sample at 0 / 0.
    const int n = std::max(m_DiscretizationPointsCount, 1);
    for (int segment = first; segment <= last; ++segment) {
        for (int i = 0; i <= n; ++i) {
            ComputeBSplineVertex(segment, static_cast<float>(i) / static_cast<float>(n));
        }
    }
    ComputeLength();
}

// Appends one vertex, the weighted sum of three neighbouring control points, and a rotation
// blended with the same weights when rotations are inherited. That keeps both result lists
// parallel.
void BSpline::ComputeBSplineVertex(int segment, float t) {
    constexpr int c_Degree = 2;
    const int count = static_cast<int>(m_ControlPoints->size());
    Engine::Vector3 position(0.0f);
    Engine::Vector3 rotation(0.0f);
    for (int i = 0; i <= c_Degree; ++i) {
        const int g = segment + i;
        int index = g % count;
        // Only -1 occurs below zero, and the remainder of a negative number is negative in C++, so
        // it needs a case of its own. Past the other end the remainder already wraps a looped
        // curve: with 4 points, index 4 becomes 0.
        if (g < 0) {
            index = m_CurveProperty == ECurveProperty::Looped ? count - 1 : 0;
        } else if (g >= count - 1 && m_CurveProperty == ECurveProperty::Clamped) {
            index = count - 1;
        }
        const float weight = ComputeBSplineCoeff(i, c_Degree, t);
        position += weight * (*m_ControlPoints)[index];
        if (m_UseInheritedRotation) {
            rotation += weight * (*m_ControlPointRotation)[index];
        }
    }
    m_ResultingVertices.push_back(position);
    if (m_UseInheritedRotation) {
        m_ResultingRotations.push_back(rotation);
    }
}

// Weight of control point i for degree m, from the closed formula of the uniform B-spline. For m =
// 2 the three weights are 0.5, 0.5, 0 at t = 0, then 0.125, 0.75, 0.125 at t = 0.5, and 0, 0.5,
// 0.5 at t = 1. They add up to 1, so the vertex is a true average, and the matching ends make
// segments join.
float BSpline::ComputeBSplineCoeff(int i, int m, float t) const {
    float sum = 0.0f;
    for (int j = 0; j <= m - i; ++j) {
        const float sign = j % 2 == 0 ? 1.0f : -1.0f;
        const float power = std::pow(t + static_cast<float>(m - i - j), static_cast<float>(m));
        const float denominator = static_cast<float>(Matht::Factorial(j) * Matht::Factorial(m + 1 - j));
        sum += sign * power / denominator;
    }
    return static_cast<float>(m + 1) * sum;
}

// Measures the straight pieces between samples, the same distances MoveAlongSpline adds up, so
// both agree on where the curve ends.
void BSpline::ComputeLength() {
    m_CurveLength = 0.0f;
    for (size_t k = 1; k < m_ResultingVertices.size(); ++k) {
        m_CurveLength += Distance(m_ResultingVertices[k - 1], m_ResultingVertices[k]);
    }
}

// On an open curve this is the midpoint of the first two control points, not the first point
// itself. The zero vector stands for no curve.
Engine::Vector3 BSpline::GetStartingPoint() const {
    if (!m_CanCompute || m_ResultingVertices.empty()) {
        return Engine::Vector3(0.0f);
    }
    return m_ResultingVertices.front();
}

float BSpline::GetCurveLength() const {
    // An earlier length can outlive a curve that is no longer computable, hence the check.
    return m_CanCompute ? m_CurveLength : 0.0f;
}

Engine::Vector3 BSpline::InheritedRotation(int a, int b) const {
    // The rotation list is empty when the curve was sampled with inheritance off, even if the flag
    // has been turned on since.
    const bool known = a < std::ssize(m_ResultingRotations) && b < std::ssize(m_ResultingRotations);
    if (!m_UseInheritedRotation || !known) {
        return Engine::Vector3(0.0f);
    }
    // The blend of the two vertices, not their sum, which would turn the item twice as far.
    return 0.5f * (m_ResultingRotations[a] + m_ResultingRotations[b]);
}

Engine::Vector3 BSpline::TrajectoryRotation(Engine::Vector3 direction) const {
    if (!m_UseTrajectoryRotation) {
        return Engine::Vector3(0.0f);
    }
    if (m_YIsForward) {
        // Passes the z axis as forward and the travel direction as up, so that the item's y axis
        // follows the path.
        return Engine::QuaternionMath::EulerAngles(Engine::QuaternionMath::LookRotation({0, 0, 1}, direction));
    }
    return Engine::QuaternionMath::EulerAngles(Engine::QuaternionMath::LookRotation(direction));
}

Engine::Quaternion BSpline::TargetRotation(Engine::Quaternion current, Engine::Vector3 degrees) const {
    const Engine::Quaternion target = Engine::QuaternionMath::Euler(degrees);
    // A quaternion and its negative describe the same orientation, so the sign is dropped. The cap
    // at 1 keeps rounding from pushing the value outside the domain of acos.
    const float dot = std::min(std::abs(glm::dot(current, target)), 1.0f);
    if (dot > 0.999999f) {
        return target;
    }
    const float angle = 2.0f * std::acos(dot) * c_RadiansToDegrees;
    if (angle == 0.0f) {
        return target;
    }
    // The angle is at most 180 degrees, so the fraction is 1 (360 / 180 = 2, capped). The gradual
    // turn comes from the factor in MoveAlongSpline.
    return Engine::QuaternionMath::SlerpUnclamped(current, target, std::min(360.0f / angle, 1.0f));
}

float BSpline::MoveAlongSpline(Engine::Transform* movingItem, Engine::Vector3 initialRotation, float lengthTraveled,
                               float speed, float smoothRotation) {
    if (!movingItem) {
        QBLog::Log("Warning", "No transform provided: movement aborted.");
        return 0.0f;
    }
    if (!m_CanCompute) {
        QBLog::Log("Warning", "No B-Spline computed: can't move.");
        return 0.0f;
    }
    if (!m_Initialized) {
        QBLog::Log("Warning", "Attempts to use a bspline which is not initialized yet!");
        return 0.0f;
    }
    // At the end the item stays where it is: it does not fly on past the last vertex.
    if (lengthTraveled >= m_CurveLength) {
        return m_CurveLength;
    }
    const Points& vertices = m_ResultingVertices;
    const int count = static_cast<int>(vertices.size());
    const Engine::Vector3 position = movingItem->Position();
    const Engine::Quaternion current = movingItem->Rotation();
    const float delta = Engine::Time::Delta();
    // A frame of zero length would divide by zero, so it takes the whole turn. The clamp keeps the
    // blend from overshooting the target.
    const float factor = delta > 0.0f ? std::clamp(c_TargetDt / delta * smoothRotation, 0.0f, 1.0f) : 1.0f;

    int a = 0;
    int b = 0;
    float reached = 0.0f;
    // Finds the piece holding the travelled length; `reached` is the distance from the start to
    // vertex b. With vertices at 0, 1 and 3 and a length of 1, the first piece gives 1, which is
    // not greater, so the second is taken: a = 1, b = 2. The strict test also skips doubled
    // joints.
    if (lengthTraveled >= 0.0f && count >= 2) {
        int k = 0;
        for (; k <= count - 2; ++k) {
            reached += Distance(vertices[k], vertices[k + 1]);
            if (reached > lengthTraveled) {
                break;
            }
        }
        a = std::min(k, count - 2);
        b = a + 1;
    }

    Engine::Vector3 direction = vertices[b] - vertices[a];
    Engine::Quaternion target =
        TargetRotation(current, InheritedRotation(a, b) + initialRotation + TrajectoryRotation(direction));
    // The direction is not normalised, so speed is a share of the current piece per call: 0.5
    // covers half of it. The step starts from the item's own position, so an offset from the curve
    // persists until the last step.
    Engine::Vector3 step = speed * direction;
    Engine::Vector3 next = position + step;
    while (reached != m_CurveLength && lengthTraveled + glm::length(step) > reached) {
        // The step carries the item beyond the vertex it aims at: aim at the next one, measured from the segment's
        // start so that the test does not depend on where the curve lies in the world.
        const bool passOn = b + 1 < count && Distance(vertices[a], next) > glm::length(direction);
        if (!passOn) {
            reached = m_CurveLength;
            break;
        }
        ++b;
        direction = vertices[b] - vertices[a];
        target = TargetRotation(current, InheritedRotation(a, b) + initialRotation + TrajectoryRotation(direction));
        // Assigning the exact curve length at the last vertex lets the loop condition compare for
        // equality and stop there.
        reached = b == count - 1 ? m_CurveLength : reached + Distance(vertices[b - 1], vertices[b]);
        step = speed * direction;
        next = position + step;
    }

    float traveled = lengthTraveled + glm::length(step);
    if (traveled >= m_CurveLength) {
        // The last step ends on the last vertex.
        next = vertices.back();
        traveled = m_CurveLength;
    }
    movingItem->SetPosition(next);
    const Engine::Quaternion eased = current + factor * (target - current);
    // A linear blend of two unit quaternions is generally shorter than 1, so it is brought back to
    // unit length.
    movingItem->SetRotation(Engine::QuaternionMath::Normalized(eased));
    return traveled;
}

void BSpline::OnDrawGizmos() {
    QBBehaviour::OnDrawGizmos();
    const bool playing = Engine::Device::Profile().IsPlaying;
    if (!((m_DisplayOnOffMode && !playing) || (m_DisplayOnRuntime && playing))) {
        return;
    }
    // Gathers and samples afresh on each draw, so moved children show at once. m_Initialized stays
    // untouched.
    InitializeControlPoints();
    if (m_ControlPoints->empty()) {
        return;
    }
    ComputeBSpline();
    const Points& points = *m_ControlPoints;
    for (size_t k = 0; k < points.size(); ++k) {
        Engine::DebugLines::SetCurrentColor(Engine::Color(1.0f, 0.92f, 0.016f, 1.0f));
        Engine::DebugLines::DrawWireSphere(points[k], c_GizmoRadius);
        if (m_DisplayControlLines && k + 1 < points.size()) {
            Engine::DebugLines::DrawLine(points[k], points[k + 1]);
        }
    }
    const float radius = m_DisplayBSplinePoints ? c_GizmoRadius : 0.0f;
    for (size_t k = 0; k < m_ResultingVertices.size(); ++k) {
        Engine::DebugLines::SetCurrentColor(Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        Engine::DebugLines::DrawWireSphere(m_ResultingVertices[k], radius);
        if (k + 1 < m_ResultingVertices.size()) {
            Engine::DebugLines::DrawLine(m_ResultingVertices[k], m_ResultingVertices[k + 1]);
        }
    }
    // The current colour outlasts this call, so it is put back to white for whatever draws next.
    Engine::DebugLines::SetCurrentColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

}  // namespace ZADidaz::Spline
