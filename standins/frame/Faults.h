#pragma once

#include <chrono>
#include <optional>
#include <set>

#include "standins/frame/Commands.h"
#include "standins/frame/Web.h"

namespace StandIns {

/// What is to go wrong with one web call.
struct Fault {
    std::chrono::milliseconds Delay{0};
    std::optional<WebReply> Reply;  ///< Sent instead of calling the service.
    bool Cut = false;               ///< The connection closes halfway through the body.
    bool Endless = false;           ///< A JSON body that never ends, without a length.
    std::size_t Oversized = 0;      ///< When not 0, a whole JSON body of this many bytes, with its length.
    std::size_t Digits = 0;         ///< When not 0, the same, a list of single digits inside it.
    bool Drip = false;              ///< A body sent two bytes every half second, for as long as the client stays.
};

/// The commands "fail", "reply", "delay", "hold", "release" and "heal", which work on every route. Each picks its calls
/// by a text that the path or the body contains.
class Faults {
public:
    explicit Faults(Commands& commands);

    /// Uses up one turn of the first failure that fits.
    Fault Take(const WebCall& call);
    /// Whether the call's answer waits for a "release" or a "heal" now.
    bool Holds(const WebCall& call) const;

private:
    struct Failure {
        std::string Match;
        Fault Effect;
        int Remaining;  // negative for ever
    };

    void AddFailure(const Arguments& arguments);

    std::vector<Failure> m_Failures;
    std::map<std::string, std::chrono::milliseconds> m_Delays;
    std::set<std::string> m_Holds;
};

}  // namespace StandIns
