#include "sdk/auth/AuthorizationComponent.h"
#include "sdk/services/account/AccountComponent.h"
#include "sdk/services/banner/BannerComponent.h"
#include "tests/support/sdk/SdkFixture.h"

namespace {

namespace UrlType = Kavrin::Api::Banner::BannerUrlTypeValues;

class Banner : public Testing::SdkFixture {};

TEST_F(Banner, LeadsFromABannerToARegistrationPicture) {
    auto client = MakeClient();
    const auto auth = client->Call<Kavrin::AuthorizationComponent>();
    Await(auth->GetEnvironmentInfo());
    Await(auth->SignInZelmo("ann"));
    const auto banners = Await(client->Call<Kavrin::BannerComponent>()->GetBanners("ref", {"vip", "vip", ""}));
    EXPECT_EQ(Servers().Received("sdk.banner").back().at("entitlements"), "3");
    EXPECT_EQ(banners.Config()->DisplayDurationMs(), 8000);
    ASSERT_EQ(banners.Banners().size(), 2);
    EXPECT_EQ(banners.banners(0).messages(0).descriptions(1).LanguageCode(), "fr");
    const auto& promo = banners.banners(1);
    EXPECT_EQ(promo.UrlType(), UrlType::QrCodeRegistration);
    ASSERT_NE(promo.LinkContext(), nullptr);

    const auto qr = Await(client->Call<Kavrin::AccountComponent>()->GetRegistrationQRCode(promo.LinkContext()));
    EXPECT_EQ(qr.QrCodePng().substr(1, 3), "PNG");
    EXPECT_NE(qr.RegistrationLink().find("?context="), std::string::npos);
    EXPECT_THROW(Await(client->Call<Kavrin::BannerComponent>()->GetBanners(std::nullopt, {std::nullopt})),
                 Kavrin::Contracts::ArgumentNullError);
}

}  // namespace
