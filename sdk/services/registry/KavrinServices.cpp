#include "sdk/services/registry/KavrinServices.h"

#include "engine/core/log/Log.h"
#include "sdk/core/client/ServiceHelper.h"
#include "sdk/services/account/AccountApi.h"
#include "sdk/services/banner/BannerApi.h"
#include "sdk/services/containertransfer/ContainerTransferApi.h"
#include "sdk/services/crosssave/CrossSaveApi.h"
#include "sdk/services/facts/FactsApi.h"
#include "sdk/services/mods/ModApi.h"
#include "sdk/services/telemetry/TelemetryApi.h"

namespace Kavrin {

void KavrinServices::Register() {
    ServiceHelper::RegisterService<AccountApi>();
    ServiceHelper::RegisterService<BannerApi>();
    ServiceHelper::RegisterService<ContainerTransferApi>();
    ServiceHelper::RegisterService<CrossSaveApi>();
    ServiceHelper::RegisterService<FactsApi>();
    ServiceHelper::RegisterService<ModApi>();
    ServiceHelper::RegisterService<TelemetryApi>();
    Engine::Log::Info(std::string("KAVRIN SDK: Registered KAVRIN services with version: ") + Version);
}

}  // namespace Kavrin
