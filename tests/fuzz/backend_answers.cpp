// The online services' answers, read as the backend client reads their `data`: the first byte picks the result,
// the rest is its JSON. A result may refuse its data only with DataError, which the client reports as unreadable;
// a cloud function's answer envelope is then classified, which reports what it cannot use as a failure and
// refuses nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/reflection/Json.h"
#include "online/backend/CloudScriptModels.h"
#include "online/backend/DataModels.h"
#include "online/backend/LeaderboardModels.h"
#include "online/backend/LoginModels.h"
#include "online/cloud/CompressedAnswer.h"

namespace {

using namespace Quorvel::Backend;

template <class Result>
void Read(const Engine::Node& data) {
    std::optional<Result> result;
    try {
        result = Engine::Json::FromNode<Result>(data);
    } catch (const Engine::DataError&) {
        return;
    }
    if constexpr (std::is_same_v<Result, ExecuteFunctionResult>) {
        Quorvel::PlayfabOnline::CompressedAnswer::Classify(&*result, "fuzz");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    Engine::Node answer;
    try {
        answer = Engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    } catch (const Engine::DataError&) {
        return 0;
    }
    switch (data[0] % 6) {
        case 0:
            Read<LoginResult>(answer);
            break;
        case 1:
            Read<GetUserDataResult>(answer);
            break;
        case 2:
            Read<ExecuteFunctionResult>(answer);
            break;
        case 3:
            Read<GetLeaderboardResult>(answer);
            break;
        case 4:
            Read<GetLeaderboardAroundPlayerResult>(answer);
            break;
        default:
            Read<GetPlayerStatisticsResult>(answer);
            break;
    }
    return 0;
}
