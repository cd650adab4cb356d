/*
 * Compares, rounds and steps numbers, solves quadratics and rates games by the Elo formula.
 * Integer steps that could overflow are widened to 64 bits or done unsigned. The rating change is
 * built from the actual score less the expected one, so EloRateAddition rests on both EloScoreOf
 * and EloValuation.
 */
#include "framework/math/Numbers.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

#include "engine/core/math/VectorMath.h"
#include "engine/core/reflection/Enum.h"
#include "framework/data/Errors.h"

namespace ZADidaz::Matht {
namespace {

float EloScoreOf(EEloGameResult result) {
    switch (result) {
        case EEloGameResult::Win:
            return 1.0f;
        case EEloGameResult::Lose:
            return 0.0f;
        case EEloGameResult::Tie:
            return 0.5f;
    }
    // Reached only by a value outside the three enumerators.
    throw NotImplementedError(Engine::EnumName(result));
}

}  // namespace

bool MoreOrLessEquals(float a, float b, float delta) {
    return std::abs(a - b) <= delta;
}

bool MoreOrLessEquals(double a, double b, double delta) {
    return std::abs(a - b) <= delta;
}

bool MoreOrLessEquals(Engine::Vector3 a, Engine::Vector3 b, double delta) {
    // Comparing squares spares the square root.
    return Engine::VectorMath::SqrMagnitude(a - b) <= delta * delta;
}

bool IsSameSign(float a, float b) {
    return (a >= 0.0f) == (b >= 0.0f);
}

double Abs(double value) {
    return std::abs(value);
}

int RoundToInt(float value) {
    return Engine::Mathf::SaturateToInt(std::round(value));
}

int RoundDownToInt(float value) {
    // Works on the magnitude and then restores the sign, so 2.5 gives 2, -2.5 gives -2 and 2.6
    // gives 3. In float, subtracting 0.5 from a large value could round.
    return Engine::Mathf::SaturateToInt(std::copysign(std::ceil(std::abs(double{value}) - 0.5), value));
}

int SupOrEgalPow2(int n) {
    const auto bits = static_cast<std::uint32_t>(n);
    // std::bit_ceil needs a result that fits its type, hence the 64 bits. 0 gives 1 and 5 gives 8.
    return static_cast<int>(std::bit_ceil(std::uint64_t{bits}));
}

int Factorial(int n) {
    std::uint32_t product = 1;
    // From 34 on, the factors hold 32 twos, so the product wraps to 0 and the loop can stop early.
    for (int factor = n; factor > 1 && product != 0; --factor) {
        product *= static_cast<std::uint32_t>(factor);
    }
    return static_cast<int>(product);
}

int AdjustIdx(int step, int current, int count) {
    if (count <= 0) {
        throw std::invalid_argument("Matht.AdjustIdx() needs a count above 0");
    }
    // Adding the count lifts a small step back above zero: step -1 from 0 in a ring of 5 gives 4.
    return static_cast<int>((std::int64_t{step} + current + count) % count);
}

EQuadraticPolynomialResult SolveQuadraticPolynomialRoots(float a, float b, float c, float& x1, float& x2) {
    using enum EQuadraticPolynomialResult;
    // Set first, so that the returns without a root leave NaN behind.
    x1 = x2 = std::numeric_limits<float>::quiet_NaN();
    if (a == 0.0f && b == 0.0f) {
        if (c != 0.0f) {
            return InvalidPolynomial;
        }
        x1 = x2 = 0.0f;
        return InfiniteNumberOfRoots;
    }
    if (a == 0.0f) {
        x1 = x2 = -c / b;
        return OneRoot;
    }
    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0.0f) {
        return NoRoot;
    }
    x1 = -(std::sqrt(discriminant) + b) / (2.0f * a);
    x2 = (std::sqrt(discriminant) - b) / (2.0f * a);
    // Dividing by a negative a reverses the order: a -1, b 0, c 4 yield 2 and -2 before the swap.
    if (a < 0.0f) {
        std::swap(x1, x2);
    }
    return discriminant == 0.0f ? OneRoot : TwoRoots;
}

float EloValuation(int rating, int opponentRating) {
    const auto handicap = static_cast<float>(std::int64_t{opponentRating} - rating);
    // Equal ratings give 0.5; an opponent 400 points higher gives 1 / 11.
    return 1.0f / (std::pow(10.0f, handicap / 400.0f) + 1.0f);
}

int EloRateAddition(int rating, int opponentRating, EEloGameResult result, float kFactor) {
    // Rounding down favours neither side equally: with a factor of 32, a favourite 400 points
    // ahead gains 2 for a win, while the loser drops 3.
    return Engine::Mathf::FloorToInt((EloScoreOf(result) - EloValuation(rating, opponentRating)) * kFactor);
}

int EloRateAddition(int rating, int opponentRating, EEloGameResult result, float kFactor, float& expectedScore) {
    expectedScore = EloValuation(rating, opponentRating);
    return EloRateAddition(rating, opponentRating, result, kFactor);
}

}  // namespace ZADidaz::Matht
