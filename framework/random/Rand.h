#pragma once

#include <cstdint>

/// Marsaglia's multiply-with-carry generator. It gives the same sequence in every run until it is seeded.
/// Main thread only.
namespace ZADidaz::Rand {

void SetSeed(std::uint32_t seedA, std::uint32_t seedB);
void GetSeed(std::uint32_t& seedA, std::uint32_t& seedB);

/// In [0, 1]. As 1 can come out, so can `upper`, though very seldom.
float GetRandomNumber();
float GetRandomNumber(float lower, float upper);
int GetRandomNumber(int lower, int upper);

}  // namespace ZADidaz::Rand
