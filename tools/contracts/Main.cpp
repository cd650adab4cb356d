/*
 * Runs ContractGenerator as a protoc plugin, which talks over standard input and output.
 */
#include <google/protobuf/compiler/plugin.h>

#include "tools/contracts/ContractGenerator.h"

int main(int argc, char** argv) {
    const Contracts::ContractGenerator generator;
    return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}
