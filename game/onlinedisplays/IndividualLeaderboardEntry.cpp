/*
 * Copies one backend entry into up to three text widgets, turning the numbers into plain decimal
 * text without grouping or rank shift.
 */
#include "game/onlinedisplays/IndividualLeaderboardEntry.h"

#include <string>

namespace Quorvel {
namespace {

const Engine::Registered<IndividualLeaderboardEntry> c_IndividualLeaderboardEntryType(
    "Quorvel.IndividualLeaderboardEntry");

void WriteEntry(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    // A widget left unset is skipped, so a row may show only some of the values.
    if (text) {
        text->SetText(value);
    }
}

}  // namespace

void IndividualLeaderboardEntry::Describe(Engine::TypeBuilder<IndividualLeaderboardEntry>& type) {
    type.Field("Name", &IndividualLeaderboardEntry::Name);
    type.Field("Score", &IndividualLeaderboardEntry::Score);
    type.Field("Position", &IndividualLeaderboardEntry::Position);
}

void IndividualLeaderboardEntry::Fill(const Backend::PlayerLeaderboardEntry& entry) {
    // The text is written even when the name is absent, so a refilled row does not keep the
    // previous player's name.
    WriteEntry(Name, entry.DisplayName.value_or(""));
    WriteEntry(Score, std::to_string(entry.StatValue));
    WriteEntry(Position, std::to_string(entry.Position));
}

}  // namespace Quorvel
