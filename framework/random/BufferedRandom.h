#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "framework/object/QBObject.h"

namespace ZADidaz {

/// What the shuffle bags of all types share.
class BufferedRandomBase : public QBObject {
public:
    /// Picks an index from the minimum up to, but without, the maximum. When empty, the engine's generator does.
    std::function<int(int, int)> Range;

    /// A bag takes no part in updates.
    void Initialize() override;
    void Shutdown() override;

protected:
    int DrawIndex(int count) const;
    static void LogEmptyBag();
};

/// A shuffle bag: within each cycle, every value comes out exactly as often as it was added.
template <class T>
class BufferedRandom : public BufferedRandomBase {
public:
    void Reset() override {
        BufferedRandomBase::Reset();
        Clear(false);
    }

    void Shutdown() override {
        BufferedRandomBase::Shutdown();
        Clear(true);
    }

    bool IsEmpty() const { return m_SourceValues.empty(); }
    int SourceCount() const { return static_cast<int>(m_SourceValues.size()); }
    /// The draws left before the next cycle.
    int CycleCount() const { return static_cast<int>(m_CurrentCycle.size()); }

    void AddValue(const T& value, int occurrenceCount = 1, bool addToCurrentCycle = false) {
        if (occurrenceCount <= 0) {
            return;
        }
        m_SourceValues.insert(m_SourceValues.end(), occurrenceCount, value);
        if (addToCurrentCycle) {
            m_CurrentCycle.insert(m_CurrentCycle.end(), occurrenceCount, value);
        }
    }

    /// From the current cycle; it comes back with the next unless it leaves the source too.
    void RemoveValue(const T& value, bool removeFromSourceValues = false) {
        std::erase(m_CurrentCycle, value);
        if (removeFromSourceValues) {
            std::erase(m_SourceValues, value);
        }
    }

    void Clear(bool clearSourceValues) {
        m_CurrentCycle.clear();
        if (clearSourceValues) {
            m_SourceValues.clear();
        }
    }

    /// An empty bag logs an error and gives T's default.
    T DrawValue() {
        if (IsEmpty()) {
            LogEmptyBag();
            return T();
        }
        if (m_CurrentCycle.empty()) {
            m_CurrentCycle = m_SourceValues;
        }
        const int index = DrawIndex(CycleCount());
        T value = std::move(m_CurrentCycle.at(index));
        m_CurrentCycle.erase(m_CurrentCycle.begin() + index);
        return value;
    }

private:
    std::vector<T> m_SourceValues;
    std::vector<T> m_CurrentCycle;
};

class IntBufferedRandom : public BufferedRandom<int> {
public:
    /// Both add the integers from `min` up to, but without, `max`.
    void AddValueRange(int min, int max, int occurenceCount = 1);
    /// The counts form a bell: 1 at the ends, the most at `gaussianCenter`, a fraction of the range.
    void AddGaussianValueRange(int min, int max, int maxOccurenceCount = 100, float gaussianCenter = 0.5f);
};

template <class T>
requires std::is_enum_v<T>
class EnumBufferedRandom : public IntBufferedRandom {
public:
    T DrawEnum() { return static_cast<T>(DrawValue()); }
};

}  // namespace ZADidaz
