#pragma once

#include "engine/core/math/Vector.h"
#include "framework/context/messages/GameMessage.h"

namespace ZADidaz::Samples {

/// The sample title's game message: the points of a sung line, how exact it was and where on stage it ended.
class ScoreMessage : public Context::Message::GameMessage {
public:
    ScoreMessage() = default;
    ScoreMessage(int points, float accuracy, Engine::Vector3 spot, bool golden)
        : m_Points(points), m_Accuracy(accuracy), m_Spot(spot), m_Golden(golden) {}

    void PushRecreationIds(ArrayList& ids) override;
    void PushMessage(ArrayList& body) override;
    void RebuildMessage(const ArrayListPtr& body) override;
    void Execute() override;

    int Points() const { return m_Points; }
    float Accuracy() const { return m_Accuracy; }
    const Engine::Vector3& Spot() const { return m_Spot; }
    bool Golden() const { return m_Golden; }

private:
    int m_Points = 0;
    float m_Accuracy = 0.0f;
    Engine::Vector3 m_Spot{};
    bool m_Golden = false;
};

}  // namespace ZADidaz::Samples
