#pragma once

#include "game/binding/linkers/VariableLinker.h"
#include "game/binding/links/LinkableTerm.h"
#include "game/binding/variables/GameFamilies.h"

namespace Quorvel::DataAssets::Variables {

/// Shows a term. When enabled with a term whose translation is missing or empty, it hides its own object before it
/// pushes; nothing shows the object again when a translation appears. Main thread only.
class TermLinker : public VariableLinker<Term, TermVariable, TermReference, Link::LinkableTerm> {
protected:
    void OnEnable() override;
};

class TermLinkerPrevious : public PreviousLinker<TermLinker> {};

}  // namespace Quorvel::DataAssets::Variables
