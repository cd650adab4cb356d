#pragma once

#include <memory>

#include "framework/object/QBObject.h"

namespace ZADidaz {

class Uninput;

/// A framework object that reads the touch-input manager, which it fetches when it is initialised and does not keep
/// alive.
class UninputComponent : public QBObject {
public:
    void Initialize() override;

protected:
    std::weak_ptr<Uninput> m_Uninput;
};

}  // namespace ZADidaz
