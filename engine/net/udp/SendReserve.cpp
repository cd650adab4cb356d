#include "engine/net/udp/SendReserve.h"

#include <enet/enet.h>

#include <cstdlib>

namespace Engine {
namespace {

// The freed blocks that a sender may keep between two refills: its own messages' records come back on the host's
// thread, when they are acknowledged, so this holds the acknowledgements and pings that a flush sends and frees.
constexpr std::size_t c_FreedCapacity = 64;

thread_local SendReserve* t_Reserve = nullptr;

void* Allocate(std::size_t bytes) {
    if (t_Reserve) {
        if (void* block = t_Reserve->Take(bytes)) {
            return block;
        }
    }
    return std::malloc(bytes);
}

void Free(void* block) {
    if (block && t_Reserve && t_Reserve->Keep(block)) {
        return;
    }
    std::free(block);
}

void OutOfMemory() {
    std::abort();
}

}  // namespace

SendReserve::SendReserve() {
    for (std::vector<void*>& blocks : m_Blocks) {
        blocks.reserve(c_BlocksOfEachSize);
    }
    m_Freed.reserve(c_FreedCapacity);
}

SendReserve::~SendReserve() {
    Refill();
    for (std::vector<void*>& blocks : m_Blocks) {
        for (void* block : blocks) {
            std::free(block);
        }
    }
}

void SendReserve::Refill() {
    for (void* block : m_Freed) {
        std::free(block);
    }
    m_Freed.clear();
    for (std::size_t size = 0; size < c_BlockBytes.size(); ++size) {
        while (m_Blocks[size].size() < c_BlocksOfEachSize) {
            m_Blocks[size].push_back(std::malloc(c_BlockBytes[size]));
        }
    }
}

bool SendReserve::CanServeMessage() const {
    // A packet, its data and a command for each of its fragments (four for the largest message that the outbox holds
    // without allocating), a ping that the flush may add, and room for what the flush frees.
    return m_Blocks[0].size() >= 8 && m_Blocks[1].size() >= 2 && m_Freed.size() + 16 <= c_FreedCapacity;
}

void* SendReserve::Take(std::size_t bytes) {
    for (std::size_t size = 0; size < c_BlockBytes.size(); ++size) {
        if (bytes <= c_BlockBytes[size] && !m_Blocks[size].empty()) {
            void* block = m_Blocks[size].back();
            m_Blocks[size].pop_back();
            return block;
        }
    }
    return nullptr;
}

bool SendReserve::Keep(void* block) {
    if (m_Freed.size() == m_Freed.capacity()) {
        return false;
    }
    m_Freed.push_back(block);
    return true;
}

ReserveScope::ReserveScope(SendReserve& reserve) {
    t_Reserve = &reserve;
}

ReserveScope::~ReserveScope() {
    t_Reserve = nullptr;
}

void InitializeUdpLibrary() {
    [[maybe_unused]] static const int s_Initialized = [] {
        ENetCallbacks callbacks{&Allocate, &Free, &OutOfMemory};
        return enet_initialize_with_callbacks(ENET_VERSION, &callbacks);
    }();
}

}  // namespace Engine
