/*
 * Keeps samples in a ring that is written backwards: AddDataPoint steps the head down one slot and
 * overwrites the oldest sample there, so nothing is shifted. SlotOf turns an age into a slot for
 * the readers.
 */
#include "app/template/motion/SixAxisRingBuffer.h"

namespace QBGame::Inputs {

SixAxisRingBuffer::SixAxisRingBuffer(int capacity)
    : m_data(static_cast<size_t>(std::max(capacity, 0))),
      m_orderedData(m_data.size()),
      m_length(static_cast<int>(m_data.size())) {
    Clear();
}

void SixAxisRingBuffer::Clear() {
    for (SixAxisDataPoint& slot : m_data) {
        slot = {{}, {}, {1.0f, 0.0f, 0.0f, 0.0f}, 0.0f};
    }
    m_headIndex = 0;
}

void SixAxisRingBuffer::AddDataPoint(const SixAxisDataPoint& dataPoint) {
    if (m_length == 0) {
        return;
    }
    m_headIndex = m_headIndex == 0 ? m_length - 1 : m_headIndex - 1;
    m_data[static_cast<size_t>(m_headIndex)] = dataPoint;
}

// With length 4 and the head at 0, index -1 gives -1 % 4 = -1; adding 4 before the second
// remainder makes it slot 3, the oldest.
int SixAxisRingBuffer::SlotOf(int index) const {
    return ((index + m_headIndex) % m_length + m_length) % m_length;
}

SixAxisDataPoint SixAxisRingBuffer::GetDataPoint(int index) const {
    return m_data[static_cast<size_t>(SlotOf(index))];
}

const std::vector<SixAxisDataPoint>& SixAxisRingBuffer::OrderedData() {
    for (int index = 0; index < m_length; ++index) {
        m_orderedData[static_cast<size_t>(index)] = GetDataPoint(index);
    }
    return m_orderedData;
}

}  // namespace QBGame::Inputs
