/*
 * Registers a component type whose description is empty, because the class declares no data to
 * expose.
 */
#include "avatar/customization/zr2024/PersonalizationList.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<PersonalizationList> c_PersonalizationListType("ZR2024.Quorvel.PersonalizationList");

}  // namespace

void PersonalizationList::Describe(Engine::TypeBuilder<PersonalizationList>&) {}

}  // namespace Quorvel::ZR2024
