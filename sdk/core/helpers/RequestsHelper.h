#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Kavrin::RequestsHelper {

/// Services whose request bodies the transport keeps out of its log. Any thread.
void IgnoreBodyRequestsFrom(const std::string& serviceFullName);
bool IsRequestBodyIgnored(const std::string& serviceFullName);

std::uint32_t SwapEndianness(std::uint32_t value);

/// A request in the call framing: flag 0, the length as four bytes, most significant first, then the message.
std::string FrameMessage(std::string_view message);
/// What follows the five bytes of the frame's head; the flag and the length are not read. Throws
/// Contracts::ParseError for a body shorter than the head.
std::string_view UnframeMessage(std::string_view body);

}  // namespace Kavrin::RequestsHelper
