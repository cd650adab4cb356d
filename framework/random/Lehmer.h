#pragma once

#include <cstdint>

#include "framework/object/QBObject.h"

namespace ZADidaz {

/// The Park-Miller minimal standard generator. It starts from a random seed, and every draw steps it once.
class QBLehmer : public QBObject {
public:
    static constexpr std::uint32_t c_MultipliantTerm = 48271;
    static constexpr std::uint32_t c_Mod = 2147483647;

    QBLehmer();

    /// From 1 to c_Mod - 1.
    int IntValue();
    /// In [0, 1).
    float FloatValue();
    /// From `min` up to `max`, which the integer form never gives. An empty range gives `min` without a step.
    int Range(int min, int max);
    float Range(float min, float max);

    int Seed() const { return static_cast<int>(m_Seed); }
    /// Refuses, with a log line, a seed below 1 and c_Mod itself.
    void SetSeed(int seed);
    /// Unchecked.
    std::uint32_t SeedAsUint() const { return m_Seed; }
    void SetSeedAsUint(std::uint32_t seed) { m_Seed = seed; }

private:
    std::uint32_t m_Seed;
};

/// The one QBLehmer that the program shares. Main thread only.
namespace Lehmer {

int IntValue();
float FloatValue();
int Range(int min, int max);
float Range(float min, float max);
int Seed();
void SetSeed(int seed);

/// Between these two, code can run a sequence of its own and leave the shared one as it was.
void PushSeed();
void PopStack();

}  // namespace Lehmer
}  // namespace ZADidaz
