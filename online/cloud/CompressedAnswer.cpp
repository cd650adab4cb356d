#include "online/cloud/CompressedAnswer.h"

#include "engine/core/reflection/Json.h"
#include "online/cloud/CloudAnswers.h"

namespace Quorvel::PlayfabOnline {
namespace {

constexpr const char* c_Route = "[PlayfabWrapper].HandleCustomResultCompressed ";

CompressedAnswer Failure(Backend::PlayFabErrorCode code, std::string message, std::string logLine) {
    CompressedAnswer answer;
    answer.Code = code;
    answer.Message = std::move(message);
    answer.LogLine = std::move(logLine);
    return answer;
}

/// The bytes of `data`; false when a member is no number from 0 to 255.
bool ToBytes(const std::vector<int>& numbers, std::vector<std::uint8_t>& bytes) {
    bytes.reserve(numbers.size());
    for (const int number : numbers) {
        if (number < 0 || number > 255) {
            return false;
        }
        bytes.push_back(static_cast<std::uint8_t>(number));
    }
    return true;
}

}  // namespace

CompressedAnswer CompressedAnswer::Classify(const Backend::ExecuteFunctionResult* result,
                                            const std::string& requestText) {
    using Backend::PlayFabErrorCode;
    if (result == nullptr || result->FunctionResult.IsNull()) {
        const std::string message = result == nullptr ? "Received null result from Custom Func"
                                                      : "Received null result.FunctionResult from Custom Func";
        return Failure(PlayFabErrorCode::Unknown, message, c_Route + message + " " + requestText);
    }
    const Engine::Node& envelope = result->FunctionResult;
    const std::string envelopeText = Engine::Json::Write(envelope);
    try {
        if (!envelope.IsMap()) {
            const std::string message = "FunctionResult is not a valid JsonObject";
            return Failure(PlayFabErrorCode::DataIntegrityError, message, c_Route + message + " from " + requestText);
        }
        if (envelope.Find("APICall") != nullptr && envelope.Find("Value") != nullptr) {
            const auto root = Engine::Json::FromNode<GetCompressedResponseRoot>(envelope);
            CompressedAnswer answer;
            if (!root.Value || !root.Value->data || !ToBytes(*root.Value->data, answer.Data)) {
                const std::string message = "Failed to deserialize Root compressed response";
                return Failure(PlayFabErrorCode::DataIntegrityError, message,
                               c_Route + message + " from " + requestText);
            }
            answer.kind = Kind::Compressed;
            return answer;
        }
        if (envelope.Find("StatusCode") == nullptr || envelope.Find("QueueName") == nullptr) {
            const std::string message =
                "Invalid FunctionResult JsonObject, not a Queue? not a brotli-compressed object?";
            return Failure(PlayFabErrorCode::DataIntegrityError, message, c_Route + message + " from " + requestText);
        }
        CompressedAnswer answer;
        answer.kind = Kind::Queued;
        return answer;
    } catch (const std::exception& failure) {
        return Failure(PlayFabErrorCode::Unknown, failure.what(),
                       std::string(c_Route) + "thrown " + failure.what() + " from " + requestText +
                           ". \n response was " + envelopeText);
    }
}

}  // namespace Quorvel::PlayfabOnline
