/*
 * Checks the mod messages and the generated service client without any server. The first test
 * compares encoded bytes with the protobuf wire format; the second gives the client a scripted
 * caller, which records the service and method names and returns a canned reply or error.
 */
#include "sdk/services/mods/ModApi.h"
#include "tests/support/sdk/SdkFixture.h"

namespace {

using namespace Kavrin::Api::Mod;

/// Notes the calls and answers each with the reply that it is given, or fails it.
class ScriptedCaller : public Kavrin::ICaller {
public:
    Kavrin::Task<std::shared_ptr<google::protobuf::Message>> Execute(
        const Kavrin::GenDescriptor& descriptor, const std::string& method, const google::protobuf::Message&,
        const google::protobuf::Message& replyType) override {
        calls.push_back(descriptor.FullName() + "/" + method);
        // A set failure wins over the answer, and the call has been recorded by then either way.
        if (failure) {
            return Kavrin::Task<std::shared_ptr<google::protobuf::Message>>::FromError(failure);
        }
        // New() gives a fresh message of the expected reply type that the caller owns, so the
        // pointer takes it over at once.
        std::shared_ptr<google::protobuf::Message> reply(replyType.New());
        reply->ParseFromString(answer);
        return Kavrin::Task<std::shared_ptr<google::protobuf::Message>>::FromResult(reply);
    }

    std::vector<std::string> calls;
    std::string answer;
    std::exception_ptr failure;
};

class ModContracts : public Testing::SdkFixture {};

TEST_F(ModContracts, EncodeModRecords) {
    ModCounterFields counters;
    // A negative 32-bit value is sign-extended to 64 bits before encoding, so -1 takes ten bytes
    // after its one-byte tag, eleven in all.
    counters.SetLikes(-1);
    EXPECT_EQ(counters.ToBytes(), std::string("\x08\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01", 11));
    EXPECT_EQ(ModCounterFields::ParseFrom(counters.ToBytes()).Likes(), -1);

    GetModsSearchFilter filter;
    filter.ModStatuses().Add(ModStatusValues::Public);
    filter.ModStatuses().Add(ModStatusValues::UnderDeletion);
    // The two enum values are packed: one tag, a length of 2, then one byte for each value.
    EXPECT_EQ(filter.ToBytes(), std::string("\x2A\x02\x02\x05", 4));

    GetModsRequest request;
    request.SetModId("m1");
    request.mutable_search_filter();
    EXPECT_TRUE(request.ModId().empty());  // one filter at a time
    EXPECT_NE(request.SearchFilter(), nullptr);
    EXPECT_EQ(EnumText(ModSortTypeValues::LikesThenDownloads), "LikesThenDownloads");
}

TEST_F(ModContracts, CallTheServiceByItsNames) {
    const auto caller = std::make_shared<ScriptedCaller>();
    AddModResponse added;
    added.SetModId("m-7");
    caller->answer = added.ToBytes();
    Kavrin::ModApi::Client client(caller);
    EXPECT_EQ(Await(client.AddModAsync({})).ModId(), "m-7");
    caller->failure = std::make_exception_ptr(Kavrin::KavrinSdkException(23702, "Mod does not exist"));
    EXPECT_EQ(CodeOf(AwaitError(client.GetModVersionUploadStatusAsync({}))), 23702);
    // The failure has to be cleared first, or the caller would go on returning it. An empty answer
    // then parses as a message with no fields set, hence the size of 0.
    caller->failure = nullptr;
    caller->answer.clear();
    EXPECT_EQ(Await(client.SubmitModComplaintAsync({})).CalculateSize(), 0u);
    EXPECT_EQ(caller->calls, (std::vector<std::string>{"Kavrin.Api.Mod.ModApi/AddMod",
                                                       "Kavrin.Api.Mod.ModApi/GetModVersionUploadStatus",
                                                       "Kavrin.Api.Mod.ModApi/SubmitModComplaint"}));
    // Comparing addresses shows that repeated calls return the same descriptor object.
    EXPECT_EQ(&Kavrin::ModApi::Descriptor(), &Kavrin::ModApi::Descriptor());
    EXPECT_EQ(Kavrin::ModApi::Descriptor().Name(), "ModApi");
    EXPECT_EQ(Kavrin::ModApi::Version()->Major(), 2);
    EXPECT_EQ(Kavrin::ModApi::Version()->Minor(), 1);
}

}  // namespace
