/*
 * Registers the component and lists its five values by name, so that the type description covers
 * the same members the static accessors in the header use.
 */
#include "app/debug/DC_Modifier.h"

namespace QBGame {
namespace {

const Engine::Registered<DC_Modifier> c_DCModifierType("QBGame.DC_Modifier");

}  // namespace

void DC_Modifier::Describe(Engine::TypeBuilder<DC_Modifier>& type) {
    type.Field("m_Float1", &DC_Modifier::m_Float1);
    type.Field("m_Float2", &DC_Modifier::m_Float2);
    type.Field("m_Float3", &DC_Modifier::m_Float3);
    type.Field("m_Vector3", &DC_Modifier::m_Vector3);
    type.Field("m_Strings", &DC_Modifier::m_Strings);
}

}  // namespace QBGame
