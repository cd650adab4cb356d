/*
 * Adds only a type registration and a lookup by class; what the notice does on screen comes from
 * ConfirmPopUp.
 */
#include "game/popups/zr2024/ServerDisconnectionPopup.h"

#include "game/popups/PopUpInstance.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ServerDisconnectionPopup> c_ServerDisconnectionPopup2024Type(
    "ZR2024.ServerDisconnectionPopup");

}  // namespace

Engine::Ref<ServerDisconnectionPopup> ServerDisconnectionPopup::Instance() {
    return PopUpInstance<ServerDisconnectionPopup>();
}

}  // namespace Quorvel::ZR2024
