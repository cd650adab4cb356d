/*
 * Pairs each pairing error with a term; a failed lookup leaves the local string empty, and that is
 * what callers get.
 */
#include "link/screens/PinCodeErrorDictionary.h"

#include "link/screens/CompanionErrorsComparer.h"

namespace QBGame {

std::string PinCodeErrorDictionary::TermFor(Quorvel::Companion::CompanionErrors error) const {
    std::string term;
    TryGetValue(error, term);
    return term;
}

void PinCodeErrorDictionary::OnDeserialize() {
    SetComparer(CompanionErrorsComparer::Instance());
}

}  // namespace QBGame
