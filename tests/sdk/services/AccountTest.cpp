#include <stb_image.h>

#include "sdk/auth/AuthorizationComponent.h"
#include "sdk/services/account/AccountComponent.h"
#include "tests/support/sdk/SdkFixture.h"

namespace {

using Kavrin::Api::Account::LinkContext;
namespace Status = Kavrin::Api::Account::LinkStatusValues;

class Account : public Testing::SdkFixture {
protected:
    void SetUp() override {
        m_Client = MakeClient();
        const auto auth = m_Client->Call<Kavrin::AuthorizationComponent>();
        Await(auth->GetEnvironmentInfo());
        Await(auth->SignInZelmo("ann"));
        m_Account = m_Client->Call<Kavrin::AccountComponent>();
    }

    std::unique_ptr<Kavrin::KavrinSdk> m_Client;
    std::shared_ptr<Kavrin::AccountComponent> m_Account;
};

TEST_F(Account, GivesAQrPictureOfALinkContextAndFollowsTheRegistration) {
    LinkContext context;
    context.SetData("banner-7");
    const auto answer = Await(m_Account->GetRegistrationQRCode(&context));
    EXPECT_NE(answer.RegistrationLink().find("?context="), std::string::npos);
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::string& png = answer.QrCodePng();
    unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()),
                                                  static_cast<int>(png.size()), &width, &height, &channels, 1);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, height);
    EXPECT_GE(width, (21 + 8) * 4);
    EXPECT_EQ(pixels[0], 255);                      // the quiet zone
    EXPECT_EQ(pixels[(4 * 4) * width + 4 * 4], 0);  // the corner of a finder pattern
    stbi_image_free(pixels);
    ASSERT_EQ(answer.RetrievalIntervals().size(), 2);
    EXPECT_EQ(answer.retrieval_intervals(0).Order(), 1);

    EXPECT_EQ(Await(m_Account->GetRegistrationStatus(answer.Code())).LinkStatus(), Status::NotLinked);
    Servers().Command("sdk link " + answer.Code() + " Ann");
    const auto linked = Await(m_Account->GetRegistrationStatus(answer.Code()));
    EXPECT_EQ(linked.LinkStatus(), Status::Linked);
    EXPECT_EQ(linked.AccountInfo()->Username(), "Ann");
}

TEST_F(Account, SendsWhatItIsGivenAndRefusesAnAbsentCode) {
    EXPECT_EQ(Await(m_Account->GetRegistrationQRCode(nullptr, "AB")).Code(), "AB");
    EXPECT_THROW(Await(m_Account->GetRegistrationStatus(std::nullopt)), Kavrin::Contracts::ArgumentNullError);
    EXPECT_EQ(CodeOf(AwaitError(m_Account->GetRegistrationStatus("unknown"))), 20002);

    Kavrin::Api::Account::GetRegistrationQRCodeRequest request;
    const LinkContext empty;
    request.SetLinkContext(&empty);
    request.SetCode("AB");
    EXPECT_EQ(request.ToBytes(), std::string("\x12\x00\x1A\x02\x41\x42", 6));
}

}  // namespace
