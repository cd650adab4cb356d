/*
 * Converts between engine times and the stored second count.
 */
#include "game/save/JsonDateTime.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

void JsonDateTime::Describe(Engine::TypeBuilder<JsonDateTime>& type) {
    type.Field("value", &JsonDateTime::value);
    type.KeepUnknown(&JsonDateTime::unknown);
}

JsonDateTime JsonDateTime::From(const Engine::DateTime& time) {
    // The conversion must come before counting: 14:00 local time at UTC+2 is stored as the second
    // of 12:00 UTC.
    const Engine::DateTime utc = time.Kind() == Engine::DateTimeKind::Utc ? time : time.ToUniversalTime();
    JsonDateTime stored;
    stored.value = utc.ToUnixSeconds();
    return stored;
}

Engine::DateTime JsonDateTime::ToDateTime() const {
    return Engine::DateTime::FromUnixSeconds(value);
}

}  // namespace Quorvel
