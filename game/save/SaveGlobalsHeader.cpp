/*
 * Maps a section header's version, number and time to the save text and keeps members it does not
 * know.
 */
#include "game/save/SaveGlobalsHeader.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

void SaveGlobalsHeader::Describe(Engine::TypeBuilder<SaveGlobalsHeader>& type) {
    type.Field("version", &SaveGlobalsHeader::version);
    type.Field("number", &SaveGlobalsHeader::number);
    type.Field("time", &SaveGlobalsHeader::time);
    type.KeepUnknown(&SaveGlobalsHeader::unknown);
}

}  // namespace Quorvel
