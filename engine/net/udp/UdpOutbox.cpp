/*
 * Holds the sending half of a ring of slots shared by many senders without a lock. A sender claims
 * a position by advancing m_Pushed, fills that slot, then publishes it through Turn.
 */
#include "engine/net/udp/UdpOutbox.h"

namespace Engine {

UdpOutbox::UdpOutbox() {
    for (std::size_t index = 0; index < c_Slots; ++index) {
        // Slot 5 starts at turn 5, becomes 6 once filled, and 133 once taken, ready for push 133.
        m_Slots[index].Turn.store(index, std::memory_order_relaxed);
        m_Slots[index].Message.Bytes.reserve(c_ReservedBytes);
    }
}

bool UdpOutbox::Push(const UdpPeerPtr& peer, std::span<const std::uint8_t> bytes, DeliveryMethod method) {
    std::size_t position = m_Pushed.load(std::memory_order_relaxed);
    Slot* slot = nullptr;
    for (;;) {
        slot = &m_Slots[position % c_Slots];
        const std::size_t turn = slot->Turn.load(std::memory_order_acquire);
        const auto ahead = static_cast<std::ptrdiff_t>(turn - position);
        if (ahead == 0) {
            if (m_Pushed.compare_exchange_weak(position, position + 1, std::memory_order_relaxed)) {
                break;
            }
        } else if (ahead < 0) {
            // The slot still holds the message from a full round earlier, so the ring is full.
            return false;
        } else {
            position = m_Pushed.load(std::memory_order_relaxed);
        }
    }
    slot->Message.Peer = peer;
    slot->Message.Method = method;
    slot->Message.Bytes.assign(bytes.begin(), bytes.end());
    // The release pairs with the taker's acquire: whoever sees the new turn also sees the whole
    // message.
    slot->Turn.store(position + 1, std::memory_order_release);
    return true;
}

}  // namespace Engine
