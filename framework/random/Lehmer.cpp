/*
 * Steps a multiplicative generator and derives floats and ranges from its state. The free
 * functions forward to one shared instance, kept in process state beside the stack of seeds that
 * PushSeed and PopStack use.
 */
#include "framework/random/Lehmer.h"

#include <algorithm>
#include <stack>

#include "engine/core/math/Random.h"
#include "engine/core/object/ProcessState.h"
#include "framework/log/QBLog.h"

namespace ZADidaz {
namespace {

struct SharedLehmer {
    std::shared_ptr<QBLehmer> instance = MakeQBObject<QBLehmer>();
    std::stack<std::uint32_t> seedStack;

    SharedLehmer() { instance->Initialize(); }
};

QBLehmer& SharedGenerator() {
    return *Engine::ProcessState<SharedLehmer>().instance;
}

}  // namespace

QBLehmer::QBLehmer() : m_Seed(static_cast<std::uint32_t>(Engine::Random::Range(1.0f, 0x1p31f))) {}

int QBLehmer::IntValue() {
    // The product needs 64 bits, since both factors together exceed 32. The remainder is the new
    // state and also the value drawn.
    m_Seed = static_cast<std::uint32_t>(std::uint64_t{c_MultipliantTerm} * m_Seed % c_Mod);
    return Seed();
}

float QBLehmer::FloatValue() {
    // The highest states would round up to 1.
    constexpr float c_JustBelowOne = 0x1.fffffep-1f;
    return std::min(static_cast<float>(IntValue()) * 0x1p-31f, c_JustBelowOne);
}

int QBLehmer::Range(int min, int max) {
    // The width is taken in 64 bits because max - min can overflow an int. With min 10, max 15 and
    // a draw of 7, the result is 10 + 7 % 5 = 12.
    return min >= max ? min : static_cast<int>(min + IntValue() % (std::int64_t{max} - min));
}

float QBLehmer::Range(float min, float max) {
    return min >= max ? min : min + FloatValue() * (max - min);
}

void QBLehmer::SetSeed(int seed) {
    // c_Mod is 0 modulo itself, and from 0 every later state would be 0 too.
    if (seed < 1 || static_cast<std::uint32_t>(seed) == c_Mod) {
        QBLog::Log("Error", "Lehmer.Seed failed - 0 is a forbidden seed value!");
        return;
    }
    m_Seed = static_cast<std::uint32_t>(seed);
}

int Lehmer::IntValue() {
    return SharedGenerator().IntValue();
}

float Lehmer::FloatValue() {
    return SharedGenerator().FloatValue();
}

int Lehmer::Range(int min, int max) {
    return SharedGenerator().Range(min, max);
}

float Lehmer::Range(float min, float max) {
    return SharedGenerator().Range(min, max);
}

int Lehmer::Seed() {
    return SharedGenerator().Seed();
}

void Lehmer::SetSeed(int seed) {
    SharedGenerator().SetSeed(seed);
}

void Lehmer::PushSeed() {
    Engine::ProcessState<SharedLehmer>().seedStack.push(SharedGenerator().SeedAsUint());
}

void Lehmer::PopStack() {
    auto& seeds = Engine::ProcessState<SharedLehmer>().seedStack;
    if (seeds.empty()) {
        QBLog::Log("Error", "Lehmer.PopSeed() failed - The seed stack is empty!");
        return;
    }
    // Pushes and pops nest, the last saved state coming back first. An empty stack leaves the
    // generator as it is.
    SharedGenerator().SetSeedAsUint(seeds.top());
    seeds.pop();
}

}  // namespace ZADidaz
