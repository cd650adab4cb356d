/*
 * Passes deliveries through a ring of numbered cells from the posting threads to the one thread
 * that runs the handler. Post claims a position in m_Written, fills its cell and then publishes it
 * through Sequence; Take empties the cells in the order of their positions. The semaphore wakes
 * Run, and Drain waits on m_Handled, which rises only after the handler has returned.
 */
#include "engine/audio/devices/CaptureMixThread.h"

#include <utility>

#include "engine/core/threads/ThreadPriority.h"

namespace Engine::Audio {

CaptureMixThread::CaptureMixThread(Handler handler) : m_Handler(std::move(handler)) {
    for (std::size_t position = 0; position < c_Capacity; ++position) {
        m_Cells[position].Sequence.store(position, std::memory_order_relaxed);
    }
    m_Thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

CaptureMixThread::~CaptureMixThread() {
    // The stop request must precede the release: woken without it, Run would sleep again and the
    // join would never end.
    m_Thread.request_stop();
    m_Posted.release();
    m_Thread.join();
}

bool CaptureMixThread::Post(const Delivery& delivery) {
    std::size_t position = m_Written.load(std::memory_order_relaxed);
    while (true) {
        Cell& cell = m_Cells[position % c_Capacity];
        const std::size_t sequence = cell.Sequence.load(std::memory_order_acquire);
        if (sequence == position) {
            // A failed exchange loads the current count into position, so the loop goes on with
            // that cell.
            if (m_Written.compare_exchange_weak(position, position + 1, std::memory_order_relaxed)) {
                cell.Value = delivery;
                cell.Sequence.store(position + 1, std::memory_order_release);
                m_Posted.release();
                return true;
            }
        } else if (sequence < position) {
            // The reader has not yet emptied the cell of the lap before.
            return false;
        } else {
            // Another writer took this position.
            position = m_Written.load(std::memory_order_relaxed);
        }
    }
}

bool CaptureMixThread::Take(Delivery& delivery) {
    Cell& cell = m_Cells[m_Read % c_Capacity];
    if (cell.Sequence.load(std::memory_order_acquire) != m_Read + 1) {
        return false;
    }
    delivery = cell.Value;
    // Frees the cell for the next lap: with 64 cells, the one read at position 5 now awaits the
    // writer of position 69.
    cell.Sequence.store(m_Read + c_Capacity, std::memory_order_release);
    ++m_Read;
    return true;
}

void CaptureMixThread::Drain() {
    const std::size_t posted = m_Written.load(std::memory_order_acquire);
    for (std::size_t handled = m_Handled.load(std::memory_order_acquire); handled < posted;
         handled = m_Handled.load(std::memory_order_acquire)) {
        m_Handled.wait(handled, std::memory_order_acquire);
    }
}

void CaptureMixThread::Run(const std::stop_token& stop) {
    RaiseThreadPriority();
    Delivery delivery;
    while (true) {
        m_Posted.acquire();
        // One wake may take several deliveries; the permits left over then find nothing to take
        // and do no harm.
        while (Take(delivery)) {
            m_Handler(delivery);
            m_Handled.fetch_add(1, std::memory_order_release);
            m_Handled.notify_all();
        }
        if (stop.stop_requested()) {
            return;
        }
    }
}

}  // namespace Engine::Audio
