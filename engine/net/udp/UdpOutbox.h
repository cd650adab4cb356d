#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/net/udp/UdpPeer.h"

namespace Engine {

/// Carries messages from the threads that send to the thread of a UdpHost, which alone may touch the library. Any
/// number of threads push and one takes at a time; neither waits for the other, and a message that fits in a slot's
/// reserve allocates nothing. Each slot has a number that says whose turn it is (the bounded queue of D. Vyukov).
class UdpOutbox {
public:
    static constexpr std::size_t c_Slots = 128;
    /// Enough for an audio packet; a longer message allocates on the sender's thread.
    static constexpr std::size_t c_ReservedBytes = 4352;

    struct Message {
        UdpPeerPtr Peer;
        DeliveryMethod Method = DeliveryMethod::ReliableOrdered;
        std::vector<std::uint8_t> Bytes;
    };

    UdpOutbox();

    /// False when every slot is taken.
    bool Push(const UdpPeerPtr& peer, std::span<const std::uint8_t> bytes, DeliveryMethod method);
    /// Calls `send` with the oldest message, if there is one, and frees its slot. The takers must not overlap.
    template <class Send>
    bool Take(Send&& send) {
        Slot& slot = m_Slots[m_Taken % c_Slots];
        if (slot.Turn.load(std::memory_order_acquire) != m_Taken + 1) {
            return false;
        }
        send(slot.Message);
        slot.Message.Peer = nullptr;
        slot.Turn.store(m_Taken + c_Slots, std::memory_order_release);
        ++m_Taken;
        return true;
    }

private:
    struct Slot {
        // Equal to the push count when the slot is free for that push, one more once it holds that message.
        std::atomic<std::size_t> Turn;
        UdpOutbox::Message Message;
    };

    std::array<Slot, c_Slots> m_Slots;
    std::atomic<std::size_t> m_Pushed = 0;
    std::size_t m_Taken = 0;
};

}  // namespace Engine
