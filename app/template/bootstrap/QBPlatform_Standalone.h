#pragma once

#include "app/template/bootstrap/QBPlatform.h"

namespace QBGame {

/// The platform of phones and desktops: starts the app at its creation, also when it was a duplicate.
class QBPlatform_Standalone : public QBPlatform {
protected:
    void Awake() override;
};

}  // namespace QBGame
