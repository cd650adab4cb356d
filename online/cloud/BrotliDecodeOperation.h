#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/object/AsyncOperation.h"
#include "online/downloads/AnswerCaps.h"

namespace Quorvel::PlayfabOnline {

/// Decodes Brotli bytes on a thread of its own and ends on the main thread, on a later frame. It keeps itself alive
/// until then. Start it on the main thread; read it once it is done.
class BrotliDecodeOperation : public Engine::AsyncOperation {
public:
    static constexpr std::size_t c_SizeLimit = AnswerCaps::c_Backend;

    static std::shared_ptr<BrotliDecodeOperation> Start(std::vector<std::uint8_t> bytes,
                                                        std::stop_token cancellation = {});
    ~BrotliDecodeOperation() override;

    bool Succeeded() const { return m_Error.empty(); }
    /// Why decoding failed: damaged or cut data, more than c_SizeLimit bytes, or a stop asked for through the token.
    const std::string& Error() const { return m_Error; }
    const std::vector<std::uint8_t>& Bytes() const { return m_Bytes; }

private:
    void Decode(std::vector<std::uint8_t> bytes, const std::stop_token& cancellation);

    std::vector<std::uint8_t> m_Bytes;
    std::string m_Error;
    std::thread m_Worker;
};

}  // namespace Quorvel::PlayfabOnline
