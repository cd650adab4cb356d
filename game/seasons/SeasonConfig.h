#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object/Edition.h"
#include "engine/core/reflection/Node.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/core/time/DateTime.h"

namespace Quorvel::MultiplayerShared {

/// One online season as the seasons file lists it: a start, a length in whole days and its seasonal mastery. The
/// 2025 file names the mastery by `MasteryId`; the 2024 file embeds the whole mastery record as `Mastery`, which the
/// 2024 mastery manager reads. Start and end are parsed once and cached. Main thread only.
struct SeasonConfig {
    static void Describe(Engine::TypeBuilder<SeasonConfig>& type);

    static constexpr const char* c_StartFormat = "dd/MM/yyyy HH:mm:ss";

    /// What users see: 2025 counts from Id 0, 2024 from Id 20.
    std::int32_t SeasonNumber() const;

    /// `StartDate` as UTC; the zero date-time while it does not parse, and then it is tried again at the next read.
    Engine::DateTime Start() const;
    /// Rewrites `StartDate` too.
    void SetStart(const Engine::DateTime& start);
    /// Start plus `DurationDays`, cached on the first read; the calendar's first or last instant when that lies
    /// outside it.
    Engine::DateTime End() const;
    /// Leaves `StartDate` and `DurationDays` as they are.
    void SetEnd(const Engine::DateTime& end);

    /// The id of this season's mastery in either edition's form; -1 for a 2024 season without a mastery id.
    std::int32_t SeasonMasteryId() const;

    std::int32_t Id = 0;
    std::string StartDate;
    std::int32_t DurationDays = 0;
    std::int32_t MasteryId = 0;
    Engine::Node Mastery;
    Engine::Edition edition = Engine::CreationEdition();

private:
    mutable Engine::DateTime m_Start;
    mutable Engine::DateTime m_End;
};

}  // namespace Quorvel::MultiplayerShared
