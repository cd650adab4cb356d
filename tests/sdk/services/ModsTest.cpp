/*
 * Exercises the mod service through a signed-in client against the test servers: paging and
 * filtering, publishing, rating, subscribing, complaints and refusals. Most calls go through the
 * mod component, while image upload and upload status go straight to the service's client over the
 * same channels. The second fixture makes the component before any sign-in, to show which calls
 * fail locally and which still go out. Tests refer to mods already on the servers, such as
 * "mod-001", and to an absent one, "mod-999".
 */
#include <set>

#include "sdk/auth/AuthorizationComponent.h"
#include "sdk/core/channels/ConnectionManager.h"
#include "sdk/core/channels/HttpCall.h"
#include "sdk/core/helpers/Uri.h"
#include "sdk/core/states/SdkStates.h"
#include "sdk/services/account/AccountComponent.h"
#include "sdk/services/mods/ModComponent.h"
#include "tests/support/sdk/SdkFixture.h"

namespace {

using namespace Kavrin::Api::Mod;

class Mods : public Testing::SdkFixture {
protected:
    void SetUp() override {
        m_Client = MakeClient();
        const auto auth = m_Client->Call<Kavrin::AuthorizationComponent>();
        Await(auth->GetEnvironmentInfo());
        Await(auth->SignInZelmo("ann"));
        // The component is taken after the sign-in, so these tests start with a user context in
        // place.
        m_Mods = m_Client->Call<Kavrin::ModComponent>();
    }

    std::unique_ptr<Kavrin::KavrinSdk> m_Client;
    std::shared_ptr<Kavrin::ModComponent> m_Mods;
};

TEST_F(Mods, PagesThroughEveryModAndFilters) {
    std::set<std::string> seen;
    // The token carries the position between requests: each answer returns an updated one, which
    // the next request sends back.
    SearchContinuationToken token;
    token.SetTake(50);
    // Four pages of 50 could hold 200 mods, more than the 120 expected, so the loop runs past the
    // end. The set absorbs a repeated id, and its size shows that no mod was missed.
    for (int page = 0; page < 4; ++page) {
        const auto answer = Await(m_Mods->GetMods(nullptr, &token));
        for (const auto& mod : answer.Mods()) {
            seen.insert(mod.Identifiers()->ModId());
        }
        // Copied by value because the answer that holds the returned token is destroyed at the end
        // of this iteration.
        token = *answer.SearchContinuationToken();
    }
    EXPECT_EQ(seen.size(), 120u);
    EXPECT_EQ(token.Total(), 120);

    GetModsSearchFilter filter;
    *filter.Tags().Add() = "tag-duet";
    // The filter is written in lower case while the names contain "Pack 01", so a match here
    // depends on the search ignoring case.
    filter.SetModName("pack 01");
    const auto found =
        Await(m_Mods->GetMods(&filter, nullptr, ModSortOrderValues::Desc, ModSortTypeValues::Alphabetical));
    // Stops the test on an empty result, since the first and last elements are read below.
    ASSERT_FALSE(found.Mods().empty());
    for (const auto& mod : found.Mods()) {
        EXPECT_NE(mod.DisplayInfo()->Name().find("Pack 01"), std::string::npos);
    }
    // Descending order puts the greater name first. The strict comparison also needs at least two
    // mods with different names.
    EXPECT_GT(found.mods(0).DisplayInfo()->Name(), found.mods(found.mods_size() - 1).DisplayInfo()->Name());
    EXPECT_EQ(Await(m_Mods->GetModById("mod-007"))->DisplayInfo()->Name(), "Stage Pack 007");
    EXPECT_EQ(Await(m_Mods->GetModByProfileUrl("stage-pack-042"))->Identifiers()->ModId(), "mod-042");
    // An unknown id is a successful call with a null result, unlike the blank ids below, which are
    // errors.
    EXPECT_EQ(Await(m_Mods->GetModById("mod-999")), nullptr);
}

TEST_F(Mods, AddsRatesSubscribesAndReports) {
    ModMandatoryFields mandatory;
    mandatory.SetModName("Neon Stage");
    ModAdditionalFields additional;
    additional.SetProfileUrl("neon-stage");
    const std::string id = Await(m_Mods->AddMod(&mandatory, &additional)).ModId();
    AddModVersionAdditionalFields version;
    version.SetVersionTag("1.0");
    Await(m_Mods->AddModVersion(id, "container-1", &version));
    Await(m_Mods->RateMod(id, ModLikeStatusValues::Like));
    // The new id is passed twice on purpose: with "mod-001" it makes three entries but two
    // subscriptions, which the filtered search below counts.
    Await(m_Mods->SubscribeToMod({id, "mod-001", id}));
    Await(m_Mods->UpdateDownloads(id, "1.0"));
    Await(m_Mods->SubmitModComplaint("mod-001", {"complaint-broken"}));

    // Read back only after all the changes, so the one fetched mod must show the like, the
    // download, the subscription and the version together.
    const auto mod = Await(m_Mods->GetModById(id));
    EXPECT_EQ(mod->CountersFields()->Likes(), 1);
    EXPECT_EQ(mod->CountersFields()->Downloads(), 1);
    EXPECT_TRUE(mod->AccountModInfo()->IsSubscribed());
    EXPECT_EQ(mod->Version()->VersionTag(), "1.0");
    GetModsSearchFilter mine;
    mine.SetSubscriptionsOnly(true);
    EXPECT_EQ(Await(m_Mods->GetMods(&mine)).Mods().size(), 2);
    EXPECT_EQ(Await(m_Mods->GetModsStat()).CreatedModsCount(), 1);
    EXPECT_EQ(Servers().Received("sdk.mod.complaint").size(), 1u);
    EXPECT_EQ(Await(m_Mods->GetModsParameters()).ComplaintTypes().size(), 2);
    Await(m_Mods->UnsubscribeFromMod({"mod-001"}));
    EXPECT_FALSE(Await(m_Mods->GetModById("mod-001"))->AccountModInfo()->IsSubscribed());
}

TEST_F(Mods, RefusesBlankIdsAndWhatTheServiceRefuses) {
    // Absent, empty and whitespace-only ids must all give the same code and message.
    for (const std::optional<std::string>& blank :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("  ")}) {
        const auto error = AwaitError(m_Mods->GetModById(blank));
        EXPECT_EQ(CodeOf(error), 120);
        EXPECT_EQ(MessageOf(error), "Mod Id cannot be null or empty");
    }
    EXPECT_EQ(MessageOf(AwaitError(m_Mods->GetModByProfileUrl("\t"))), "Profile Url cannot be null or empty");
    EXPECT_EQ(CodeOf(AwaitError(m_Mods->RateMod("mod-999", ModLikeStatusValues::Dislike))), 23702);
    EXPECT_EQ(CodeOf(AwaitError(m_Mods->AddModVersion("mod-001", "c", nullptr))), 23703);
    EXPECT_EQ(CodeOf(AwaitError(m_Mods->AddMod(nullptr))), 23726);
}

