#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Facts/FactsContracts.pb.h"
#include "engine/core/time/DateTime.h"
#include "sdk/core/logs/LogArgument.h"

namespace Kavrin {

/// One fact: a log line or a context change, timed when it is made and sized once for the buffer's bound.
struct FactEntry {
    FactEntry(std::string category, std::optional<Kavrin::Api::Facts::FactsContext> context, std::string description,
              std::vector<LogArgument> args);

    int GetSize() const { return Size; }

    std::string Category;
    std::optional<Kavrin::Api::Facts::FactsContext> Context;
    std::string Description;
    std::vector<LogArgument> Args;
    Engine::DateTime Time;
    int Size;
};

/// A finished pack: its header and its two blocks, each gzip-compressed when the options say so.
struct FactPack {
    Kavrin::Api::Facts::FactsPackHeader Header;
    std::string Entries;
    std::string Data;
};

}  // namespace Kavrin
