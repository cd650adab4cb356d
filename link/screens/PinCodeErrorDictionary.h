#pragma once

#include <string>

#include "game/containers/EngineDictionary.h"
#include "link/pairing/CompanionErrors.h"

namespace QBGame {

/// The term that the code screen shows for each pairing error. Main thread only.
class PinCodeErrorDictionary : public Quorvel::EngineDictionary<Quorvel::Companion::CompanionErrors, std::string> {
public:
    /// The term for `error`; empty when the dictionary has none.
    std::string TermFor(Quorvel::Companion::CompanionErrors error) const;

protected:
    void OnDeserialize() override;
};

}  // namespace QBGame
