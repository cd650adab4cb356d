#pragma once

#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// Makes sure that a UI event system exists: it adds one, with a standalone input module, to its own object when there
/// is none. Main thread only.
class EventSystemChecker : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<EventSystemChecker>& type);

    void Initialize();

protected:
    void Start() override;
};

}  // namespace QBGame
