#include "sdk/auth/AuthorizationComponent.h"
#include "sdk/core/client/ServiceHelper.h"
#include "sdk/services/crosssave/CrossSaveComponent.h"
#include "sdk/services/registry/KavrinServices.h"
#include "tests/support/sdk/SdkFixture.h"

namespace {

using Kavrin::Api::CrossSave::SaveSnapshot;
using Kavrin::Api::CrossSave::SaveSnapshotTypeValues::BigSnapshot;

std::string HexOf(const std::string& bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        text += fmt::format("{:02X} ", byte);
    }
    return text.substr(0, text.size() - 1);
}

SaveSnapshot Saves() {
    SaveSnapshot snapshot;
    snapshot.SetType(BigSnapshot);
    snapshot.SetContentType("t");
    snapshot.SetContainerId("c1");
    auto* save = snapshot.Saves().Add();
    save->SetKey("a");
    save->SetData(std::string("\x01", 1));
    return snapshot;
}

class CrossSave : public Testing::SdkFixture {
protected:
    std::unique_ptr<Kavrin::KavrinSdk> SignedIn(const std::string& login) {
        auto client = MakeClient();
        const auto auth = client->Call<Kavrin::AuthorizationComponent>();
        Await(auth->GetEnvironmentInfo());
        Await(auth->SignInZelmo(login));
        return client;
    }
};

TEST_F(CrossSave, WritesSnapshotsInNumberOrder) {
    EXPECT_EQ(HexOf(Saves().ToBytes()), "0A 06 0A 01 61 12 01 01 12 01 74 20 01 2A 02 63 31");
    Kavrin::Api::CrossSave::SubmitSnapshotRequest request;
    const SaveSnapshot empty;
    request.SetSnapshot(&empty);
    EXPECT_EQ(HexOf(request.ToBytes()), "12 00");
}

TEST_F(CrossSave, CarriesASnapshotFromOneSessionToAnother) {
    Kavrin::KavrinServices::Register();
    auto phone = SignedIn("ann");
    auto tablet = SignedIn("ann");
    const auto sender = phone->Call<Kavrin::CrossSaveComponent>();
    const auto receiver = tablet->Call<Kavrin::CrossSaveComponent>();

    const SaveSnapshot sent = Saves();
    const auto submitted = Await(sender->SubmitSnapshot(&sent));
    EXPECT_EQ(submitted.Cooldown()->seconds(), 30);
    EXPECT_TRUE(Await(sender->GetTransferInfo()).TransferId().empty());

    const auto offer = Await(receiver->GetTransferInfo());
    ASSERT_FALSE(offer.TransferId().empty());
    EXPECT_EQ(offer.ContentType(), "t");
    EXPECT_EQ(static_cast<int>(offer.Platform()), 7);
    const auto taken = Await(receiver->CompleteTransfer(offer.TransferId(), nullptr));
    ASSERT_NE(taken.TransferSnapshot(), nullptr);
    EXPECT_TRUE(taken.TransferSnapshot()->Equals(sent));
    EXPECT_EQ(CodeOf(AwaitError(receiver->CompleteTransfer(offer.TransferId(), nullptr))), 23305);

    bool named = false;
    for (const auto& service : Kavrin::ServiceHelper::KnownServices()) {
        named = named || service->Name == "Kavrin.Api.CrossSave.CrossSaveApi";
    }
    EXPECT_TRUE(named);
}

TEST_F(CrossSave, RefusesWhatItCannotSend) {
    auto offline = MakeClient();
    const auto failed = AwaitError(offline->RegisterComponent<Kavrin::CrossSaveComponent>());
    EXPECT_EQ(CodeOf(failed), 103);

    auto client = SignedIn("bo");
    const auto saves = client->Call<Kavrin::CrossSaveComponent>();
    EXPECT_THROW(Await(saves->SkipTransfer(std::nullopt)), Kavrin::Contracts::ArgumentNullError);
    EXPECT_EQ(CodeOf(AwaitError(saves->SkipTransfer("nothing"))), 23305);
    Servers().Command("sdk revoke");
    EXPECT_EQ(CodeOf(AwaitError(saves->GetTransferInfo())), 16);
}

}  // namespace
