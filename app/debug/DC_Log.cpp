/*
 * Registers the log switches as a component type and lists each of them by name for the type
 * description. The values, their defaults and the static getters are in the header; there is no
 * other logic here.
 */
#include "app/debug/DC_Log.h"

namespace QBGame {
namespace {

// The registration happens in the constructor of this constant, so no function has to be called
// for it. The type is registered under this string, which does not follow a renaming of the class.
const Engine::Registered<DC_Log> c_DCLogType("QBGame.DC_Log");

}  // namespace

// A new switch needs an entry here besides its member and its getter; without it the switch would
// still compile and keep its default, but the type description would not list it.
void DC_Log::Describe(Engine::TypeBuilder<DC_Log>& type) {
    type.Field("m_ErrorLogEnabled", &DC_Log::m_ErrorLogEnabled);
    type.Field("m_WarningLogEnabled", &DC_Log::m_WarningLogEnabled);
    type.Field("m_DebugLogEnabled", &DC_Log::m_DebugLogEnabled);
    type.Field("m_ObjectLogEnabled", &DC_Log::m_ObjectLogEnabled);
    type.Field("m_InfoLogEnabled", &DC_Log::m_InfoLogEnabled);
    type.Field("m_DeviceLogEnabled", &DC_Log::m_DeviceLogEnabled);
    type.Field("m_ClientLogEnabled", &DC_Log::m_ClientLogEnabled);
    type.Field("m_NetLogEnabled", &DC_Log::m_NetLogEnabled);
    type.Field("m_NotifierLogEnabled", &DC_Log::m_NotifierLogEnabled);
    type.Field("m_RequestLogEnabled", &DC_Log::m_RequestLogEnabled);
    type.Field("m_ContextLogEnabled", &DC_Log::m_ContextLogEnabled);
    type.Field("m_MusicLogEnabled", &DC_Log::m_MusicLogEnabled);
    type.Field("m_DownloadLogEnabled", &DC_Log::m_DownloadLogEnabled);
    type.Field("m_SoundPlayerLogEnabled", &DC_Log::m_SoundPlayerLogEnabled);
    type.Field("m_BackButtonLogEnabled", &DC_Log::m_BackButtonLogEnabled);
    type.Field("m_FSMLogEnabled", &DC_Log::m_FSMLogEnabled);
    type.Field("m_FSMStateLogEnabled", &DC_Log::m_FSMStateLogEnabled);
    type.Field("m_FSMDumpLogEnabled", &DC_Log::m_FSMDumpLogEnabled);
    type.Field("m_BatteryLogEnabled", &DC_Log::m_BatteryLogEnabled);
    type.Field("m_UninputLogEnabled", &DC_Log::m_UninputLogEnabled);
    type.Field("m_AdsLogEnabled", &DC_Log::m_AdsLogEnabled);
    type.Field("m_AnalyticsLogEnabled", &DC_Log::m_AnalyticsLogEnabled);
    type.Field("m_FirebaseLogEnabled", &DC_Log::m_FirebaseLogEnabled);
}

}  // namespace QBGame
