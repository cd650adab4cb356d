#pragma once

#include <map>
#include <vector>

#include "framework/gestures/UninputComponent.h"

namespace ZADidaz {

/// On a desktop, settles two mouse buttons pressed in one frame: a rule says which of the pair wins, and the loser's
/// touch is invalidated in Uninput. Three buttons at once all lose. On a phone it does nothing.
class MouseLimiter : public UninputComponent {
public:
    enum class EMouseButton { Left, Right, Middle, None, Count };

    void Initialize() override;
    void Update() override;

    /// The pair is unordered; `priority` is the winner, or None when both lose. A later rule replaces an earlier one.
    void AddLimit(EMouseButton btn1, EMouseButton btn2, EMouseButton priority);
    /// Count when the pair has no rule.
    EMouseButton GetPriority(EMouseButton btn1, EMouseButton btn2) const;
    bool IsActive() const { return m_Active; }

private:
    struct Pressed {
        EMouseButton Button;
        int Index;  // in Uninput's touch list
    };

    void CheckForInputConflict();
    static void OrderPriority(EMouseButton& btn1, EMouseButton& btn2);
    std::vector<EMouseButton> GetTouchesToInvalidate(EMouseButton btn1, EMouseButton btn2) const;

    bool m_Active = true;
    std::map<EMouseButton, std::map<EMouseButton, EMouseButton>> m_PriorityTable;
    std::vector<Pressed> m_TestButtons;
};

}  // namespace ZADidaz
