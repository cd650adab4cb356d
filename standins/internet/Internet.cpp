#include <fmt/format.h>

#include "standins/frame/World.h"

namespace StandIns {
namespace {

/// The public address that the app fetches to see whether it is online.
class Internet : public Service {
public:
    explicit Internet(World& world) {
        world.Route("GET", "/internet", [](const WebCall&) { return WebReply{200, "You are online."}; });
        world.Publish("net.internet_check_url", fmt::format("https://{}/internet", world.WebHost()));
    }
};

const Registered<Internet> c_Internet;

}  // namespace
}  // namespace StandIns
