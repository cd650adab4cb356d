#pragma once

#include <memory>
#include <vector>

#include "framework/object/QBObject.h"

namespace ZADidaz::NeuralIK {

class Synapse;

/// A threshold neuron: once its accumulated input reaches the threshold it sends its value, weighted, to the
/// neurons its synapses feed.
class Neuron : public QBObject {
public:
    void Create(float threshold, float value);
    void SetResult(int result) { m_Result = static_cast<float>(result); }
    void AddSynapse(const std::shared_ptr<Neuron>& connectedNeuron, float weight);
    /// New random threshold, value and weights.
    void Mutate(float maxThreshold, float maxValue);
    /// Fires when the input reaches the threshold, then starts the next accumulation from 0.
    void Propagate();
    void Recycle() override;

    float Result() const { return m_Result; }
    float Threshold() const { return m_Threshold; }
    float Value() const { return m_Value; }
    const std::vector<std::shared_ptr<Synapse>>& Synapses() const { return m_Synapses; }

private:
    friend class Synapse;

    std::vector<std::shared_ptr<Synapse>> m_Synapses;
    float m_Value = 0.0f;
    float m_Result = 0.0f;
    float m_Threshold = 1.0f;
};

}  // namespace ZADidaz::NeuralIK
