/*
 * Finds the concert a stage plays in one slot and measures how far the slot has run. The lookups
 * share one search through the local concerts, which depends on `edition` to pick the SKU field.
 * They differ in how they treat a main stage without a valid concert.
 */
#include "game/seasons/ScheduleItem.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::MultiplayerShared {

void ScheduleItem::LocalConcert::Describe(Engine::TypeBuilder<LocalConcert>& type) {
    type.Field("Sku", &LocalConcert::Sku);
    type.Field("sku", &LocalConcert::sku);
    type.Field("concert", &LocalConcert::concert);
}

void ScheduleItem::Describe(Engine::TypeBuilder<ScheduleItem>& type) {
    type.Field("slot", &ScheduleItem::slot);
    type.Field("localConcerts", &ScheduleItem::localConcerts);
    type.Field("mainConcert", &ScheduleItem::mainConcert);
}

void ScheduleItem::Init(std::int32_t index) {
    // An absent list already reads as an empty one.
    Index = index;
}

std::shared_ptr<Concert> ScheduleItem::GetLocalConcertForSku(SkuValue sku) const {
    for (const LocalConcert& local : localConcerts) {
        // The first entry of the SKU ends the search even when its concert is null, so callers
        // still check the result.
        if (local.SkuOf(edition) == sku) {
            return local.concert;
        }
    }
    return nullptr;
}

bool ScheduleItem::TryGetConcert(StageType stage, SkuValue sku, std::shared_ptr<Concert>& concert) const {
    if (stage == StageType::Main) {
        // Outside 2024 the main stage answers here, and on failure `concert` may hold the invalid
        // main concert; the path below resets it to null.
        if (edition != Engine::Edition::ZR2024 || EventTools::IsValid(mainConcert)) {
            concert = mainConcert;
            return EventTools::IsValid(mainConcert);
        }
    }
    concert = GetLocalConcertForSku(sku);
    if (!EventTools::IsValid(concert)) {
        concert = nullptr;
        return false;
    }
    return true;
}

bool ScheduleItem::IsConcertLiveBySku(StageType stage, SkuValue sku) const {
    // Without a valid main concert the local one decides, in either edition.
    if (stage == StageType::Main && EventTools::IsValid(mainConcert)) {
        return true;
    }
    return EventTools::IsValid(GetLocalConcertForSku(sku));
}

bool ScheduleItem::HasConcertFor(StageType stage, SkuValue sku) const {
    switch (stage) {
        case StageType::Main:
            return EventTools::IsValid(mainConcert);
        case StageType::Local:
            return EventTools::IsValid(GetLocalConcertForSku(sku));
    }
    return true;
}

double ScheduleItem::GetProgress(const Engine::DateTime& time) const {
    const double passed = (time.TimeOfDay() - slot.beginTime.ToTimeSpan()).TotalSeconds();
    const double length = (slot.endTime.ToTimeSpan() - slot.beginTime.ToTimeSpan()).TotalSeconds();
    // For a slot from 10:00 to 10:20, 10:05 gives 300 / 1200 = 0.25; the date is ignored.
    return passed / length;
}

Engine::TimeSpan ScheduleItem::GetRemainingTime(const Engine::DateTime& time) const {
    return slot.endTime.ToTimeSpan() - time.TimeOfDay();
}

}  // namespace Quorvel::MultiplayerShared
