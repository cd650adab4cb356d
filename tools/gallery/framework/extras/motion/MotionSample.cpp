/*
 * Runs three displays that do not depend on each other. Start builds the spline with its
 * traveller, draws both spirals once and prepares the simulator; after that Update moves the ball
 * and FixedUpdate advances the simulator. The traveller holds the ball's place in shares of the
 * curve's box, and MoveBall turns it into units of the ball's parent. Distance and pause are kept
 * in m_Traveled and m_Paused from frame to frame.
 */
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection/TypeBuilder.h"
#include "engine/core/text/Utf16.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Polyline.h"
#include "engine/ui/graphics/Text.h"
#include "framework/genetics/CharGenomeSimulator.h"
#include "framework/genetics/Genome.h"
#include "framework/genetics/GenomePool.h"
#include "framework/object/QBBehaviour.h"
#include "framework/procedural/CircleSnailGenerator.h"
#include "framework/procedural/SquareSnailGenerator.h"
#include "framework/splines/BSpline.h"

namespace Gallery {

/// Shows the motion tools at work: a ball that travels a clamped B-spline and starts again, the two spirals, and the
/// genetic demo, one generation a fixed step, until it spells its sentence.
class MotionSample : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<MotionSample>& type) {
        type.Field("curve", &MotionSample::m_Curve);
        type.Field("ball", &MotionSample::m_Ball);
        type.Field("circle", &MotionSample::m_Circle);
        type.Field("square", &MotionSample::m_Square);
        type.Field("sentence", &MotionSample::m_Sentence);
        type.Field("generation", &MotionSample::m_Generation);
    }

protected:
    void Start() override {
        QBBehaviour::Start();
        StartSpline();
        DrawSpirals();
        // FixedUpdate uses the simulator without a null test, so it must exist before the first
        // fixed step.
        m_Simulator = ZADidaz::MakeQBObject<ZADidaz::GenomIK::CharGenomeSimulator>();
        m_Simulator->Initialize();
        m_Simulator->InitiateSimulation();
    }

    void Update() override {
        QBBehaviour::Update();
        MoveBall();
    }

    void FixedUpdate() override {
        QBBehaviour::FixedUpdate();
        // Once Iterate returns false nothing is redrawn, and the last sentence and generation stay
        // on screen.
        if (m_Simulator->Iterate()) {
            m_Simulator->FixedUpdate();
            ShowBestGenome();
        }
    }

