#pragma once

#include "game/skins/Skin.h"

namespace Quorvel {

/// A component that takes a skin of any kind; one of the wrong kind leaves it with none.
class ISkinnable {
public:
    virtual ~ISkinnable() = default;

    virtual Skin* GetSkin() const = 0;
    virtual void SetSkin(Skin* skin) = 0;
};

}  // namespace Quorvel