// A coroutine that owns what it uses: the address is taken by value and the call is a local, so
// both stay in the coroutine's frame until the response arrives, even when the argument was a
// temporary.
Kavrin::Task<Engine::HttpResponse> Fetch(std::string url) {
    auto call = Kavrin::HttpCall(Engine::HttpRequest::Get(std::move(url)));
    co_return co_await call;
}

// The component leaves these two calls to the service's client, which a title uses directly.
TEST_F(Mods, UploadsAnImageAndReportsAVersionsUpload) {
    Kavrin::ConnectionManager connections(m_Client->Channels());
    const auto api = connections.GetConnection<Kavrin::ModApi::Client>();
    // Requests sent directly to the client carry only what the caller puts in them, so the
    // signed-in user's context is taken from the client's state and set by hand.
    const auto user = m_Client->States()->CreateLinkedObserver<Kavrin::UserContextWrapper>()->State();
    ASSERT_NE(user, nullptr);

    // The registration QR code serves as a ready source of real PNG bytes for the upload.
    const auto qr = m_Client->Call<Kavrin::AccountComponent>()->GetRegistrationQRCode();
    const std::string png = Await(qr).QrCodePng();
    UploadModImageRequest upload;
    upload.SetUserContext(user->Context.get());
    upload.SetImageData(png);
    upload.SetExtension(ModImageExtensionValues::Png);
    upload.SetThumbnailRequired(true);
    const UploadModImageResponse uploaded = Await(api->UploadModImageAsync(upload));
    const GalleryImage* image = uploaded.Image();
    ASSERT_NE(image, nullptr);
    ASSERT_FALSE(image->Thumbnail().empty());
    // With a thumbnail required, the reply gives two addresses, and here both must serve exactly
    // the uploaded bytes.
    for (const std::string& address : {image->Image(), image->Thumbnail()}) {
        const auto fetch = Fetch(address);
        const Engine::HttpResponse fetched = Await(fetch);
        EXPECT_EQ(fetched.Status, 200) << address;
        EXPECT_EQ(fetched.Body, png);
    }
    // The data is still a PNG, so declaring it as Jpg makes the extension disagree with the
    // content, and the upload is refused.
    upload.SetExtension(ModImageExtensionValues::Jpg);
    EXPECT_EQ(CodeOf(AwaitError(api->UploadModImageAsync(upload))), 3);

    ModMandatoryFields mandatory;
    mandatory.SetModName("Neon Stage");
    *mandatory.Images().Add() = *image;
    const std::string id = Await(m_Mods->AddMod(&mandatory)).ModId();
    AddModVersionAdditionalFields version;
    version.SetVersionTag("1.0");
    Await(m_Mods->AddModVersion(id, "container-1", &version));
    GetModVersionUploadStatusRequest status;
    status.SetUserContext(user->Context.get());
    status.SetModId(id);
    status.SetVersionTag("1.0");
    // The order of these two queries matters: the first sees the upload started and the next sees
    // it completed, with nothing but the query in between.
    EXPECT_EQ(Await(api->GetModVersionUploadStatusAsync(status)).Status(), ModVersionUploadStatusValues::Started);
    EXPECT_EQ(Await(api->GetModVersionUploadStatusAsync(status)).Status(), ModVersionUploadStatusValues::Completed);
    status.SetVersionTag("2.0");
    EXPECT_EQ(CodeOf(AwaitError(api->GetModVersionUploadStatusAsync(status))), 23704);
    // Version "2.0" is still set, so both the mod and the version are unknown now; the code for
    // the missing mod is the one reported.
    status.SetModId("mod-999");
    EXPECT_EQ(CodeOf(AwaitError(api->GetModVersionUploadStatusAsync(status))), 23702);
}

