#include "online/save/UnsentWrite.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/core/log/Log.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "online/downloads/AnswerCaps.h"

namespace Quorvel {
namespace {

// A refused write holds the sections of a save that the backend hands back in one answer (see
// `AnswerCaps::c_Backend`); written as JSON texts, their escaped quotes take at most twice as much. A file far beyond
// that is no copy of ours, and what reading it costs is a few times its size.
constexpr std::size_t c_LargestFile = 4 * PlayfabOnline::AnswerCaps::c_Backend;
// The file makes a map, the player, the save number, a map of sections and a text for each of the few sections: a
// file that makes more is no copy of ours, and read whole it would make a tree a hundred times its size.
constexpr std::size_t c_MostValues = 1000;

Engine::Node ToNode(const UnsentWrite::Copy& copy) {
    Engine::Node sections = Engine::Node::Map();
    for (const auto& [key, text] : copy.texts) {
        sections.Set(key, Engine::Node(text));
    }
    Engine::Node root = Engine::Node::Map();
    root.Set("player", Engine::Node(copy.player));
    root.Set("madeOver", Engine::Node(copy.madeOver));
    root.Set("sections", std::move(sections));
    return root;
}

UnsentWrite::Copy FromNode(const Engine::Node& root) {
    UnsentWrite::Copy copy;
    copy.player = root["player"].AsText();
    copy.madeOver = static_cast<std::uint32_t>(root["madeOver"].AsUInt64());
    const Engine::Node& sections = root["sections"];
    if (copy.player.empty() || !sections.IsMap() || sections.Members().empty()) {
        root.Fail("no player or no sections");
    }
    for (const auto& [key, text] : sections.Members()) {
        if (!text.IsText()) {
            text.Fail("the section " + key + " is no text");
        }
        copy.texts[key] = text.AsText();
    }
    return copy;
}

}  // namespace

std::filesystem::path UnsentWrite::DefaultFile() {
    return Engine::DataFolders::Persistent() / "UnsentSave2025.json";
}

UnsentWrite::UnsentWrite(std::filesystem::path file) : m_File(std::move(file)) {}

const std::optional<UnsentWrite::Copy>& UnsentWrite::Kept() {
    if (!m_Read) {
        m_Read = true;
        Read();
    }
    return m_Copy;
}

void UnsentWrite::Read() {
    Engine::Files::OwnFile read = Engine::Files::ReadOwnFile(m_File, c_LargestFile);
    std::string reason;
    switch (read.Fault) {
        case Engine::Files::ReadFault::Missing:
            return;
        case Engine::Files::ReadFault::NotAFile:
            reason = "it is no regular file";
            break;
        case Engine::Files::ReadFault::TooLarge:
            reason = fmt::format("it is more than {} bytes long", c_LargestFile);
            break;
        case Engine::Files::ReadFault::Unreadable:
            reason = "it cannot be read";
            break;
        case Engine::Files::ReadFault::None:
            try {
                m_Copy = FromNode(Engine::Json::Parse(*read.Text, c_MostValues));
                Engine::Log::Info(fmt::format(
                    "[GameSave] A write that the backend refused is kept, made on save number {}", m_Copy->madeOver));
                return;
            } catch (const Engine::DataError& damage) {
                reason = damage.what();
            }
            // Keeping the file aside reads it again.
            read.Text.reset();
            break;
    }
    SetAside(reason);
}

void UnsentWrite::SetAside(const std::string& reason) {
    m_Read = true;
    m_Copy.reset();
    const std::optional<std::filesystem::path> kept = Engine::Files::KeepDamagedCopy(m_File);
    // A file that could be neither copied nor moved may hold the player's refused look: it stays as it is.
    m_LeftInPlace = !kept && Engine::Files::IsTaken(m_File);
    if (kept) {
        std::error_code error;
        std::filesystem::remove(m_File, error);
    }
    Engine::Log::Error(fmt::format("[GameSave] The kept copy of a refused write, {}, cannot be used ({}); {}",
                                   m_File.string(), reason,
                                   kept            ? "it was moved to " + kept->string()
                                   : m_LeftInPlace ? "it could not be moved aside, and is left as it is"
                                                   : "no copy of it could be kept"));
}

void UnsentWrite::Keep(Copy copy) {
    Kept();
    m_Copy = std::move(copy);
    if (m_LeftInPlace) {
        Engine::Log::Error(
            fmt::format("[GameSave] The refused write is not kept in {}, which holds a file that could "
                        "not be read nor moved aside; it lives until the app is closed",
                        m_File.string()));
        return;
    }
    if (const std::error_code error = Engine::Files::WriteAtomically(m_File, Engine::Json::Write(ToNode(*m_Copy)))) {
        Engine::Log::Error(
            fmt::format("[GameSave] The refused write cannot be kept in {}: {}; it lives until the "
                        "app is closed",
                        m_File.string(), error.message()));
    }
}

void UnsentWrite::Drop() {
    Kept();
    m_Copy.reset();
    if (m_LeftInPlace) {
        return;
    }
    std::error_code error;
    std::filesystem::remove(m_File, error);
    if (error) {
        Engine::Log::Error(fmt::format("[GameSave] The kept refused write {} cannot be removed: {}", m_File.string(),
                                       error.message()));
    }
}

}  // namespace Quorvel
