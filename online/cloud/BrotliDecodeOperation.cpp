#include "online/cloud/BrotliDecodeOperation.h"

#include "engine/core/compression/Compression.h"
#include "engine/core/object/Frame.h"

namespace Quorvel::PlayfabOnline {

std::shared_ptr<BrotliDecodeOperation> BrotliDecodeOperation::Start(std::vector<std::uint8_t> bytes,
                                                                    std::stop_token cancellation) {
    auto operation = std::make_shared<BrotliDecodeOperation>();
    // The thread holds the operation until the main thread has taken the result, so nobody need keep it.
    operation->m_Worker = std::thread([operation, bytes = std::move(bytes), cancellation]() mutable {
        operation->Decode(std::move(bytes), cancellation);
        Engine::Frame::Post([operation] {
            if (operation->m_Worker.joinable()) {
                operation->m_Worker.join();
            }
            operation->Complete();
        });
    });
    return operation;
}

BrotliDecodeOperation::~BrotliDecodeOperation() {
    // The last holder can be the worker itself when the posted step was dropped unrun.
    if (m_Worker.joinable()) {
        if (m_Worker.get_id() == std::this_thread::get_id()) {
            m_Worker.detach();
        } else {
            m_Worker.join();
        }
    }
}

void BrotliDecodeOperation::Decode(std::vector<std::uint8_t> bytes, const std::stop_token& cancellation) {
    if (cancellation.stop_requested()) {
        m_Error = "Decoding was cancelled";
        return;
    }
    // A few bytes can unpack to any size, so a damaged or hostile answer could take all the memory. The main thread
    // reads what this unpacks as it reads any backend answer, so the same cap holds.
    std::optional<Engine::Bytes> decoded = Engine::Compression::Decompress(
        Engine::Compression::Format::Brotli, Engine::ByteView(bytes.data(), bytes.size()), c_SizeLimit);
    if (cancellation.stop_requested()) {
        m_Error = "Decoding was cancelled";
        return;
    }
    if (!decoded) {
        m_Error = "The data is not valid Brotli, or unpacks to more than " +
                  std::to_string(c_SizeLimit / AnswerCaps::c_Megabyte) + " MB";
        return;
    }
    m_Bytes.assign(decoded->begin(), decoded->end());
}

}  // namespace Quorvel::PlayfabOnline
