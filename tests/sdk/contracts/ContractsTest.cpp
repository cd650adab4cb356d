#include <google/protobuf/descriptor.pb.h>

#include <cstdio>
#include <fstream>

#include "Authorization/AuthorizationContracts.pb.h"
#include "Context/TagContext.pb.h"
#include "Context/UserContext.pb.h"
#include "ErrorCode.pb.h"
#include "ErrorCodeDesc.pb.h"
#include "Localization/LocalizedString.pb.h"
#include "Options.pb.h"
#include "ProtoBuildMetadata.pb.h"
#include "Version.pb.h"
#include "sdk/contracts/BuildVersionPool.h"
#include "sdk/core/helpers/DescriptorExtensions.h"
#include "sdk/core/helpers/RequestsHelper.h"
#include "tests/support/base/BaseFixture.h"

namespace {

using namespace Zelmo::Api::Infrastructure;
using Kavrin::Global::Api::Errors::ErrorCode;
using Kavrin::Global::Api::Errors::ErrorCodeDesc;

std::string Hex(const std::string& bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        text += fmt::format("{:02X} ", byte);
    }
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 3) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

class Contracts : public Testing::BaseFixture {};

TEST_F(Contracts, WriteTheWireFormOfTheContracts) {
    ServiceVersion version;
    version.SetMajor(5);
    version.SetMinor(8);
    EXPECT_EQ(Hex(version.ToBytes()), "08 05 10 08");

    BanScope ban;
    ban.Scope().Add(UserBanScopeValues::CommonCase);
    ban.Scope().Add(UserBanScopeValues::Matchmaking);
    ban.SetDelayedBan(true);
    EXPECT_EQ(Hex(ban.ToBytes()), "0A 02 01 08 10 01");

    Context::UserContext user;
    user.mutable_data()->SetUserIdentity("u");
    user.SetSignature(std::string("\x01", 1));
    EXPECT_EQ(Hex(user.ToBytes()), "0A 03 0A 01 75 12 01 01");

    Kavrin::Api::Localization::LocalizedString text;
    text.SetLanguageCode("en");
    text.SetText("Hi");
    EXPECT_EQ(Hex(text.ToBytes()), "0A 02 65 6E 1A 02 48 69");

    Kavrin::Global::Api::Auth::FpProviderBinaryContext provider;
    provider.SetKid(-1);
    EXPECT_EQ(Hex(provider.ToBytes()), "10 FF FF FF FF FF FF FF FF FF 01");

    Kavrin::Global::Api::Auth::SignOutUserRequest empty;
    EXPECT_EQ(empty.CalculateSize(), 0u);
    empty.mutable_request_context();
    EXPECT_EQ(Hex(empty.ToBytes()), "0A 00");
    EXPECT_FALSE(empty.Equals(Kavrin::Global::Api::Auth::SignOutUserRequest()));
}

TEST_F(Contracts, KeepWhatTheyDoNotKnow) {
    // A scope outside the enumeration, scopes one per tag, and a field 3 that MethodAttribute lacks.
    const std::string input = FromHex("1A 01 78 22 06 08 01 08 04 08 10");
    const auto method = MethodAttribute::ParseFrom(input);
    ASSERT_EQ(method.BanScope()->Scope().size(), 3);
    EXPECT_EQ(method.BanScope()->scope(2), 16);
    EXPECT_EQ(Hex(method.ToBytes()), "22 05 0A 03 01 04 10 1A 01 78");

    const MethodAttribute copy = method.Clone();
    EXPECT_TRUE(copy.Equals(method));
    EXPECT_EQ(copy.GetHashCode(), method.GetHashCode());
    EXPECT_FALSE(copy.Equals(MethodAttribute::ParseFrom(FromHex("22 06 08 01 08 04 08 10"))));

    Kavrin::Global::Api::Auth::IncompatibleEndpointInfo incompatible;
    incompatible.ParseFromString(FromHex("10 66"));
    EXPECT_EQ(static_cast<int>(incompatible.ErrorCode()), 102);
    EXPECT_EQ(Hex(incompatible.ToBytes()), "10 66");
}

TEST_F(Contracts, RefuseAbsentTextsAndCutInput) {
    Kavrin::Global::Api::Auth::SignInZelmoRequest request;
    request.SetLogin("ann");
    try {
        request.SetLogin(std::nullopt);
        FAIL() << "an absent text was taken";
    } catch (const Kavrin::Contracts::ArgumentNullError& error) {
        EXPECT_EQ(error.Parameter(), "value");
    }
    EXPECT_EQ(request.Login(), "ann");
    EXPECT_THROW(ServiceVersion::ParseFrom(FromHex("1A 05 61")), Kavrin::Contracts::ParseError);
}

