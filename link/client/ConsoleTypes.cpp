#include "link/client/ConsoleTypes.h"

#include <fmt/format.h>

#include "engine/core/reflection/Enum.h"

namespace QBGame {

TitleStateDescription::TitleStateDescription(std::string displayName, int titleId, std::string gameId,
                                             QBGame::TitleState titleState)
    : TitleState(titleState), m_DisplayName(std::move(displayName)), m_TitleId(titleId), m_GameId(std::move(gameId)) {}

std::string TitleStateDescription::ToString() const {
    return fmt::format("TitleStateDescription : [DisplayName:{0}|GameId:{3}|TitleId:0x{1:08X}|State:{2}]",
                       m_DisplayName, static_cast<std::uint32_t>(m_TitleId), Engine::EnumName(TitleState), m_GameId);
}

}  // namespace QBGame
