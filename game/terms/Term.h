#pragma once

#include <string>
#include <utility>

#include "engine/core/object/Edition.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel {

/// The key of a text that the screens show, and its translation in the current language. Titles, pop-ups, hints and
/// error messages hold terms and show `Localized`. Main thread only.
class Term {
public:
    static void Describe(Engine::TypeBuilder<Term>& type);

    Term() : m_Edition(Engine::CreationEdition()) {}
    Term(std::string value) : Value(std::move(value)), m_Edition(Engine::CreationEdition()) {}
    Term(const char* value) : Term(std::string(value)) {}
    Term(std::string value, Engine::Edition edition) : Value(std::move(value)), m_Edition(edition) {}

    /// A key that already holds an inline sprite tag is display text and shows as it is. A key without translation
    /// shows as "#" and the key in 2025, so that it is seen on screen, and as nothing in 2024.
    std::string Localized() const;

    Engine::Edition Edition() const { return m_Edition; }
    const std::string& ToString() const { return Value; }
    operator const std::string&() const { return Value; }

    bool operator==(const Term& other) const { return Value == other.Value; }

    std::string Value;

private:
    Engine::Edition m_Edition;
};

}  // namespace Quorvel
