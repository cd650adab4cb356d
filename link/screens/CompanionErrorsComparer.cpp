/*
 * Gives dictionaries keyed by pairing errors one shared comparer; equality and hash both use the
 * enum's integer value, so two keys that compare equal hash alike.
 */
#include "link/screens/CompanionErrorsComparer.h"

namespace QBGame {

const std::shared_ptr<const CompanionErrorsComparer>& CompanionErrorsComparer::Instance() {
    static const auto s_Instance = std::make_shared<const CompanionErrorsComparer>();
    return s_Instance;
}

bool CompanionErrorsComparer::Equals(const CompanionErrors& a, const CompanionErrors& b) const {
    return static_cast<int>(a) == static_cast<int>(b);
}

std::size_t CompanionErrorsComparer::GetHashCode(const CompanionErrors& value) const {
    return static_cast<std::size_t>(static_cast<int>(value));
}

}  // namespace QBGame
