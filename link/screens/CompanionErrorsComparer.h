#pragma once

#include <memory>

#include "game/containers/EngineDictionary.h"
#include "link/pairing/CompanionErrors.h"

namespace QBGame {

/// Compares pairing errors by their numbers, so that a value outside the named ones still finds its entry.
class CompanionErrorsComparer : public Quorvel::IEqualityComparer<Quorvel::Companion::CompanionErrors> {
public:
    using CompanionErrors = Quorvel::Companion::CompanionErrors;

    /// One comparer for every dictionary, made on first use.
    static const std::shared_ptr<const CompanionErrorsComparer>& Instance();

    bool Equals(const CompanionErrors& a, const CompanionErrors& b) const override;
    std::size_t GetHashCode(const CompanionErrors& value) const override;
};

}  // namespace QBGame
