#pragma once

#include <memory>
#include <vector>

#include "framework/object/QBObject.h"

namespace ZADidaz::NeuralIK {

class NeuronLayer;

/// An experimental network of threshold neurons: an input layer, hidden layers and an output layer wired in a ring,
/// so that the output feeds the input. Every update draws new thresholds, values and weights and pushes the activity
/// once round, logging the output layer; nothing is learnt. Updated by its owner, main thread only.
class Perceptron : public QBObject {
public:
    /// Builds the three layers and stimulates the input layer, for the first update only.
    void Create(int inputNeuronCount, int hiddenNeuronCount, int outputNeuronCount, int inputResult);
    /// In this order: one input layer, hidden layers, one output layer, which closes the ring.
    void AddInputLayer(int neuronCount);
    void AddHiddenLayer(int neuronCount);
    void AddOutputLayer(int neuronCount);

    void Update() override;
    void Reset() override;
    void Recycle() override;

    std::shared_ptr<NeuronLayer> InputLayer() const { return m_InputLayer; }
    std::shared_ptr<NeuronLayer> OutputLayer() const { return m_OutputLayer; }
    const std::vector<std::shared_ptr<NeuronLayer>>& Layers() const { return m_Layers; }
    float MaxThreshold() const { return m_MaxThreshold; }
    void SetMaxThreshold(float threshold) { m_MaxThreshold = threshold; }
    float MaxValue() const { return m_MaxValue; }
    void SetMaxValue(float value) { m_MaxValue = value; }
    /// Logs how long each update took.
    void SetLogTime(bool logTime) { m_LogTime = logTime; }

private:
    std::shared_ptr<NeuronLayer> CreateLayer(int neuronCount);
    void ConnectLayers();
    void Clear();
    void Mutate();
    void Propagate();
    bool IsValid() const { return m_Layers.size() > 2; }

    std::shared_ptr<NeuronLayer> m_InputLayer;
    std::shared_ptr<NeuronLayer> m_OutputLayer;
    std::vector<std::shared_ptr<NeuronLayer>> m_Layers;
    float m_MaxThreshold = 1.0f;
    float m_MaxValue = 1.0f;
    bool m_LogTime = false;
};

}  // namespace ZADidaz::NeuralIK
