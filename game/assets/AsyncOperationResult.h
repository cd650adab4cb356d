#pragma once

#include <functional>
#include <string>

#include "engine/content/AssetReference.h"

namespace Quorvel {

/// The status of a finished asset operation and what it gave.
template <class T>
struct AsyncOperationResult {
    AsyncOperationResult() = default;
    AsyncOperationResult(Engine::AssetStatus status, T value) : Status(status), Value(std::move(value)) {}

    Engine::AssetStatus Status = Engine::AssetStatus::None;
    T Value{};
};

/// Where a loading routine leaves its result for the one that waited on it.
template <class T>
class AsyncResultReference {
public:
    AsyncOperationResult<T> Result;
};

template <class T>
using AsyncOperationEvent = std::function<void(AsyncOperationResult<T>)>;

/// "Succeeded", "Failed" or "None", as messages show a status.
std::string StatusName(Engine::AssetStatus status);

}  // namespace Quorvel
