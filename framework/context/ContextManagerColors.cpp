// The pool of colours that users take and give back.

#include <string>

#include "framework/context/ContextManager.h"
#include "framework/extensions/ColorExtensions.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::Context {

// No list removes the pool, while an empty list leaves a pool without slots. Both vectors are set
// and reset together and share their indices.
void ContextManager::SetAvailableColors(std::optional<Colors> colors, float minBright, float maxBright) {
    m_AvailableColors = std::move(colors);
    if (!m_AvailableColors) {
        m_ColorsAvailability.reset();
        return;
    }
    m_ColorsAvailability = std::vector<bool>(m_AvailableColors->size(), true);
    for (Engine::Color& color : *m_AvailableColors) {
        color = EngineExtensions::AdjustLit(color, minBright, maxBright);
    }
}

// Identifiers from c_AiIdStart up take the first free slot; lower ones get only the slot of their
// own number. With four colours and slots 0 and 1 taken, user 200 gets slot 2, user 3 gets slot 3,
// and user 5 gets none.
void ContextManager::AttributeColor(UserContext& uc, int userId) {
    const int count = m_ColorsAvailability ? static_cast<int>(m_ColorsAvailability->size()) : 0;
    int found = -1;
    if (userId >= c_AiIdStart) {
        for (int i = 0; i < count; ++i) {
            if ((*m_ColorsAvailability)[i]) {
                found = i;
                break;
            }
        }
    } else if (userId >= 0 && userId < count && (*m_ColorsAvailability)[userId]) {
        found = userId;
    }
    if (found < 0) {
        QBLog::LBError("Error", "ContextManager.AttributeColor - Unable to attribute a color, userId: ", userId,
                       "m_ColorsAvailability.Length: ", count);
        // Without a slot the user turns opaque black, with index -1 and nothing to give back.
        uc.SetColor({0.0f, 0.0f, 0.0f, 1.0f});
        uc.m_ColorIdx = -1;
        uc.SetReturnColor(false);
        return;
    }
    uc.SetColorIdx(found);
    uc.SetReturnColor(true);
    uc.SetColor((*m_AvailableColors)[found]);
}

void ContextManager::SetColorAvailability(int idx, bool free) {
    // Index -1, held by a user without a slot, is ignored here, so callers need not check for it.
    if (!m_ColorsAvailability || idx < 0 || idx >= static_cast<int>(m_ColorsAvailability->size())) {
        return;
    }
    if ((*m_ColorsAvailability)[idx] == free) {
        QBLog::Log("Debug", "SetColorAvailability failed, the colorIdx '" + std::to_string(idx) +
                                "' was already set on '" + (free ? "True" : "False") + "'");
    }
    (*m_ColorsAvailability)[idx] = free;
}

void ContextManager::ReturnColor(int colorIdx) {
    SetColorAvailability(colorIdx, true);
}

// Freeing comes before taking, so that passing the same index twice leaves the slot taken. From -1
// to 2, only slot 2 changes.
void ContextManager::RefreshColorAvailability(int previousColorIdx, int colorIdx) {
    SetColorAvailability(previousColorIdx, true);
    SetColorAvailability(colorIdx, false);
}

}  // namespace ZADidaz::Context
