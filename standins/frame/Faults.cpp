/*
 * Keeps the failures, delays and holds that the commands set up, and works out which of them apply
 * to a web call. Take combines one failure with the longest fitting delay and counts the failure
 * down, whereas Holds only looks.
 */
#include "standins/frame/Faults.h"

#include <algorithm>

namespace StandIns {
namespace {

// Plain, case-sensitive search in the path and the body, without patterns. An empty text is found
// everywhere, so an empty MATCH fits every call.
bool Concerns(const WebCall& call, const std::string& match) {
    return call.Path.find(match) != std::string::npos || call.Body.find(match) != std::string::npos;
}

/// The bytes of "NAME=MEGABYTES", or of `otherwise` megabytes.
std::size_t Megabytes(const std::string& how, double otherwise) {
    constexpr std::size_t c_Megabyte = 1024 * 1024;
    const std::size_t equals = how.find('=');
    // Fractions are allowed: "oversized=2.5" gives 2.5 * 1048576 = 2621440 bytes.
    const double megabytes = equals == std::string::npos ? otherwise : std::stod(how.substr(equals + 1));
    return static_cast<std::size_t>(megabytes * c_Megabyte);
}

}  // namespace

Faults::Faults(Commands& commands) {
    commands.Add("fail",
                 "MATCH (STATUS|garbage|empty|cut|endless|oversized[=MEGABYTES]|digits[=MEGABYTES]|drip) [N|always]",
                 "Spoil the next call that contains MATCH, the next N, or always", [this](const Arguments& arguments) {
                     AddFailure(arguments);
                     return "";
                 });
    commands.Add("reply", "MATCH STATUS BODY", "Answer the next such call with this body",
                 [this](const Arguments& arguments) {
                     const Fault effect{.Reply = WebReply::Json(arguments.Text(2), arguments.Int(1))};
                     m_Failures.push_back({arguments.Text(0), effect, 1});
                     return "";
                 });
    commands.Add("delay", "MATCH MILLISECONDS", "Hold back the answer to every such call",
                 [this](const Arguments& arguments) {
                     // A second delay for the same MATCH replaces the first, and 0 ends its
                     // effect.
                     m_Delays[arguments.Text(0)] = std::chrono::milliseconds(arguments.Int(1));
                     return "";
                 });
    commands.Add("hold", "MATCH", "Hold back the answer to every such call until it is released",
                 [this](const Arguments& arguments) {
                     m_Holds.insert(arguments.Text(0));
                     return "";
                 });
    commands.Add("release", "MATCH", "Send the answers that a hold on MATCH holds back, and hold no more",
                 [this](const Arguments& arguments) {
                     // Here MATCH must be the very text given to "hold", since it is looked up as
                     // a key and not searched for in calls.
                     m_Holds.erase(arguments.Text(0));
                     return "";
                 });
    commands.Add("heal", "", "Forget all failures, delays and holds", [this](const Arguments&) {
        m_Failures.clear();
        m_Delays.clear();
        m_Holds.clear();
        return "";
    });
}

// Failures are tried in the order they were added and only the first that fits is used, so later
// ones for the same calls wait until it is used up.
Fault Faults::Take(const WebCall& call) {
    Fault fault;
    const auto failure =
        std::ranges::find_if(m_Failures, [&call](const Failure& each) { return Concerns(call, each.Match); });
    if (failure != m_Failures.end()) {
        fault = failure->Effect;
        // With 2 turns left, the first call leaves 1 and the second removes the entry. A negative
        // count is never touched, which is how "always" lasts. The effect has been copied by now,
        // so erasing the entry does no harm to it.
        if (failure->Remaining > 0 && --failure->Remaining == 0) {
            m_Failures.erase(failure);
        }
    }
    // Delays do not add up: if 200 and 500 milliseconds both fit, the call waits 500. They are not
    // used up either, and apply with or without a failure.
    for (const auto& [match, delay] : m_Delays) {
        if (Concerns(call, match)) {
            fault.Delay = std::max(fault.Delay, delay);
        }
    }
    return fault;
}

// Changes nothing, so it can be asked again and again for one waiting call until the hold is gone.
bool Faults::Holds(const WebCall& call) const {
    return std::ranges::any_of(m_Holds, [&call](const std::string& match) { return Concerns(call, match); });
}

void Faults::AddFailure(const Arguments& arguments) {
    const std::string& how = arguments.Text(1);
    Fault effect;
    if (how == "garbage") {
        effect.Reply = WebReply{200, "<html><body>Sign in to use this network</body></html>", "text/html"};
    } else if (how == "empty") {
        // A default reply is still a reply: the optional is now set, and so the service is not
        // called.
        effect.Reply = WebReply{};
    } else if (how == "cut") {
        effect.Cut = true;
    } else if (how == "endless") {
        effect.Endless = true;
    } else if (how == "drip") {
        effect.Drip = true;
    } else if (how.starts_with("oversized")) {
        effect.Oversized = Megabytes(how, 300.0);
    } else if (how.starts_with("digits")) {
        effect.Digits = Megabytes(how, 4.0);
    } else {
        // Any other word is taken as a status number. If it is none, Int throws here, before
        // anything has been added to the list.
        effect.Reply = WebReply{arguments.Int(1)};
    }
    // Without a count the failure works once. 0 and negative numbers are raised to 1, because a
    // negative count would otherwise mean for ever.
    const int count = arguments.Text(2, "") == "always" ? -1 : std::max(1, arguments.Int(2, 1));
    m_Failures.push_back({arguments.Text(0), effect, count});
}

}  // namespace StandIns
