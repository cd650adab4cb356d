#include <fmt/format.h>

#include "engine/core/text/Strings.h"
#include "standins/sdk/SdkBackend.h"

namespace StandIns {
namespace {

constexpr const char* c_BannerService = "Kavrin.Api.Banner.BannerApi";
constexpr int c_MalformedBannerCall = 3;
constexpr int c_UnknownBannerCall = 12;
constexpr int c_Promo = 1;
constexpr int c_Important = 1;
constexpr int c_QrCodeRegistration = 4;

ProtoWriter Text(const std::string& language, const std::string& text) {
    return ProtoWriter().Text(1, language).Text(3, text);
}

/// The banner service: two banners, the second of which leads to the account linking service's registration.
class BannerBackend : public Service {
public:
    explicit BannerBackend(World& world) : m_World(world) {
        SdkBackend::RouteCalls(world, c_BannerService,
                               [this](const WebCall& call, const std::string& method) { return Serve(call, method); });
    }

    void Start() override { m_Backend = &m_World.Get<SdkBackend>(); }

private:
    WebReply Serve(const WebCall& call, const std::string& method) {
        ProtoMessage request;
        try {
            request = ProtoMessage::Read(UnframeCall(call.Body));
        } catch (const ProtoError& error) {
            return SdkBackend::Status(c_MalformedBannerCall, error.what());
        }
        const auto user = m_Backend->CheckUser(call, request.Message(1));
        if (std::holds_alternative<WebReply>(user)) {
            return std::get<WebReply>(user);
        }
        if (method != "GetBanners") {
            return SdkBackend::Status(c_UnknownBannerCall, "The call " + method + " is not served here");
        }
        int entitlements = 0;
        for (const ProtoField& field : request.Fields()) {
            entitlements += field.Number == 2 ? 1 : 0;
        }
        m_World.GetJournal().Record("sdk.banner", {{"entitlements", std::to_string(entitlements)}});

        const std::string host = m_World.WebHost();
        ProtoWriter tips;
        tips.Text(1, "spring-tips")
            .Text(2, fmt::format("https://{}/banners/duet.png", host))
            .Text(3, "zr://songs/duet")
            .Message(6, ProtoWriter()
                            .Text(1, "duet")
                            .Message(2, Text("en", "Sing a duet tonight"))
                            .Message(2, Text("fr", "Chantez un duo ce soir")))
            .Number(7, 1);
        ProtoWriter link;
        link.Bytes(1, "campaign=link-account;user=" + std::get<std::string>(user));
        ProtoWriter promo;
        promo.Text(1, "link-account")
            .Text(2, fmt::format("https://{}/banners/link.png", host))
            .Number(4, c_Important)
            .Number(5, c_Promo)
            .Message(6, ProtoWriter().Text(1, "link").Message(2, Text("en", "Keep your stars on every device")))
            .Number(7, c_QrCodeRegistration)
            .Message(8, link);
        return SdkBackend::Reply(
            ProtoWriter().Message(1, ProtoWriter().Number(1, 8000)).Message(2, tips).Message(2, promo));
    }

    World& m_World;
    SdkBackend* m_Backend = nullptr;
};

const Registered<BannerBackend> c_BannerBackend;

}  // namespace
}  // namespace StandIns
