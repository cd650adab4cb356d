/*
 * Advances two independent 16-bit multiply-with-carry states, kept in process state, and joins
 * them into one 32-bit number that is scaled to a float.
 */
#include "framework/random/Rand.h"

#include "engine/core/math/Mathf.h"
#include "engine/core/object/ProcessState.h"

namespace ZADidaz::Rand {
namespace {

struct RandSeeds {
    std::uint32_t a = 521288629;
    std::uint32_t b = 362436069;
};

std::uint32_t MultiplyWithCarry(std::uint32_t state, std::uint32_t multiplier) {
    // The low half is the digit and the high half the carry. A state of 0 stays 0.
    return multiplier * (state & 0xFFFFU) + (state >> 16U);
}

}  // namespace

void SetSeed(std::uint32_t seedA, std::uint32_t seedB) {
    Engine::ProcessState<RandSeeds>() = {seedA, seedB};
}

void GetSeed(std::uint32_t& seedA, std::uint32_t& seedB) {
    seedA = Engine::ProcessState<RandSeeds>().a;
    seedB = Engine::ProcessState<RandSeeds>().b;
}

float GetRandomNumber() {
    auto& seeds = Engine::ProcessState<RandSeeds>();
    seeds = {MultiplyWithCarry(seeds.a, 36969), MultiplyWithCarry(seeds.b, 18000)};
    return static_cast<float>((seeds.a << 16U) + seeds.b) * 0x1p-32f;
}

float GetRandomNumber(float lower, float upper) {
    return (upper - lower) * GetRandomNumber() + lower;
}

int GetRandomNumber(int lower, int upper) {
    // Floor, not truncation: for -3 to 0, a draw of -0.5 must give -1, while truncation would give
    // 0.
    return Engine::Mathf::FloorToInt(GetRandomNumber(static_cast<float>(lower), static_cast<float>(upper)));
}

}  // namespace ZADidaz::Rand
