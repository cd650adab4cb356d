/*
 * Polls a ping once per frame until it answers or the time limit passes, and writes the result
 * only at the end, so `connected` must outlive the routine.
 */
#include "app/services/PingCheck.h"

#include "engine/core/time/Time.h"
#include "engine/net/ping/Ping.h"

namespace QBGame {
namespace {

constexpr double c_PingTimeLimit = 2.0;  // real seconds

}  // namespace

Engine::Routine PingForInternet(std::string address, bool* connected) {
    Engine::Ping ping(address);
    const double start = Engine::Time::RealPrecise();
    co_await Engine::NextFrame();
    while (!ping.IsDone() && Engine::Time::RealPrecise() - start < c_PingTimeLimit) {
        co_await Engine::NextFrame();
    }
    *connected = ping.IsDone() && ping.Time() >= 0;
}

}  // namespace QBGame
