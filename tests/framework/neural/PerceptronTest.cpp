/*
 * Checks how a Perceptron links its layers, in which order it accepts them and what an update
 * changes, then how a single Neuron passes on its value. Refused layers are reported through the
 * log rather than thrown, so the fixture enables the "Error" log type and the tests read the
 * messages back.
 */
#include "framework/neural/Perceptron.h"

#include <gmock/gmock.h>

#include "framework/log/QBLog.h"
#include "framework/neural/Neuron.h"
#include "framework/neural/NeuronLayer.h"
#include "framework/neural/Synapse.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz::NeuralIK {
namespace {

class PerceptronTest : public Testing::BaseFixture {
protected:
    PerceptronTest() { QBLog::EnableLogType("Error", true); }

    // With weighted set, only synapses whose weight is not 0 count. A network that has just been
    // created therefore answers 0 until its first update has drawn weights.
    static int CountSynapses(const Perceptron& network, bool weighted) {
        int count = 0;
        for (const auto& layer : network.Layers()) {
            for (const auto& neuron : layer->Neurons()) {
                for (const auto& synapse : neuron->Synapses()) {
                    count += !weighted || synapse->Weight() != 0.0f ? 1 : 0;
                }
            }
        }
        return count;
    }
};

TEST_F(PerceptronTest, TheLayersFormARingAndEveryUpdateDrawsAnew) {
    Perceptron network;
    network.Create(2, 3, 1, 1);
    ASSERT_EQ(network.Layers().size(), 3u);
    // Each layer is fully linked to the next and the last one to the first: 2 * 3 + 3 * 1 + 1 * 2
    // = 11.
    EXPECT_EQ(CountSynapses(network, false), 11);
    EXPECT_EQ(CountSynapses(network, true), 0);
    // The output feeds the input.
    EXPECT_EQ(network.OutputLayer()->Neurons()[0]->Synapses()[0]->ConnectedNeuron(),
              network.InputLayer()->Neurons()[0]);

    network.Update();
    EXPECT_GT(CountSynapses(network, true), 0);
    EXPECT_EQ(CountLogged(", "), 0);  // one output neuron: one number
    network.SetLogTime(true);
    network.Update();
    EXPECT_TRUE(Logged("Perceptron.Update(): "));

    network.Reset();
    EXPECT_TRUE(network.Layers().empty());
    network.Create(1, 1, 2, 0);
    // One input, one hidden and two output neurons give 1 * 1 + 1 * 2 + 2 * 1. The last argument
    // is 0, yet there is still a hidden layer.
    EXPECT_EQ(CountSynapses(network, false), 1 + 2 + 2);
}

TEST_F(PerceptronTest, LayersAreAddedInOrderOrNotAtAll) {
    Perceptron network;
    network.AddInputLayer(2);
    // An output layer needs a hidden layer before it, so this call adds nothing and the input
    // layer stays alone.
    network.AddOutputLayer(1);
    EXPECT_EQ(network.Layers().size(), 1u);
    EXPECT_TRUE(Logged("Perceptron.AddOutputLayer() failed - please add the layers orderly"));
    network.AddInputLayer(2);
    EXPECT_TRUE(Logged("Perceptron.AddInputLayer() failed - please add the layers orderly"));
    network.AddHiddenLayer(2);
    network.AddHiddenLayer(2);
    network.AddOutputLayer(1);
    network.AddHiddenLayer(2);
    // One input, two hidden and one output layer. The hidden layer asked for after the output was
    // refused.
    EXPECT_EQ(network.Layers().size(), 4u);
    EXPECT_TRUE(Logged("Perceptron.AddHiddenLayer() failed - please add the layers orderly"));

    Perceptron empty;
    empty.Update();  // not a network yet: nothing happens
}

TEST(NeuronTest, ANeuronAtItsThresholdFires) {
    const auto target = std::make_shared<Neuron>();
    Neuron neuron;
    // The threshold is 2 and the value sent on firing is 3. A result of 1 stays below the
    // threshold: nothing reaches the target, and the result is cleared all the same. A result of 2
    // fires and delivers 3 * 0.5 = 1.5, so the amount depends on the firing value and not on the
    // result.
    neuron.Create(2.0f, 3.0f);
    neuron.AddSynapse(target, 0.5f);
    neuron.SetResult(1);
    neuron.Propagate();
    EXPECT_EQ(target->Result(), 0.0f);
    EXPECT_EQ(neuron.Result(), 0.0f);
    neuron.SetResult(2);
    neuron.Propagate();
    EXPECT_EQ(target->Result(), 1.5f);
}

}  // namespace
}  // namespace ZADidaz::NeuralIK
