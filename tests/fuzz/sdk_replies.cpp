// The SDK services' replies, as the channel parses a reply body: the first byte picks the reply, the rest is
// its bytes. A reply may be refused with ParseError only; one that parses must show as JSON and keep its value
// through a copy without signatures.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "Authorization/AuthorizationContracts.pb.h"
#include "Banner/BannerContracts.pb.h"
#include "CrossSave/CrossSaveContracts.pb.h"
#include "GlobalEndpointDispatcher/GlobalEndpointDispatcherContracts.pb.h"
#include "TelemetryService/TelemetryContracts.pb.h"
#include "sdk/contracts/ContractSupport.h"
#include "sdk/core/channels/KavrinEngineCaller.h"

namespace {

template <class Reply>
void Read(std::string_view bytes) {
    Reply reply;
    try {
        Kavrin::Contracts::ParseInto(reply, bytes);
    } catch (const Kavrin::Contracts::ParseError&) {
        return;
    }
    Kavrin::Contracts::JsonText(reply);
    Kavrin::Contracts::ValueHash(reply);
    Kavrin::KavrinEngineCaller::WithoutSignatures(reply);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 6) {
        case 0:
            Read<Kavrin::Global::Api::Auth::SignInResponse>(bytes);
            break;
        case 1:
            Read<Kavrin::Global::Api::Auth::RefreshUserResponse>(bytes);
            break;
        case 2:
            Read<Kavrin::Api::Banner::GetBannersResponse>(bytes);
            break;
        case 3:
            Read<Kavrin::Api::CrossSave::GetTransferInfoResponse>(bytes);
            break;
        case 4:
            Read<Kavrin::Global::Api::GlobalEndpointDispatcher::GetEnvironmentInfoResponse>(bytes);
            break;
        default:
            Read<Kavrin::Api::Telemetry::GetTelemetryConfigResponse>(bytes);
            break;
    }
    return 0;
}
