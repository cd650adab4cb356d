/*
 * Registers the data asset type for titles and lists the three fields a title adds to the shared
 * item fields.
 */
#include "avatar/personalization/zr2024/PersonalizableTitle.h"

#include "avatar/personalization/zr2024/PersonalizationVariables.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<TitleVariable> c_TitleVariableType("ZR2024.Quorvel.PersonalizableTitleVariable");

}  // namespace

void PersonalizableTitle::Describe(Engine::TypeBuilder<PersonalizableTitle>& type) {
    // The name is capitalised like the member, unlike the two below.
    type.Field("Id", &PersonalizableTitle::Id);
    type.Field("term", &PersonalizableTitle::term);
    type.Field("masteryId", &PersonalizableTitle::masteryId);
}

}  // namespace Quorvel::ZR2024
