#pragma once

#include <google/protobuf/compiler/code_generator.h>

namespace Contracts {

/// Adds to the classes that protoc's C++ generator made, at their insertion points: field-number constants, properties
/// named after the fields, value equality, a hash, the JSON text form, parsing that throws, and for every enumeration
/// its values under their short names with a text form. Run in the same protoc call, after --cpp_out.
class ContractGenerator : public google::protobuf::compiler::CodeGenerator {
public:
    bool Generate(const google::protobuf::FileDescriptor* file, const std::string& parameter,
                  google::protobuf::compiler::GeneratorContext* context, std::string* error) const override;

    uint64_t GetSupportedFeatures() const override { return FEATURE_PROTO3_OPTIONAL; }
};

}  // namespace Contracts
