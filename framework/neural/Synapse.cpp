/*
 * Stores a weight and a weak pointer to the target, which Neuron::Propagate locks at each use, so
 * a link whose neuron is gone is skipped.
 */
#include "framework/neural/Synapse.h"

#include "engine/core/math/Random.h"
#include "framework/neural/Neuron.h"

namespace ZADidaz::NeuralIK {

void Synapse::Create(const std::shared_ptr<Neuron>& connectedNeuron, float weight) {
    m_ConnectedNeuron = connectedNeuron;
    m_Weight = weight;
}

void Synapse::Mutate() {
    m_Weight = Engine::Random::Range(0.0f, 1.0f);
}

void Synapse::Recycle() {
    QBObject::Recycle();
    m_ConnectedNeuron.reset();
    m_Weight = 0.0f;
}

}  // namespace ZADidaz::NeuralIK
