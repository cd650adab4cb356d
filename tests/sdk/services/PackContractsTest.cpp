/*
 * Checks the telemetry and facts messages against their wire bytes, along with the enum
 * descriptions and the names under which the two services are called. No server takes part: a
 * recording caller stands behind both clients and notes the service, the method and the serialised
 * request.
 */
#include "sdk/services/facts/FactsApi.h"
#include "sdk/services/telemetry/TelemetryApi.h"
#include "tests/support/sdk/SdkFixture.h"

namespace {

using namespace Kavrin::Api;

/// Notes each call and answers with an empty reply.
class RecordingCaller : public Kavrin::ICaller {
public:
    Kavrin::Task<std::shared_ptr<google::protobuf::Message>> Execute(
        const Kavrin::GenDescriptor& descriptor, const std::string& method, const google::protobuf::Message& request,
        const google::protobuf::Message& replyType) override {
        // The request bytes follow a space, so an empty request leaves an entry that ends in that
        // space, as the expected names below do.
        calls.push_back(descriptor.FullName() + "/" + method + " " + request.SerializeAsString());
        return Kavrin::Task<std::shared_ptr<google::protobuf::Message>>::FromResult(
            std::shared_ptr<google::protobuf::Message>(replyType.New()));
    }
    std::vector<std::string> calls;
};

class PackContracts : public Testing::SdkFixture {};

TEST_F(PackContracts, WriteTelemetryPacks) {
    Telemetry::SendTelemetryPackRequest request;
    request.SetEventGeneration(2);
    EXPECT_EQ(request.ToBytes(), std::string("\x28\x02"));
    Telemetry::TelemetryPackHeader header;
    // Merely touching the sub-message marks it as present, so it is written although empty: a tag
    // followed by a length of 0.
    header.mutable_options();
    header.SetFormat(Telemetry::TelemetryPackFormatValues::JsonBased);
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end.
    EXPECT_EQ(header.ToBytes(), std::string("\x38\x01\x4A\x00", 4));
    // This field is not one the header knows; parsing must keep it and writing must return the
    // same two bytes.
    const auto withUnknown = Telemetry::TelemetryPackHeader::ParseFrom(std::string("\x30\x05", 2));
    EXPECT_EQ(withUnknown.ToBytes(), std::string("\x30\x05", 2));
    EXPECT_THROW(Telemetry::TelemetryEventBaseEntry().SetEventType(std::nullopt), Kavrin::Contracts::ArgumentNullError);
}

TEST_F(PackContracts, WriteFactsPacksAndDescribeTheirValues) {
    Facts::FactsPackOptions options;
    options.SetIsCompressed(true);
    EXPECT_EQ(options.ToBytes(), std::string("\x18\x01"));
    const auto* platform = Facts::ContextValue_descriptor()->FindValueByNumber(5);
    // The display text is a custom option attached to the enum value in the schema, so it is read
    // through the descriptor.
    EXPECT_EQ(platform->options().GetExtension(Facts::desc).Value(), "PLATFORM");
    EXPECT_EQ(Facts::EnumText(Facts::ContextValueValues::ImmediateContextWarningApp), "ImmediateContextWarningApp");
    // A number that the enum does not define gives null, not an error.
    EXPECT_EQ(Facts::ContextValue_descriptor()->FindValueByNumber(21), nullptr);
}

TEST_F(PackContracts, CallTheirServicesByName) {
    const auto caller = std::make_shared<RecordingCaller>();
    Await(Kavrin::TelemetryApi::Client(caller).SendTelemetryPackAsync({}));
    Await(Kavrin::FactsApi::Client(caller).WriteBinaryPackToolAsync({}));
    EXPECT_EQ(caller->calls, (std::vector<std::string>{"Kavrin.Api.Telemetry.TelemetryApi/SendTelemetryPack ",
                                                       "Kavrin.Api.Facts.FactsApi/WriteBinaryPackTool "}));
    EXPECT_EQ(Kavrin::TelemetryApi::Version()->Minor(), 3);
    EXPECT_EQ(Kavrin::FactsApi::Version()->Major(), 5);
}

}  // namespace
