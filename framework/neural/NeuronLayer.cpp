/*
 * Holds a row of neurons and hands each operation on to them in turn, and wires one row to another
 * by giving neurons synapses. Create and ConnectLayer both append, so a second call adds more
 * neurons or a second set of links.
 */
#include "framework/neural/NeuronLayer.h"

#include <fmt/format.h>

#include "engine/core/log/Log.h"
#include "framework/containers/Recycler.h"
#include "framework/neural/Neuron.h"

namespace ZADidaz::NeuralIK {

void NeuronLayer::Create(int layerSize) {
    for (int i = 0; i < layerSize; ++i) {
        const std::shared_ptr<Neuron> neuron = Recycler::Create<Neuron>();
        // With value 0 the neuron sends 0 even when it fires, until Mutate draws a new value.
        neuron->Create(1.0f, 0.0f);
        m_Neurons.push_back(neuron);
    }
}

void NeuronLayer::SetResult(int result) {
    for (const std::shared_ptr<Neuron>& neuron : m_Neurons) {
        neuron->SetResult(result);
    }
}

void NeuronLayer::Mutate(float maxThreshold, float maxValue) {
    for (const std::shared_ptr<Neuron>& neuron : m_Neurons) {
        neuron->Mutate(maxThreshold, maxValue);
    }
}

void NeuronLayer::Propagate() {
    for (const std::shared_ptr<Neuron>& neuron : m_Neurons) {
        neuron->Propagate();
    }
}

void NeuronLayer::ConnectLayer(const NeuronLayer& otherLayer) {
    for (const std::shared_ptr<Neuron>& target : otherLayer.m_Neurons) {
        // Connecting 3 neurons to a layer of 2 makes 6 synapses, each neuron holding its targets
        // in the other layer's order.
        for (const std::shared_ptr<Neuron>& neuron : m_Neurons) {
            neuron->AddSynapse(target, 0.0f);
        }
    }
}

// Call it before Propagate, which sets the results back to 0.
void NeuronLayer::LogResults() const {
    std::string text;
    for (const std::shared_ptr<Neuron>& neuron : m_Neurons) {
        if (!text.empty()) {
            text += ", ";
        }
        text += fmt::format("{}", neuron->Result());
    }
    Engine::Log::Info(text);
}

void NeuronLayer::Recycle() {
    QBObject::Recycle();
    for (std::shared_ptr<Neuron>& neuron : m_Neurons) {
        Recycler::ReturnQB(std::move(neuron));
    }
    m_Neurons.clear();
}

}  // namespace ZADidaz::NeuralIK
