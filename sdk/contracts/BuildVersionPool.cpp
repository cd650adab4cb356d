#include "sdk/contracts/BuildVersionPool.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/coded_stream.h>

#include <memory>
#include <stdexcept>

#include "Version.pb.h"

extern const unsigned char c_BuildVersionDescriptorSet[];
extern const std::size_t c_BuildVersionDescriptorSetSize;

namespace Kavrin::Contracts {
namespace {

struct OwnPool {
    OwnPool() {
        google::protobuf::FileDescriptorSet files;
        if (!files.ParseFromArray(c_BuildVersionDescriptorSet, static_cast<int>(c_BuildVersionDescriptorSetSize))) {
            throw std::runtime_error("The embedded descriptors of BuildVersion.proto are damaged");
        }
        for (const auto& file : files.file()) {
            if (pool.BuildFile(file) == nullptr) {
                throw std::runtime_error("Cannot build the descriptor of " + file.name());
            }
        }
    }

    google::protobuf::DescriptorPool pool;
    google::protobuf::DynamicMessageFactory factory{&pool};
};

OwnPool& Own() {
    static OwnPool s_Pool;
    return s_Pool;
}

}  // namespace

const google::protobuf::DescriptorPool& BuildVersionPool::Pool() {
    return Own().pool;
}

std::optional<BuildRecord> BuildVersionPool::BuildInformationOption() {
    OwnPool& own = Own();
    const auto* message = own.pool.FindMessageTypeByName("Kavrin.Api.BuildInformation");
    const auto* optionsType = own.pool.FindMessageTypeByName("google.protobuf.MessageOptions");
    const auto* extension = own.pool.FindExtensionByName("Kavrin.Api.build");
    if (message == nullptr || optionsType == nullptr || extension == nullptr) {
        return std::nullopt;
    }
    // The options were read into the stock options class, where this pool's extension is an unknown field; read
    // them again with the pool's own types.
    const std::string bytes = message->options().SerializeAsString();
    std::unique_ptr<google::protobuf::Message> options(own.factory.GetPrototype(optionsType)->New());
    google::protobuf::io::CodedInputStream input(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                 static_cast<int>(bytes.size()));
    input.SetExtensionRegistry(&own.pool, &own.factory);
    if (!options->MergeFromCodedStream(&input)) {
        return std::nullopt;
    }
    const auto* reflection = options->GetReflection();
    if (!reflection->HasField(*options, extension)) {
        return std::nullopt;
    }
    const auto& build = reflection->GetMessage(*options, extension, &own.factory);
    const auto* fields = build.GetDescriptor();
    return BuildRecord{build.GetReflection()->GetString(build, fields->FindFieldByName("version")),
                       build.GetReflection()->GetString(build, fields->FindFieldByName("hash"))};
}

std::optional<BuildRecord> GlobalBuildInformationOption() {
    const auto& options = Kavrin::Global::Api::BuildInformation::descriptor()->options();
    if (!options.HasExtension(Kavrin::Global::Api::build)) {
        return std::nullopt;
    }
    const auto& build = options.GetExtension(Kavrin::Global::Api::build);
    return BuildRecord{build.version(), build.hash()};
}

}  // namespace Kavrin::Contracts
