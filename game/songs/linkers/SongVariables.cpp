#include "game/songs/linkers/SongVariables.h"

namespace Quorvel::DataAssets::Variables {
namespace {

const Engine::Registered<GameSongVariable> c_GameSongVariable("Quorvel.DataAssets.Variables.GameSongVariable");
const Engine::Registered<GameSongReference> c_GameSongReference("Quorvel.DataAssets.Variables.GameSongReference");
const Engine::Registered<SingableVariable> c_SingableVariable("Quorvel.DataAssets.Variables.SingableVariable");
const Engine::Registered<SingableReference> c_SingableReference("Quorvel.DataAssets.Variables.SingableReference");

}  // namespace
}  // namespace Quorvel::DataAssets::Variables