TEST_F(Mods, SendsTheDefaultWindowAndSorting) {
    GetModsRequest request;
    request.mutable_required_fields()->mutable_search_continuation_token()->SetTake(100);
    // 0x10 is the tag of field 2 as a varint, and 0x64 is 100.
    EXPECT_EQ(request.required_fields().search_continuation_token().ToBytes(), std::string("\x10\x64"));
    // No token is passed here, so the window of 100 in the answer does not come from the test.
    EXPECT_EQ(Await(m_Mods->GetMods()).SearchContinuationToken()->Take(), 100);
}

/// A host that names the mods service's endpoint itself can make the component before anyone has signed in, so
/// that no user context exists yet.
class ModsBeforeSignIn : public Testing::SdkFixture {
protected:
    void SetUp() override {
        m_Client = MakeClient();
        // The endpoint is registered under the service's full name, before the component is
        // requested.
        m_Client->AddEndpoint(Kavrin::ModApi::Descriptor().FullName(),
                              Kavrin::Uri::Parse(PublishedSettings()->EnvironmentAddress.value()));
        m_Mods = m_Client->Call<Kavrin::ModComponent>();
    }

    std::unique_ptr<Kavrin::KavrinSdk> m_Client;
    std::shared_ptr<Kavrin::ModComponent> m_Mods;
};

TEST_F(ModsBeforeSignIn, PublishingFailsAtOnceAndOtherCallsGoWithoutAUserContext) {
    ModMandatoryFields mandatory;
    mandatory.SetModName("Neon Stage");
    const auto add = m_Mods->AddMod(&mandatory);
    const auto version = m_Mods->AddModVersion("mod-001", "container-1");
    for (const std::exception_ptr& error : {add.Error(), version.Error()}) {
        // Already failed when the call returned: nothing was awaited, and nothing was sent.
        ASSERT_TRUE(error);
        EXPECT_EQ(CodeOf(error), 103);
        EXPECT_EQ(MessageOf(error), "UserContext is required, perform authorization first.");
    }
    EXPECT_TRUE(Log->In("ModApi/AddMod/Request").empty());
    EXPECT_TRUE(Log->In("ModApi/AddModVersion/Request").empty());

    // A rating goes out without field 1; the service then refuses it for want of a sign-in.
    EXPECT_EQ(CodeOf(AwaitError(m_Mods->RateMod("mod-001", ModLikeStatusValues::Like))), 16);
    const auto web = Servers().Received("web");
    // Calling back() on an empty list is undefined, so the test stops here if nothing was
    // received.
    ASSERT_FALSE(web.empty());
    EXPECT_EQ(web.back().at("path"), "/Kavrin.Api.Mod.ModApi/RateMod");
    // The body starts with the five-byte gRPC message prefix, one flag byte and a four-byte
    // length, which must be skipped before the protobuf message can be parsed.
    const RateModRequest sent = RateModRequest::ParseFrom(web.back().at("body").substr(5));
    EXPECT_EQ(sent.UserContext(), nullptr);
    EXPECT_EQ(sent.ModId(), "mod-001");

    // The same component publishes once a sign-in has set the user context.
    const auto auth = m_Client->Call<Kavrin::AuthorizationComponent>();
    Await(auth->GetEnvironmentInfo());
    Await(auth->SignInZelmo("ann"));
    // Reuses the component made before the sign-in, so it must look up the user context at call
    // time rather than keep what it found when it was created.
    EXPECT_FALSE(Await(m_Mods->AddMod(&mandatory)).ModId().empty());
}

}  // namespace
