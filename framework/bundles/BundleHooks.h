#pragma once

#include <functional>
#include <string>

#include "engine/core/object/ProcessState.h"
#include "engine/core/text/Bytes.h"
#include "framework/object/ReferenceKey.h"

namespace ZADidaz {

/// What the package loaders ask of the app above them. Either may stay empty.
struct BundleHooks {
    static BundleHooks& Get() { return Engine::ProcessState<BundleHooks>(); }

    /// Told of the start of a load with false, and of its end with true.
    std::function<void(const ReferenceKey& reference, bool removeReference)> MarkTime;
    /// Reads a bundle in the Memory mode, in place of the file system.
    std::function<bool(const std::string& path, Engine::Bytes& bytes)> LoadFile;
};

}  // namespace ZADidaz
