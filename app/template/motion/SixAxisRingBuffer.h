#pragma once

#include <vector>

#include "app/template/gamepad/GamepadTypes.h"

namespace QBGame::Inputs {

/// The latest motion samples in a ring of fixed capacity, always full: index 0 is the newest, -1 the oldest.
class SixAxisRingBuffer {
public:
    /// At least 1; with 0 only the properties are usable.
    explicit SixAxisRingBuffer(int capacity);

    void AddDataPoint(const SixAxisDataPoint& dataPoint);
    SixAxisDataPoint GetDataPoint(int index) const;
    /// Zero motion, the identity rotation and stamp 0 in every slot.
    void Clear();

    int Length() const { return m_length; }
    const std::vector<SixAxisDataPoint>& RawData() const { return m_data; }
    int HeadIndex() const { return m_headIndex; }
    /// Newest first, in an array that the next call overwrites.
    const std::vector<SixAxisDataPoint>& OrderedData();

private:
    int SlotOf(int index) const;

    std::vector<SixAxisDataPoint> m_data;
    std::vector<SixAxisDataPoint> m_orderedData;
    int m_length;
    int m_headIndex = 0;
};

}  // namespace QBGame::Inputs
