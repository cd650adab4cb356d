/*
 * Shows a predicted path, computed and drawn once in Start, and two rigid bodies that are launched
 * at a wall again and again. Start has to make both bodies before the first Launch, which uses
 * them without a test. Between launches the physics world moves them; Update only watches the
 * timer and copies each body's z to its dot. The guard component and the x position are what set
 * the two balls apart.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/reflection/TypeBuilder.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Polyline.h"
#include "framework/object/QBBehaviour.h"
#include "framework/physics/DontGoThroughThings.h"
#include "framework/physics/PhysicPrediction.h"

namespace Gallery {

/// Draws a shot whose launch speed the prediction searched, and races two fast balls at a thin wall in the physics
/// world, one of them guarded: only the guarded one stays in front of the wall. The balls start again every two
/// seconds.
class PhysicsSample : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<PhysicsSample>& type) {
        type.Field("shot", &PhysicsSample::m_Shot);
        type.Field("target", &PhysicsSample::m_Target);
        type.Field("free", &PhysicsSample::m_FreeDot);
        type.Field("guarded", &PhysicsSample::m_GuardedDot);
    }

protected:
    void Start() override {
        QBBehaviour::Start();
        DrawShot();
        const Engine::Ref<Engine::GameObject> wall = Engine::GameObject::Create("Wall");
        wall->GetTransform()->SetPosition({0, 0, c_WallZ});
        // The wall spans z 14.95 to 15.05. A ball of radius 0.25 touches it only between z 14.7
        // and 15.3, a stretch of 0.6, while at speed 40 a step of 0.02 s covers 0.8. An unguarded
        // ball can therefore be in front in one step and behind in the next.
        wall->AddComponent<Engine::BoxCollider>()->size = {10, 10, 0.1f};
        // At x -3 and 3 the balls cannot touch each other, and both still face the wall, which
        // reaches from -5 to 5.
        m_Free = MakeBall(false, -3.0f);
        m_Guarded = MakeBall(true, 3.0f);
        Launch();
    }

    void Update() override {
        QBBehaviour::Update();
        // A free ball covers the lane of 30 units in 0.75 s, so its dot rests at the end until the
        // next launch.
        if (Engine::Time::Now() - m_LaunchTime > c_Period) {
            Launch();
        }
        Place(m_FreeDot, m_Free);
        Place(m_GuardedDot, m_Guarded);
    }

private:
    static constexpr float c_WallZ = 15.0f;
    static constexpr float c_Length = 30.0f;  // of the lane shown
    static constexpr float c_Speed = 40.0f;   // units a second: most of a metre a step
    static constexpr float c_Period = 2.0f;

    static Engine::Ref<Engine::Rigidbody> MakeBall(bool guarded, float x) {
        const Engine::Ref<Engine::GameObject> ball = Engine::GameObject::Create(guarded ? "Guarded" : "Free");
        ball->GetTransform()->SetPosition({x, 0, 0});
        ball->AddComponent<Engine::SphereCollider>()->radius = 0.25f;
        const Engine::Ref<Engine::Rigidbody> body = ball->AddComponent<Engine::Rigidbody>();
        // Without gravity the balls keep their height and fly straight at the wall.
        body->useGravity = false;
        if (guarded) {
            // The guard goes on last, when the ball already has its collider and its body.
            ball->AddComponent<ZADidaz::Physics::DontGoThroughThings>()->SetCCD(true);
        }
        return body;
    }

    void Launch() {
        m_LaunchTime = Engine::Time::Now();
        for (const Engine::Ref<Engine::Rigidbody>& body : {m_Free, m_Guarded}) {
            // Only x is kept, which holds each ball in its own lane; y and z go back to 0. The
            // velocity is set anew because the wall may have changed it.
            const Engine::Vector3 start = body->Position();
            body->SetPosition({start.x, 0, 0});
            body->velocity = {0, 0, c_Speed};
        }
    }

    // Moves a dot along its lane and leaves its height alone. Halfway, at z 15, the share is 0.5,
    // which is 300 in a lane 600 wide. Without a dot, a parent or a body it does nothing.
    static void Place(const Engine::Ref<Engine::RectTransform>& dot, const Engine::Ref<Engine::Rigidbody>& body) {
        const auto* lane = dot ? dot->ParentRect() : nullptr;
        if (!lane || !body) {
            return;
        }
        // A ball that has passed the wall flies on beyond the lane; the clamp holds its dot at the
        // end.
        const float share = std::clamp(body->Position().z / c_Length, 0.0f, 1.0f);
        dot->SetAnchoredPosition({share * lane->GetRect().width, dot->AnchoredPosition().y});
    }

    /// A shot from the lower left corner of a 10 by 5 box to a point on its floor, drawn in shares of the box.
    void DrawShot() {
        using ZADidaz::Physics::PhysicPrediction;
        const Engine::Vector3 origin(0, 0.01f, 0);
        const Engine::Vector3 target(8, 0, 0);
        PhysicPrediction::Positions trajectory;
        // The direction is a unit vector at 45 degrees, so only the speed is left to search. The
        // path found comes back in the last argument.
        PhysicPrediction::PredictVelocityNeeded(origin, glm::normalize(Engine::Vector3(1, 1, 0)), target,
                                                PhysicPrediction::YUnderZero, 40, 0.05f, trajectory);
        // The launch point is put in first, so the line starts at the origin whatever the first
        // predicted position is.
        std::vector<Engine::Vector2> points{{origin.x / 10.0f, origin.y / 5.0f}};
        for (const Engine::Vector3 position : trajectory) {
            // A last position below the floor is lifted onto it: (8, -0.1) is drawn at (0.8, 0).
            points.emplace_back(position.x / 10.0f, std::max(position.y, 0.0f) / 5.0f);
        }
        if (m_Shot) {
            m_Shot->SetRelative(true);
            m_Shot->SetPoints(points);
        }
        if (m_Target) {
            const auto* box = m_Target->ParentRect();
            const float width = box ? box->GetRect().width : 0.0f;
            // The target at x 8 stands at 0.8 of the width, 400 in a box 500 wide, in the same
            // scale as the line. Without a parent the width counts as 0.
            m_Target->SetAnchoredPosition({target.x / 10.0f * width, 0.0f});
        }
    }

    Engine::Ref<Engine::Polyline> m_Shot;
    Engine::Ref<Engine::RectTransform> m_Target;
    Engine::Ref<Engine::RectTransform> m_FreeDot;
    Engine::Ref<Engine::RectTransform> m_GuardedDot;

    Engine::Ref<Engine::Rigidbody> m_Free;
    Engine::Ref<Engine::Rigidbody> m_Guarded;
    float m_LaunchTime = 0.0f;
};

const Engine::Registered<PhysicsSample> c_PhysicsSampleType;

}  // namespace Gallery
