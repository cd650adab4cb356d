#pragma once

#include "engine/core/math/Vector.h"

namespace ZADidaz::Matht {

enum class EQuadraticPolynomialResult { InvalidPolynomial, NoRoot, OneRoot, TwoRoots, InfiniteNumberOfRoots };

enum class EEloGameResult { Win, Lose, Tie };

bool MoreOrLessEquals(float a, float b, float delta = 0.001f);
bool MoreOrLessEquals(double a, double b, double delta = 0.001);
/// By their distance.
bool MoreOrLessEquals(Engine::Vector3 a, Engine::Vector3 b, double delta = 0.001f);
/// 0 counts as positive.
bool IsSameSign(float a, float b);
double Abs(double value);

/// Halves go away from zero.
int RoundToInt(float value);
/// Halves go towards zero.
int RoundDownToInt(float value);
/// The least power of two that is not smaller.
int SupOrEgalPow2(int n);
/// Wraps beyond 12.
int Factorial(int n);
/// Steps an index round a ring; negative for a step of more than a whole ring back. Throws std::invalid_argument
/// unless the count is positive.
int AdjustIdx(int step, int current, int count);

/// The roots of a * x * x + b * x + c, the lesser first; NaN when there is none.
EQuadraticPolynomialResult SolveQuadraticPolynomialRoots(float a, float b, float c, float& x1, float& x2);

/// The score, in [0, 1], that the rating leads one to expect.
float EloValuation(int rating, int opponentRating);
/// The change of the rating after a game, rounded down. Throws NotImplementedError for an undefined result.
int EloRateAddition(int rating, int opponentRating, EEloGameResult result, float kFactor);
int EloRateAddition(int rating, int opponentRating, EEloGameResult result, float kFactor, float& expectedScore);

}  // namespace ZADidaz::Matht
