#pragma once

#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "sdk/core/states/SdkStates.h"
#include "sdk/services/facts/FactEntry.h"

namespace Kavrin {

/// Builds fact packs in format 2.0: a header with the global context and two blocks. The entries block holds 20 bytes
/// an entry (24 with arguments): time since the session began, references to its category, context and description
/// strings, the argument count and where its arguments start. The data block holds each distinct string once, behind
/// a 7-bit length, and every argument as a type byte and its value. Little-endian. One build at a time.
class FactPackBuilder {
public:
    static constexpr int MajorVersion = 2;
    static constexpr int MinorVersion = 0;

    FactPackBuilder();

    /// Appends the pack's summary entry to `entries`.
    FactPack Build(const Kavrin::Api::Facts::FactsPackOptions& options, std::vector<FactEntry> entries,
                   const SdkSessionInfo& session, const std::vector<Kavrin::Api::Facts::FactsContext>& globalContext);
    /// The two blocks, uncompressed.
    static std::pair<std::string, std::string> BuildBody(const std::vector<FactEntry>& entries,
                                                         const Engine::DateTime& origin);

private:
    std::atomic<int> m_PackNumber = 0;
    Engine::DateTime m_PreviousPackTime;
};

}  // namespace Kavrin
