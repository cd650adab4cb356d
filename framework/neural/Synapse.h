#pragma once

#include <memory>

#include "framework/object/QBObject.h"

namespace ZADidaz::NeuralIK {

class Neuron;

/// A weighted link to the neuron it feeds. The link does not own that neuron, since the network's links form a ring.
class Synapse : public QBObject {
public:
    void Create(const std::shared_ptr<Neuron>& connectedNeuron, float weight);
    /// A new random weight in [0, 1].
    void Mutate();
    void Recycle() override;

    std::shared_ptr<Neuron> ConnectedNeuron() const { return m_ConnectedNeuron.lock(); }
    float Weight() const { return m_Weight; }

private:
    std::weak_ptr<Neuron> m_ConnectedNeuron;
    float m_Weight = 0.0f;
};

}  // namespace ZADidaz::NeuralIK
