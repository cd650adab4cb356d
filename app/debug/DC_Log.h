/*
 * Holds one bool for each log type and hands it out through a static getter. Each getter goes
 * through Inst() and reads the member at the time of the call, so no caller needs an object of its
 * own. There are no setters: the values come from the defaults below or from the fields that
 * Describe lists.
 */
#pragma once

#include "framework/managers/DebugComponent.h"

namespace QBGame {

/// Which log types are written. Read through its static properties; a missing one is added to "CoreSystems" with
/// these defaults and a warning. Main thread only.
class DC_Log : public ZADidaz::DebugComponent<DC_Log> {
public:
    // Names the private members for the type description; as a static member of the class it may
    // take their addresses.
    static void Describe(Engine::TypeBuilder<DC_Log>& type);

    // The getters below work alike: each returns its own member as it stands. None combines two
    // switches, so turning errors off leaves warnings as they were.
    static bool ErrorLogEnabled() { return Inst()->m_ErrorLogEnabled; }
    static bool WarningLogEnabled() { return Inst()->m_WarningLogEnabled; }
    static bool DebugLogEnabled() { return Inst()->m_DebugLogEnabled; }
    static bool ObjectLogEnabled() { return Inst()->m_ObjectLogEnabled; }
    static bool InfoLogEnabled() { return Inst()->m_InfoLogEnabled; }
    static bool DeviceLogEnabled() { return Inst()->m_DeviceLogEnabled; }
    static bool ClientLogEnabled() { return Inst()->m_ClientLogEnabled; }
    static bool NetLogEnabled() { return Inst()->m_NetLogEnabled; }
    static bool NotifierLogEnabled() { return Inst()->m_NotifierLogEnabled; }
    static bool RequestLogEnabled() { return Inst()->m_RequestLogEnabled; }
    static bool ContextLogEnabled() { return Inst()->m_ContextLogEnabled; }
    static bool MusicLogEnabled() { return Inst()->m_MusicLogEnabled; }
    static bool DownloadLogEnabled() { return Inst()->m_DownloadLogEnabled; }
    static bool SoundPlayerLogEnabled() { return Inst()->m_SoundPlayerLogEnabled; }
    static bool BackButtonLogEnabled() { return Inst()->m_BackButtonLogEnabled; }
    static bool FSMLogEnabled() { return Inst()->m_FSMLogEnabled; }
    static bool FSMStateLogEnabled() { return Inst()->m_FSMStateLogEnabled; }
    static bool FSMDumpLogEnabled() { return Inst()->m_FSMDumpLogEnabled; }
    static bool BatteryLogEnabled() { return Inst()->m_BatteryLogEnabled; }
    static bool UninputLogEnabled() { return Inst()->m_UninputLogEnabled; }
    static bool AdsLogEnabled() { return Inst()->m_AdsLogEnabled; }
    static bool AnalyticsLogEnabled() { return Inst()->m_AnalyticsLogEnabled; }
    static bool FirebaseLogEnabled() { return Inst()->m_FirebaseLogEnabled; }

private:
    // The defaults hold for a component whose fields nothing else has set. Four switches start on:
    // errors, warnings, the FSM dump and Firebase; the others start off.
    bool m_ErrorLogEnabled = true;
    bool m_WarningLogEnabled = true;
    bool m_DebugLogEnabled = false;
    bool m_ObjectLogEnabled = false;
    bool m_InfoLogEnabled = false;
    bool m_DeviceLogEnabled = false;
    bool m_ClientLogEnabled = false;
    bool m_NetLogEnabled = false;
    bool m_NotifierLogEnabled = false;
    bool m_RequestLogEnabled = false;
    bool m_ContextLogEnabled = false;
    bool m_MusicLogEnabled = false;
    bool m_DownloadLogEnabled = false;
    bool m_SoundPlayerLogEnabled = false;
    bool m_BackButtonLogEnabled = false;
    bool m_FSMLogEnabled = false;
    bool m_FSMStateLogEnabled = false;
    // Starts on although the two other FSM switches start off; the three are independent here, and
    // this one does not need m_FSMLogEnabled.
    bool m_FSMDumpLogEnabled = true;
    bool m_BatteryLogEnabled = false;
    bool m_UninputLogEnabled = false;
    bool m_AdsLogEnabled = false;
    bool m_AnalyticsLogEnabled = false;
    bool m_FirebaseLogEnabled = true;
};

}  // namespace QBGame
