/*
 * Makes the career tile and its layout fields known to the engine under fixed names and adds no
 * drawing of its own.
 */
#include "game/progressscreens/ProgressFavoriteModeCareer.h"

namespace Quorvel {
namespace {

const Engine::Registered<ProgressFavoriteModeCareer> c_ProgressFavoriteModeCareerType(
    "Quorvel.ProgressFavoriteModeCareer");

}  // namespace

void ProgressFavoriteModeCareer::Describe(Engine::TypeBuilder<ProgressFavoriteModeCareer>& type) {
    type.Field("districtLogos", &ProgressFavoriteModeCareer::districtLogos);
    type.Field("districtLogo", &ProgressFavoriteModeCareer::districtLogo);
    type.Field("masteryLogo", &ProgressFavoriteModeCareer::masteryLogo);
    type.Field("districtName", &ProgressFavoriteModeCareer::districtName);
    type.Field("fansNumber", &ProgressFavoriteModeCareer::fansNumber);
    // Bound although its body is empty, so a call by this name still finds a method.
    type.Method("DisplayData", &ProgressFavoriteModeCareer::DisplayData);
}

}  // namespace Quorvel
