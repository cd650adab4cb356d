#pragma once

#include <memory>
#include <vector>

#include "framework/object/QBObject.h"

namespace ZADidaz::NeuralIK {

class Neuron;

/// An ordered row of neurons; each operation runs on every neuron in order.
class NeuronLayer : public QBObject {
public:
    /// Appends neurons of threshold 1 and value 0.
    void Create(int layerSize);
    void SetResult(int result);
    void Mutate(float maxThreshold, float maxValue);
    void Propagate();
    /// Every neuron here gets a synapse of weight 0 to every neuron there.
    void ConnectLayer(const NeuronLayer& otherLayer);
    /// The results, in order, to the console log.
    void LogResults() const;
    void Recycle() override;

    const std::vector<std::shared_ptr<Neuron>>& Neurons() const { return m_Neurons; }

private:
    std::vector<std::shared_ptr<Neuron>> m_Neurons;
};

}  // namespace ZADidaz::NeuralIK
