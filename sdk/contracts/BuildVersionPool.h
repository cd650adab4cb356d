#pragma once

#include <google/protobuf/descriptor.h>

#include <optional>
#include <string>

namespace Kavrin::Contracts {

/// The build record of the `build` message option: version and hash texts.
struct BuildRecord {
    std::string Version;
    std::string Hash;
};

/// The descriptors of BuildVersion.proto (package Kavrin.Api). Its `build` option has the same number on the same
/// options message as the one of Version.proto, and two such extensions cannot share the program's own pool, so this
/// file lives in a pool of its own, read from its embedded descriptor set on first use. Thread-safe.
class BuildVersionPool {
public:
    static const google::protobuf::DescriptorPool& Pool();
    /// The `build` option of Kavrin.Api.BuildInformation; absent when the message carries none.
    static std::optional<BuildRecord> BuildInformationOption();
};

/// The `build` option of Kavrin.Global.Api.BuildInformation, read from the program's own pool.
std::optional<BuildRecord> GlobalBuildInformationOption();

}  // namespace Kavrin::Contracts
