/*
 * Registers the fields of the user-data and statistics models with the engine's type builder, one
 * text name for each described member. The requests and results here refer to shared record types,
 * UserDataRecord and StatisticValue, whose layout is registered once and then serves wherever they
 * are nested. The session context that some requests carry is left out of the description.
 */
#include "online/backend/DataModels.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::Backend {

void UserDataRecord::Describe(Engine::TypeBuilder<UserDataRecord>& type) {
    type.Field("LastUpdated", &UserDataRecord::LastUpdated);
    type.Field("Permission", &UserDataRecord::Permission);
    type.Field("Value", &UserDataRecord::Value);
}

// The three members below are optional, so a request can leave them all absent.
// AuthenticationContext is not registered.
void GetUserDataRequest::Describe(Engine::TypeBuilder<GetUserDataRequest>& type) {
    type.Field("IfChangedFromDataVersion", &GetUserDataRequest::IfChangedFromDataVersion);
    type.Field("Keys", &GetUserDataRequest::Keys);
    type.Field("PlayFabId", &GetUserDataRequest::PlayFabId);
}

void GetUserDataResult::Describe(Engine::TypeBuilder<GetUserDataResult>& type) {
    type.Field("Data", &GetUserDataResult::Data);
    type.Field("DataVersion", &GetUserDataResult::DataVersion);
}

// Data and KeysToRemove are separate fields, so one request can describe both the values to write
// and the keys to drop.
void UpdateUserDataRequest::Describe(Engine::TypeBuilder<UpdateUserDataRequest>& type) {
    type.Field("Data", &UpdateUserDataRequest::Data);
    type.Field("KeysToRemove", &UpdateUserDataRequest::KeysToRemove);
    type.Field("Permission", &UpdateUserDataRequest::Permission);
}

void UpdateUserDataResult::Describe(Engine::TypeBuilder<UpdateUserDataResult>& type) {
    type.Field("DataVersion", &UpdateUserDataResult::DataVersion);
}

void StatisticValue::Describe(Engine::TypeBuilder<StatisticValue>& type) {
    type.Field("StatisticName", &StatisticValue::StatisticName);
    type.Field("Value", &StatisticValue::Value);
    type.Field("Version", &StatisticValue::Version);
}

// Same three names as StatisticValue, but Version is optional here, so an update can be made
// without naming one.
void StatisticUpdate::Describe(Engine::TypeBuilder<StatisticUpdate>& type) {
    type.Field("StatisticName", &StatisticUpdate::StatisticName);
    type.Field("Value", &StatisticUpdate::Value);
    type.Field("Version", &StatisticUpdate::Version);
}

void GetPlayerStatisticsRequest::Describe(Engine::TypeBuilder<GetPlayerStatisticsRequest>& type) {
    type.Field("StatisticNames", &GetPlayerStatisticsRequest::StatisticNames);
}

void GetPlayerStatisticsResult::Describe(Engine::TypeBuilder<GetPlayerStatisticsResult>& type) {
    type.Field("Statistics", &GetPlayerStatisticsResult::Statistics);
}

}  // namespace Quorvel::Backend
