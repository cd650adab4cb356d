#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/log/Log.h"
#include "engine/core/reflection/Json.h"
#include "online/backend/ClientApi.h"
#include "online/backend/PlayFabError.h"
#include "online/cloud/BrotliDecodeOperation.h"
#include "online/cloud/CompressedAnswer.h"
#include "online/downloads/AnswerCaps.h"

/// How the call layer runs a cloud function and reads its compressed answer. For PlayfabWrapper's files only.
namespace Quorvel::PlayfabOnline::CloudRouting {

using ErrorHandler = std::function<void(const Backend::PlayFabError&)>;

/// A failure made here: the function name as endpoint, the whole request as custom data. The handler runs first.
void Fail(const Backend::ExecuteFunctionRequest& request, const std::string& requestText,
          Backend::PlayFabErrorCode code, const std::string& message, const std::string& logLine,
          const ErrorHandler& onError);

/// The answer's text as `T`: null for "null". A value of the wrong kind is read again member by member, keeping the
/// members that read. Throws `DataError` for a text that is no JSON, or makes more values than a backend answer may.
template <class T>
std::shared_ptr<T> ReadAnswer(const std::string& text) {
    const Engine::Node answer = Engine::Json::Parse(text, AnswerCaps::c_BackendValues);
    if (answer.IsNull()) {
        return nullptr;
    }
    try {
        return std::make_shared<T>(Engine::Json::FromNode<T>(answer));
    } catch (const Engine::DataError&) {
        if (!answer.IsMap()) {
            return nullptr;
        }
    }
    auto lenient = std::make_shared<T>();
    for (const auto& [key, value] : answer.Members()) {
        try {
            Engine::ReadContext().Read(*lenient, Engine::Node::Map({{key, value}}));
        } catch (const Engine::DataError&) {
            // A member of the wrong kind keeps its default.
        }
    }
    return lenient;
}

/// Steps 3 and 4 of a compressed answer: decode off the main thread, then read and hand on, on the main thread.
template <class T>
void Decompress(const Backend::ExecuteFunctionRequest& request, const std::string& requestText,
                std::vector<std::uint8_t> data, std::function<void(std::shared_ptr<T>)> onResult,
                ErrorHandler onError) {
    const std::shared_ptr<BrotliDecodeOperation> started = BrotliDecodeOperation::Start(std::move(data));
    // The decoding thread keeps the operation until it completes; a strong capture here would make the operation
    // keep itself for ever when its completion is dropped unrun.
    const std::weak_ptr<BrotliDecodeOperation> weak = started;
    started->OnCompleted(nullptr, [weak, request, requestText, onResult, onError] {
        const std::shared_ptr<BrotliDecodeOperation> decoding = weak.lock();
        if (!decoding) {
            return;
        }
        constexpr const char* route = "[PlayfabWrapper].HandleCustomResultDecompressAsync ";
        if (!decoding->Succeeded()) {
            Fail(request, requestText, Backend::PlayFabErrorCode::Unknown, decoding->Error(),
                 std::string(route) + "thrown " + decoding->Error() + " " + requestText, onError);
            return;
        }
        const std::string text(decoding->Bytes().begin(), decoding->Bytes().end());
        try {
            std::shared_ptr<T> answer = ReadAnswer<T>(text);
            if (answer == nullptr) {
                const std::string message = "Failed to deserialize response";
                Fail(request, requestText, Backend::PlayFabErrorCode::Unknown, message,
                     std::string(route) + message + " " + requestText, onError);
                return;
            }
            if (onResult) {
                onResult(std::move(answer));
            }
        } catch (const std::exception& failure) {
            Fail(request, requestText, Backend::PlayFabErrorCode::Unknown, failure.what(),
                 std::string(route) + "thrown " + failure.what() + " " + requestText, onError);
        }
    });
}

/// Step 2: sorts the envelope out.
template <class T>
void HandleCustomResultCompressed(const Backend::ExecuteFunctionRequest& request, const std::string& requestText,
                                  const Backend::ExecuteFunctionResult* result,
                                  const std::function<void(std::shared_ptr<T>)>& onResult,
                                  const ErrorHandler& onError) {
    CompressedAnswer answer = CompressedAnswer::Classify(result, requestText);
    switch (answer.kind) {
        case CompressedAnswer::Kind::Failed:
            Fail(request, requestText, answer.Code, answer.Message, answer.LogLine, onError);
            return;
        case CompressedAnswer::Kind::Compressed:
            Decompress<T>(request, requestText, std::move(answer.Data), onResult, onError);
            return;
        case CompressedAnswer::Kind::Queued:
            try {
                if (onResult) {
                    onResult(nullptr);
                }
            } catch (const std::exception& failure) {
                Fail(request, requestText, Backend::PlayFabErrorCode::Unknown, failure.what(),
                     std::string("[PlayfabWrapper].HandleCustomResultCompressed thrown ") + failure.what() + " from " +
                         requestText + ". \n response was " + Engine::Json::Write(result->FunctionResult),
                     onError);
            }
            return;
    }
}

/// The SDK's error: the handler first, then the line.
void HandleCustomError(const std::string& requestText, const Backend::PlayFabError& error, const ErrorHandler& onError);

/// The request as log lines and error records show it.
std::string RequestTextOf(const Backend::ExecuteFunctionRequest& request);

/// Runs the cloud function of `request` and routes its answer as `T`.
template <class T>
void Run(const Backend::ExecuteFunctionRequest& request, std::function<void(std::shared_ptr<T>)> onResult,
         ErrorHandler onError) {
    const std::string requestText = RequestTextOf(request);
    Backend::ClientApi::ExecuteFunction(
        request,
        [request, requestText, onResult, onError](std::shared_ptr<Backend::ExecuteFunctionResult> result) {
            HandleCustomResultCompressed<T>(request, requestText, result.get(), onResult, onError);
        },
        [requestText, onError](const Backend::PlayFabError& error) { HandleCustomError(requestText, error, onError); });
}

}  // namespace Quorvel::PlayfabOnline::CloudRouting
