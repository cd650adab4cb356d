/*
 * Supports the transport with two separate things: a process-wide list of services whose request
 * bodies stay out of the log, and the five-byte frame around each message. The list is read and
 * changed under its own mutex.
 */
#include "sdk/core/helpers/RequestsHelper.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/object/ProcessState.h"
#include "sdk/contracts/ContractSupport.h"

namespace Kavrin::RequestsHelper {
namespace {

struct IgnoredServices {
    std::mutex mutex;
    std::vector<std::string> names;
};

constexpr std::size_t c_FrameHead = 5;

}  // namespace

void IgnoreBodyRequestsFrom(const std::string& serviceFullName) {
    auto& ignored = Engine::ProcessState<IgnoredServices>();
    const std::scoped_lock lock(ignored.mutex);
    // Names are compared exactly, case included, and a repeated name is stored once.
    if (std::find(ignored.names.begin(), ignored.names.end(), serviceFullName) == ignored.names.end()) {
        ignored.names.push_back(serviceFullName);
    }
}

bool IsRequestBodyIgnored(const std::string& serviceFullName) {
    auto& ignored = Engine::ProcessState<IgnoredServices>();
    const std::scoped_lock lock(ignored.mutex);
    return std::find(ignored.names.begin(), ignored.names.end(), serviceFullName) != ignored.names.end();
}

std::uint32_t SwapEndianness(std::uint32_t value) {
    // Reverses the four bytes: 0x11223344 becomes 0x44332211.
    return ((value & 0xFF) << 24) | ((value & 0xFF00) << 8) | ((value >> 8) & 0xFF00) | (value >> 24);
}

std::string FrameMessage(std::string_view message) {
    const auto length = static_cast<std::uint32_t>(message.size());
    std::string body;
    body.reserve(c_FrameHead + message.size());
    body += '\0';
    // Shifting writes the high byte first on any host. A message of 300 bytes, 0x12C, gets the
    // head 00 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8) {
        body += static_cast<char>((length >> shift) & 0xFF);
    }
    body += message;
    return body;
}

std::string_view UnframeMessage(std::string_view body) {
    // A reply of one to four bytes cannot hold the head, so it is no message.
    if (body.size() < c_FrameHead) {
        throw Contracts::ParseError("The reply of " + std::to_string(body.size()) + " bytes is shorter than its frame");
    }
    // The result is a view into body, so the caller must keep that buffer alive. A body of exactly
    // five bytes gives an empty message.
    return body.substr(c_FrameHead);
}

}  // namespace Kavrin::RequestsHelper
