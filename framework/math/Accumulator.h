#pragma once

#include "framework/data/QBHashtable.h"

namespace ZADidaz::Stats {

/// A running minimum, maximum, sum and count. They are entries of the table itself, so that it is saved like any
/// other table; pushing does not make it dirty.
class Accumulator : public QBHashtable {
public:
    static constexpr const char* c_Min = "min";
    static constexpr const char* c_Max = "max";
    static constexpr const char* c_Accumulation = "acc";
    static constexpr const char* c_EntryCount = "ec";

    Accumulator();

    float Min() const { return Get(c_Min).As<float>(); }
    float Max() const { return Get(c_Max).As<float>(); }
    float Accumulation() const { return Get(c_Accumulation).As<float>(); }
    int EntryCount() const { return Get(c_EntryCount).As<int>(); }

    /// `absolute` sums the magnitude; the extremes always take the signed value.
    void PushValue(float value, bool absolute = false);
    void PushAccumulator(const Accumulator& other);

    /// 0 without entries.
    float GetAverage() const;
    /// Where the average lies between the extremes; 0 when they are the same.
    float GetAverageMu() const;

private:
    void Merge(float min, float max, float accumulation, int entryCount);
};

}  // namespace ZADidaz::Stats
