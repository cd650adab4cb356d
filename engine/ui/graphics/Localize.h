#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Engine {

/// Writes a term's translation into the `Text` beside it when enabled and whenever the language changes.
class Localize : public Behaviour {
public:
    static void Describe(TypeBuilder<Localize>& type);

    const std::string& Term() const { return m_Term; }
    /// An empty term leaves the text alone.
    void SetTerm(std::string term);

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_Term;
};

}  // namespace Engine
