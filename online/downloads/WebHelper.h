#pragma once

#include <functional>
#include <string>

#include "engine/core/object/Routine.h"
#include "engine/net/http/HttpMessages.h"

namespace Quorvel::PlayfabOnline::WebHelper {

/// Outcome, error text, body.
using GetHandler = std::function<void(Engine::WebResult, const std::string&, const std::string&)>;

/// A plain GET: sends, waits until it is done, and calls the handler once with its outcome, error text and body. No
/// time-out, header or body of its own. Start it on a routine runner.
Engine::Routine GetRequest(std::string url, GetHandler handler);

/// The address as log lines show it: without its query, which for a signed address holds the signature.
std::string WithoutQuery(const std::string& url);

}  // namespace Quorvel::PlayfabOnline::WebHelper
