/*
 * Registers the curved layout float and describes its curve; the stored value stays uncurved, and
 * only reading applies the curve.
 */
#include "game/smoothing/CurvedRectTransformFloat.h"

namespace Quorvel {
namespace {

const Engine::Registered<CurvedRectTransformFloat> c_CurvedRectTransformFloatType;

}  // namespace

void CurvedRectTransformFloat::Describe(Engine::TypeBuilder<CurvedRectTransformFloat>& type) {
    type.Field("curve", &CurvedRectTransformFloat::m_Curve);
}

}  // namespace Quorvel
