#pragma once

#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// Writes a line when its object is enabled or disabled: a developer aid for layouts that switch themselves.
class OnEnableDisableLog : public ZADidaz::QBBehaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace QBGame