TEST_F(Contracts, NameEnumerationValuesShortly) {
    using Kavrin::Global::Api::Errors::EnumText;
    EXPECT_EQ(EnumText(static_cast<ErrorCode>(16)), "Unauthenticated");
    EXPECT_EQ(EnumText(static_cast<ErrorCode>(123)), "SdkInvalidState");
    EXPECT_EQ(EnumText(static_cast<ErrorCode>(60)), "InvalidZelmoUserId");
    EXPECT_EQ(EnumText(static_cast<ErrorCode>(99)), "99");
    EXPECT_EQ(EnumText(static_cast<ErrorCode>(1604)), "LeaderboardResultsCountExceeds256");
    EXPECT_EQ(Zelmo::Api::Infrastructure::EnumText(UserBanScopeValues::ChatMute), "ChatMute");
    EXPECT_EQ(Kavrin::Global::Api::Auth::EnumText(Kavrin::Global::Api::Auth::ProviderValues::MsStore), "MsStore");
}

TEST_F(Contracts, DescribeEveryErrorCodeThroughTheDescriptors) {
    const auto* codes = Kavrin::Global::Api::Errors::ErrorCode_descriptor();
    EXPECT_EQ(codes->value_count(), 443);
    EXPECT_EQ(codes->FindValueByNumber(23128), nullptr);
    EXPECT_EQ(codes->FindValueByNumber(23158)->name(), "AGREEMENT_DOES_NOT_EXIST");
    EXPECT_EQ(codes->FindValueByNumber(480)->name(), "PII_SHARD_NOT_FOUND");

    const auto desc = [&](int number) {
        return codes->FindValueByNumber(number)->options().GetExtension(Kavrin::Global::Api::Errors::desc);
    };
    const ErrorCodeDesc cancelled = desc(1);
    EXPECT_EQ(cancelled.ErrorText(), "");
    EXPECT_EQ(cancelled.ErrorClientSet(), Kavrin::Global::Api::Errors::ErrorClientSetValues::Default);
    const ErrorCodeDesc maintenance = desc(200);
    EXPECT_EQ(maintenance.ErrorText(), "Online services are under maintenance.");
    EXPECT_EQ(maintenance.ErrorSeverity(), Kavrin::Global::Api::Errors::ErrorSeverityValues::Expected);
    EXPECT_EQ(maintenance.ErrorCategory(), Kavrin::Global::Api::Errors::ErrorCategoryValues::Terminal);
    EXPECT_EQ(maintenance.UeErrorRemapValue(), 100);
    EXPECT_EQ(desc(137).ErrorClientSet(), Kavrin::Global::Api::Errors::ErrorClientSetValues::Authorization);
    EXPECT_EQ(desc(137).UeErrorRemapValue(), 3);

    const auto* provider = Kavrin::Global::Api::Auth::Provider_descriptor()->FindValueByName("PROVIDER_MS_STORE");
    EXPECT_EQ(provider->options().GetExtension(Kavrin::Global::Api::Auth::text_desc).Value(), "msstore");
}

TEST_F(Contracts, ReadBothBuildOptionsInOneProcess) {
    const auto global = Kavrin::Contracts::GlobalBuildInformationOption();
    ASSERT_TRUE(global);
    EXPECT_EQ(global->Version, "");
    const auto own = Kavrin::Contracts::BuildVersionPool::BuildInformationOption();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Hash, "");
    EXPECT_NE(Kavrin::Contracts::BuildVersionPool::Pool().FindMessageTypeByName("Kavrin.Api.Build"), nullptr);

    using Kavrin::DescriptorExtensions::Extract;
    EXPECT_EQ(Extract(nullptr, Kavrin::Global::Api::build).CalculateSize(), 0u);
    EXPECT_EQ(Extract(Kavrin::Global::Api::Build::descriptor(), Kavrin::Global::Api::build).CalculateSize(), 0u);
    EXPECT_EQ(Extract(Kavrin::Global::Api::BuildInformation::descriptor(), Kavrin::Global::Api::build).Version(), "");

    const auto& file = Kavrin::Metadata::Milestone::descriptor()->file()->options();
    EXPECT_EQ(file.GetExtension(Kavrin::Metadata::milestone).Release(), "ms23.3");
    EXPECT_EQ(file.GetExtension(Kavrin::Metadata::build).Counter(), 94);
}

TEST_F(Contracts, DecodeWithTheStockCompiler) {
    Kavrin::Global::Api::Auth::SignInZelmoRequest request;
    request.SetLogin("ann");
    request.mutable_data()->mutable_title()->SetTitleId("zr");
    const std::string framed = Kavrin::RequestsHelper::FrameMessage(request.ToBytes());
    const auto input = TempFolder() / "request.bin";
    std::ofstream(input, std::ios::binary) << Kavrin::RequestsHelper::UnframeMessage(framed);
    const std::string command = fmt::format(
        "protoc -I {} --decode=Kavrin.Global.Api.Auth.SignInZelmoRequest Authorization/AuthorizationContracts.proto < "
        "{}",
        CONTRACTS_FOLDER, input.string());
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string decoded;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        decoded += buffer;
    }
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_NE(decoded.find("login: \"ann\""), std::string::npos) << decoded;
    EXPECT_NE(decoded.find("title_id: \"zr\""), std::string::npos) << decoded;
}

}  // namespace
