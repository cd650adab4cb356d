#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Engine {

enum class Edition { ZR2024 = 0, ZR2025 = 1 };

/// "ZR2024" or "ZR2025".
std::string_view EditionName(Edition edition);
std::optional<Edition> ParseEdition(std::string_view name);

/// The edition that the player chose; 2025 until then. Shared content is loaded with its theme and types.
Edition ActiveEdition();
void SetActiveEdition(Edition edition);

/// The edition that an object made now gets: that of the innermost scope, else the active one.
Edition CreationEdition();

/// Objects made on this thread while the scope lasts belong to its edition.
class EditionScope {
public:
    explicit EditionScope(Edition edition);
    ~EditionScope();
    EditionScope(const EditionScope&) = delete;
    EditionScope& operator=(const EditionScope&) = delete;

private:
    std::optional<Edition> m_Outer;
};

/// State that each edition has for itself, as in `ProcessState<PerEdition<Statics>>()[edition]`.
template <class T>
class PerEdition {
public:
    T& operator[](Edition edition) { return m_Values[static_cast<size_t>(edition)]; }
    const T& operator[](Edition edition) const { return m_Values[static_cast<size_t>(edition)]; }

private:
    std::array<T, 2> m_Values{};
};

}  // namespace Engine
