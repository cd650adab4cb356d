#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace Engine {

/// Memory for the UDP library while a thread that must not allocate (the mixer's) hands it a message: blocks of two
/// sizes, taken ahead of time on the host's thread. While a `ReserveScope` lives, the library's allocations on that
/// thread come from here and what it frees is kept for the host's thread to free, so that the sender neither
/// allocates nor waits for the allocator's locks. Used only under the transport's lock.
class SendReserve {
public:
    /// The small blocks hold the library's records of a packet and of its commands, the large ones a message that the
    /// outbox holds without allocating.
    static constexpr std::array<std::size_t, 2> c_BlockBytes{256, 4608};
    static constexpr std::size_t c_BlocksOfEachSize = 16;

    SendReserve();
    ~SendReserve();
    SendReserve(const SendReserve&) = delete;
    SendReserve& operator=(const SendReserve&) = delete;

    /// On the host's thread: frees what senders gave back and takes blocks until the reserve is full again.
    void Refill();
    /// Whether one message of up to the large size, with the library's records of it, fits in what is left.
    bool CanServeMessage() const;

    /// A block for `bytes`; null when none is left of a size that fits.
    void* Take(std::size_t bytes);
    /// Keeps a block that the library freed for the next refill; false when there is no room left to keep it.
    bool Keep(void* block);

private:
    std::array<std::vector<void*>, c_BlockBytes.size()> m_Blocks;
    std::vector<void*> m_Freed;
};

/// For as long as it lives, the UDP library's allocations on this thread come from the reserve.
class ReserveScope {
public:
    explicit ReserveScope(SendReserve& reserve);
    ~ReserveScope();
    ReserveScope(const ReserveScope&) = delete;
    ReserveScope& operator=(const ReserveScope&) = delete;
};

/// Initialises the UDP library once, with allocation callbacks that serve a `ReserveScope`. Any thread.
void InitializeUdpLibrary();

}  // namespace Engine
