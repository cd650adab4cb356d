/*
 * Writes the object's name to the info log on enabling and disabling, each time after the base
 * class has run, and hands the object over with the message.
 */
#include "app/toolkit/behaviours/OnEnableDisableLog.h"

#include "engine/core/log/Log.h"
#include "engine/scene/GameObject.h"

namespace QBGame {
namespace {

const Engine::Registered<OnEnableDisableLog> c_OnEnableDisableLogType;

}  // namespace

void OnEnableDisableLog::OnEnable() {
    QBBehaviour::OnEnable();
    Engine::Log::Info("Enabled " + GetGameObject()->Name(), GetGameObject());
}

void OnEnableDisableLog::OnDisable() {
    QBBehaviour::OnDisable();
    Engine::Log::Info("Disable " + GetGameObject()->Name(), GetGameObject());
}

}  // namespace QBGame
