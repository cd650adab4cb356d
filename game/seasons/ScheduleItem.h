#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/core/time/DateTime.h"
#include "game/seasons/Concert.h"
#include "game/seasons/StageType.h"
#include "game/seasons/TimeSlot.h"

namespace Quorvel::MultiplayerShared {

/// A SKU value of the planning's edition: the number of a `QBGame::Skus` or of a `ZR2024::QBGame::Skus`.
using SkuValue = std::int32_t;

/// One slot of a day's schedule: its times, the main stage's concert and each SKU's local concert. `Index` is the
/// slot's position once its schedule is prepared, and means something only for that schedule.
struct ScheduleItem {
    /// The local stage's concert of one SKU. The 2025 file names the SKU `Sku`, the 2024 one `sku`.
    struct LocalConcert {
        static void Describe(Engine::TypeBuilder<LocalConcert>& type);

        SkuValue SkuOf(Engine::Edition edition) const { return edition == Engine::Edition::ZR2024 ? sku : Sku; }

        SkuValue Sku = 0;
        SkuValue sku = 0;
        std::shared_ptr<Concert> concert;
    };

    static void Describe(Engine::TypeBuilder<ScheduleItem>& type);

    /// Numbers the slot and makes sure it has a local-concert list.
    void Init(std::int32_t index);

    /// The concert of the first entry of that SKU; null when none.
    std::shared_ptr<Concert> GetLocalConcertForSku(SkuValue sku) const;
    /// The stage's concert and whether it is a real one. In 2024 a missing main concert falls back to the SKU's
    /// local one.
    bool TryGetConcert(StageType stage, SkuValue sku, std::shared_ptr<Concert>& concert) const;
    bool IsConcertLiveBySku(StageType stage, SkuValue sku) const;
    /// The 2024 line's name for the same question.
    bool IsConcertLiveBySkuType(StageType stage, SkuValue sku) const { return IsConcertLiveBySku(stage, sku); }
    /// Whether the stage has a concert here: any slot qualifies for a stage value outside the two.
    bool HasConcertFor(StageType stage, SkuValue sku) const;

    /// The passed part of the slot at the time of day of `time`: below 0 before it, above 1 after it.
    double GetProgress(const Engine::DateTime& time) const;
    /// Negative after the slot.
    Engine::TimeSpan GetRemainingTime(const Engine::DateTime& time) const;
    int CompareTo(const ScheduleItem& other) const { return slot.CompareTo(other.slot); }

    TimeSlot slot;
    std::vector<LocalConcert> localConcerts;
    std::shared_ptr<Concert> mainConcert;
    std::int32_t Index = 0;
    Engine::Edition edition = Engine::CreationEdition();
};

}  // namespace Quorvel::MultiplayerShared

namespace Quorvel::ZR2024::MultiplayerShared {

/// The 2024 edition's name for a SKU's local concert.
using SkuConcert = Quorvel::MultiplayerShared::ScheduleItem::LocalConcert;

}  // namespace Quorvel::ZR2024::MultiplayerShared
