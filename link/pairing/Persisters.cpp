/*
 * Passes each call straight to the preferences under the one key given at construction, so two
 * persisters made with the same key read and overwrite the same text.
 */
#include "link/pairing/Persisters.h"

#include "engine/core/storage/Preferences.h"

namespace Quorvel::Companion {

void PlayerPrefsLocalPersister::Persist(const std::string& value) {
    Engine::Preferences::SetString(m_Key, value);
}

bool PlayerPrefsLocalPersister::Exist() const {
    return Engine::Preferences::HasKey(m_Key);
}

std::string PlayerPrefsLocalPersister::Retrieve() const {
    return Engine::Preferences::GetString(m_Key);
}

void PlayerPrefsLocalPersister::Delete() {
    Engine::Preferences::DeleteKey(m_Key);
}

}  // namespace Quorvel::Companion