private:
    static constexpr float c_Speed = 0.25f;   // of a vertex gap, a frame
    static constexpr int c_PauseFrames = 45;  // at the end, before the ball starts again

    void StartSpline() {
        // The control points lie in the unit square, since the curve is drawn with relative points
        // and MoveBall multiplies the place by the parent's size.
        const auto points = std::make_shared<ZADidaz::Spline::BSpline::Points>(ZADidaz::Spline::BSpline::Points{
            {0.06f, 0.2f, 0}, {0.25f, 0.9f, 0}, {0.5f, 0.12f, 0}, {0.75f, 0.88f, 0}, {0.94f, 0.25f, 0}});
        m_Traveller = Engine::GameObject::Create("Traveller");
        m_Spline = ZADidaz::Spline::BSpline::CreateBSpline(m_Traveller.Get(), points, 16, nullptr, false, false, true);
        std::vector<Engine::Vector2> line;
        // The line is drawn through the spline's own vertices, so the ball follows what is seen.
        // The depth is dropped.
        for (const Engine::Vector3 vertex : m_Spline->ResultingVertices()) {
            line.emplace_back(vertex.x, vertex.y);
        }
        if (m_Curve) {
            m_Curve->SetRelative(true);
            m_Curve->SetPoints(line);
        }
        m_Traveller->GetTransform()->SetPosition(m_Spline->GetStartingPoint());
    }

    void MoveBall() {
        if (!m_Spline || !m_Ball) {
            return;
        }
        const float length = m_Spline->GetCurveLength();
        // The pause counts only while the ball is at the end, because the right side is not
        // evaluated before that. The first 45 such frames wait; on the 46th the count exceeds
        // c_PauseFrames and the run starts over.
        if (m_Traveled >= length && ++m_Paused > c_PauseFrames) {
            m_Traveled = 0.0f;
            m_Paused = 0;
            // Distance and position are stored apart, so both have to be reset; otherwise the
            // traveller would set out again from the end.
            m_Traveller->GetTransform()->SetPosition(m_Spline->GetStartingPoint());
        }
        // The call moves the traveller and returns the new distance, which is the input for the
        // next frame.
        m_Traveled = m_Spline->MoveAlongSpline(m_Traveller->GetTransform(), {}, m_Traveled, c_Speed, 1.0f);
        const Engine::Vector3 place = m_Traveller->GetTransform()->Position();
        const auto* area = m_Ball->ParentRect();
        // Without a parent the size is zero and the ball stays at its anchor.
        const Engine::Vector2 size =
            area ? Engine::Vector2(area->GetRect().width, area->GetRect().height) : Engine::Vector2(0.0f);
        // A place of (0.5, 0.12) in a parent of 400 by 200 becomes (200, 24).
        m_Ball->SetAnchoredPosition(Engine::Vector2(place.x, place.y) * size);
    }

    /// Both spirals, scaled into the unit square round its middle.
    void DrawSpirals() {
        ZADidaz::ProceduralGeneration::CircleSnailGenerator circle;
        circle.SetSpacing(0.35f);
        ZADidaz::ProceduralGeneration::SquareSnailGenerator square;
        square.SetRotateClockwise(true);
        // The radius is the distance from the middle that reaches the edge of the box, so a walk
        // has to stay within 4.5 units to fit.
        DrawWalk(m_Circle, circle, 120, 4.5f);
        DrawWalk(m_Square, square, 48, 4.5f);
    }

    // Each GenerateSnailPos call advances the generator, which is why it is not const and each
    // spiral gets a new one. The points come in walking order, and the line joins them in that
    // order.
    static void DrawWalk(const Engine::Ref<Engine::Polyline>& line,
                         ZADidaz::ProceduralGeneration::SnailGenerator& generator, int count, float radius) {
        if (!line) {
            return;
        }
        // The walk starts with the middle itself, so 120 steps give 121 points.
        std::vector<Engine::Vector2> points{{0.5f, 0.5f}};
        for (int i = 0; i < count; ++i) {
            // Dividing by the diameter, 9 for a radius of 4.5, scales the offset: 2.25 units to
            // the right become 0.25, drawn at x 0.75.
            points.push_back(Engine::Vector2(0.5f) + generator.GenerateSnailPos() / (2.0f * radius));
        }
        line->SetRelative(true);
        line->SetPoints(points);
    }

    void ShowBestGenome() {
        const std::shared_ptr<ZADidaz::GenomIK::Genome> best = m_Simulator->Pool()->BestGenome();
        // Both labels are needed; with one missing neither is written.
        if (!best || !m_Sentence || !m_Generation) {
            return;
        }
        // Random genes hold control and accented characters; the sample shows them as dots.
        std::string text;
        // Going through UTF-16 makes an accented letter such as U+00E9 one unit and so one dot;
        // its UTF-8 form has two bytes and would give two.
        for (const char16_t character : Engine::Utf16::FromUtf8(best->ToString())) {
            const bool printable = character >= u' ' && character <= u'~';
            // The range from space to tilde is plain ASCII, so the cast to char loses nothing.
            text += printable ? static_cast<char>(character) : '.';
        }
        m_Sentence->SetText(text);
        m_Generation->SetText(
            fmt::format("Generation {} - {} of 19 in place", best->Generation(), static_cast<int>(best->Score())));
    }

    Engine::Ref<Engine::Polyline> m_Curve;
    Engine::Ref<Engine::RectTransform> m_Ball;
    Engine::Ref<Engine::Polyline> m_Circle;
    Engine::Ref<Engine::Polyline> m_Square;
    Engine::Ref<Engine::Text> m_Sentence;
    Engine::Ref<Engine::Text> m_Generation;

    Engine::Ref<Engine::GameObject> m_Traveller;
    Engine::Ref<ZADidaz::Spline::BSpline> m_Spline;
    float m_Traveled = 0.0f;
    int m_Paused = 0;
    std::shared_ptr<ZADidaz::GenomIK::CharGenomeSimulator> m_Simulator;
};

const Engine::Registered<MotionSample> c_MotionSampleType;

}  // namespace Gallery
