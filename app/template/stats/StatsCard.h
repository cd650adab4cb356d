#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/template/time/TimeModule.h"
#include "engine/core/reflection/Enum.h"
#include "framework/data/QBHashtable.h"
#include "framework/math/Accumulator.h"

namespace QBGame::Gameplay {

/// A time-stamped record of statistics: one accumulator per kind of T1, and the game time at which it was opened.
/// A list of cards, oldest first, is merged into ever coarser time windows as it ages, so that recent activity stays
/// detailed. T2 is the concrete card. Main thread only.
template <class T1, class T2>
class StatsCard : public ZADidaz::QBHashtable {
public:
    static constexpr const char* c_TimeStamp = "timeStamp";

    /// Stamped with the game clock; at 0 without one.
    StatsCard() {
        const auto counter = TimeModule::GetTimeCounter();
        SetTimeStamp(counter ? counter->Time() : 0.0f);
    }

    /// A copy of a stored card, its stamp included.
    explicit StatsCard(const ZADidaz::Hashtable& stored) : ZADidaz::QBHashtable(stored) {}

    float TimeStamp() const { return Get(c_TimeStamp).template As<float>(); }

    /// The kind's accumulator, made when it is missing.
    std::shared_ptr<ZADidaz::Stats::Accumulator> GetAccumulator(T1 kind) {
        const std::string key = Engine::EnumName(kind);
        if (!ContainsKey(key)) {
            Set(key, ZADidaz::Value::From(std::make_shared<ZADidaz::Stats::Accumulator>()));
        }
        return Get(key).template As<std::shared_ptr<ZADidaz::Stats::Accumulator>>();
    }

    /// Adds the other card's accumulators to this one's, kind by kind, Count included; the stamp stays.
    void PushStatCard(T2& other) {
        for (int kind = 0; kind <= static_cast<int>(T1::Count); ++kind) {
            GetAccumulator(static_cast<T1>(kind))->PushAccumulator(*other.GetAccumulator(static_cast<T1>(kind)));
        }
    }

    /// Merges each run of neighbours in one time window into its oldest card.
    static void CompressCards(std::vector<std::shared_ptr<T2>>& cards) {
        size_t i = 1;
        while (i < cards.size()) {
            if (TimeModule::GetTimeIdx(cards[i]->TimeStamp()) == TimeModule::GetTimeIdx(cards[i - 1]->TimeStamp())) {
                cards[i - 1]->PushStatCard(*cards[i]);
                cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }

    /// Drops the oldest cards beyond the number of time windows.
    static void TrimCards(std::vector<std::shared_ptr<T2>>& cards) {
        const auto windows = static_cast<size_t>(std::max(TimeModule::GetTimesCount(), 0));
        if (cards.size() > windows) {
            cards.erase(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(cards.size() - windows));
        }
    }

private:
    void SetTimeStamp(float stamp) { Set(c_TimeStamp, stamp); }
};

}  // namespace QBGame::Gameplay
