/*
 * Builds a ring of layers and, on each update, randomises it and pushes the activity from the
 * first layer to the last. The layers must be added in order, because adding the output layer is
 * what wires the ring. What the last layer sends lands in the first layer and waits there for the
 * next update.
 */
#include "framework/neural/Perceptron.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/core/log/Log.h"
#include "framework/containers/Recycler.h"
#include "framework/log/QBLog.h"
#include "framework/neural/NeuronLayer.h"

namespace ZADidaz::NeuralIK {

void Perceptron::Create(int inputNeuronCount, int hiddenNeuronCount, int outputNeuronCount, int inputResult) {
    AddInputLayer(inputNeuronCount);
    AddHiddenLayer(hiddenNeuronCount);
    AddOutputLayer(outputNeuronCount);
    if (m_InputLayer) {
        m_InputLayer->SetResult(inputResult);
    }
}

std::shared_ptr<NeuronLayer> Perceptron::CreateLayer(int neuronCount) {
    const std::shared_ptr<NeuronLayer> layer = Recycler::Create<NeuronLayer>();
    layer->Create(neuronCount);
    m_Layers.push_back(layer);
    return layer;
}

void Perceptron::AddInputLayer(int neuronCount) {
    if (!m_Layers.empty()) {
        QBLog::Log("Error", "Perceptron.AddInputLayer() failed - please add the layers orderly");
        return;
    }
    m_InputLayer = CreateLayer(neuronCount);
}

void Perceptron::AddHiddenLayer(int neuronCount) {
    if (m_OutputLayer) {
        QBLog::Log("Error", "Perceptron.AddHiddenLayer() failed - please add the layers orderly");
        return;
    }
    CreateLayer(neuronCount);
}

void Perceptron::AddOutputLayer(int neuronCount) {
    // The input layer and at least one hidden layer must exist, so that ConnectLayers finds at
    // least three.
    if (m_Layers.size() < 2) {
        QBLog::Log("Error", "Perceptron.AddOutputLayer() failed - please add the layers orderly");
        return;
    }
    m_OutputLayer = CreateLayer(neuronCount);
    ConnectLayers();
}

void Perceptron::ConnectLayers() {
    const size_t count = m_Layers.size();
    if (count < 3) {
        QBLog::Log("Error",
                   fmt::format("Perceptron.ConnectLayers() failed - not enough layers - m_Layers.Count: {}", count));
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        // The modulo closes the ring: with 3 layers the links run 0 to 1, 1 to 2 and 2 to 0.
        m_Layers[i]->ConnectLayer(*m_Layers[(i + 1) % count]);
    }
}

void Perceptron::Update() {
    QBObject::Update();
    if (!IsValid()) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    // Mutating leaves m_Result alone, so the input carried over from the last update is judged by
    // the new thresholds.
    Mutate();
    Propagate();
    if (m_LogTime) {
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        Engine::Log::Info(fmt::format("Perceptron.Update(): {:.4f}", elapsed.count()));
    }
}

void Perceptron::Mutate() {
    for (const std::shared_ptr<NeuronLayer>& layer : m_Layers) {
        layer->Mutate(m_MaxThreshold, m_MaxValue);
    }
}

void Perceptron::Propagate() {
    for (size_t i = 0; i < m_Layers.size(); ++i) {
        if (i + 1 == m_Layers.size()) {
            // Logged just before the last layer propagates: by then the layer before it has
            // delivered its input, and its own Propagate would clear the results.
            m_OutputLayer->LogResults();
        }
        m_Layers[i]->Propagate();
    }
}

void Perceptron::Clear() {
    for (std::shared_ptr<NeuronLayer>& layer : m_Layers) {
        Recycler::ReturnQB(std::move(layer));
    }
    m_Layers.clear();
    // These pointers share ownership of layers, so they must go too. With them null and m_Layers
    // empty, the order checks accept a new network.
    m_InputLayer = nullptr;
    m_OutputLayer = nullptr;
}

void Perceptron::Reset() {
    QBObject::Reset();
    Clear();
}

// The layers are held in m_Layers and not added as components, so the base call does not reach
// them and Clear has to return them. The limits and the time logging setting are kept.
void Perceptron::Recycle() {
    QBObject::Recycle();
    Clear();
}

}  // namespace ZADidaz::NeuralIK
