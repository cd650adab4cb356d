#pragma once

#include <stdexcept>
#include <string>

namespace Quorvel {

/// A save section that is missing or cannot be read. `Key` names the backend user-data key.
class SectionError : public std::runtime_error {
public:
    SectionError(std::string key, const std::string& message) : std::runtime_error(message), m_Key(std::move(key)) {}

    const std::string& Key() const { return m_Key; }

private:
    std::string m_Key;
};

}  // namespace Quorvel
