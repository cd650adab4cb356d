/*
 * Accumulates input in m_Result until Propagate compares it with m_Threshold and, if it is
 * reached, adds to the m_Result of the neurons at the other end of its synapses. Targets are
 * written at once, so the order in which neurons propagate decides whether a contribution is used
 * in the same pass or waits for the next.
 */
#include "framework/neural/Neuron.h"

#include "engine/core/math/Random.h"
#include "framework/containers/Recycler.h"
#include "framework/neural/Synapse.h"

namespace ZADidaz::NeuralIK {

void Neuron::Create(float threshold, float value) {
    m_Threshold = threshold;
    m_Value = value;
}

void Neuron::AddSynapse(const std::shared_ptr<Neuron>& connectedNeuron, float weight) {
    const std::shared_ptr<Synapse> synapse = Recycler::Create<Synapse>();
    synapse->Create(connectedNeuron, weight);
    m_Synapses.push_back(synapse);
}

void Neuron::Mutate(float maxThreshold, float maxValue) {
    m_Threshold = Engine::Random::Range(0.0f, maxThreshold);
    m_Value = Engine::Random::Range(0.0f, maxValue);
    for (const std::shared_ptr<Synapse>& synapse : m_Synapses) {
        synapse->Mutate();
    }
}

void Neuron::Propagate() {
    if (m_Result >= m_Threshold) {
        for (const std::shared_ptr<Synapse>& synapse : m_Synapses) {
            if (const std::shared_ptr<Neuron> target = synapse->ConnectedNeuron()) {
                // The amount does not depend on how far the input passed the threshold: value 0.5
                // and weight 0.4 add 0.2 whether m_Result was 1 or 9.
                target->m_Result += synapse->Weight() * m_Value;
            }
        }
    }
    // Cleared even if the neuron did not fire, so input below the threshold is lost, not saved up.
    m_Result = 0.0f;
}

void Neuron::Recycle() {
    QBObject::Recycle();
    for (std::shared_ptr<Synapse>& synapse : m_Synapses) {
        Recycler::ReturnQB(std::move(synapse));
    }
    m_Synapses.clear();
    m_Value = 0.0f;
    m_Result = 0.0f;
    m_Threshold = 1.0f;
}

}  // namespace ZADidaz::NeuralIK
