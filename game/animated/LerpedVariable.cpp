#include "game/animated/LerpedVariable.h"

namespace Quorvel {
namespace {

// The names that content uses for the members of the family, in both editions.
const Engine::Registered<AnimatedFloat> c_AnimatedFloatType("AnimatedFloat");
const Engine::Registered<AnimatedVector2> c_AnimatedVector2Type("AnimatedVector2");
const Engine::Registered<AnimatedVector3> c_AnimatedVector3Type("AnimatedVector3");
const Engine::Registered<AnimatedColor> c_AnimatedColorType("AnimatedColor");
const Engine::Registered<AnimatedQuaternion> c_AnimatedQuaternionType("AnimatedQuaternion");
const Engine::Registered<AnimatedCorners> c_AnimatedCornersType("AnimatedCorners");

}  // namespace
}  // namespace Quorvel
