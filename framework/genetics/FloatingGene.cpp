/*
 * Implements a gene of one float. Duplicate carries the value over, while Mutate draws a new one
 * that owes nothing to the old.
 */
#include "framework/genetics/FloatingGene.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/math/Random.h"
#include "framework/containers/Recycler.h"

namespace ZADidaz::GenomIK {

void FloatingGene::Randomize() {
    m_Value = Engine::Random::Range(0.0f, 1.0f);
}

std::shared_ptr<Gene> FloatingGene::Duplicate() const {
    const std::shared_ptr<FloatingGene> copy = Recycler::Create<FloatingGene>();
    copy->m_Value = m_Value;
    return copy;
}

std::shared_ptr<Gene> FloatingGene::Mutate() const {
    const std::shared_ptr<FloatingGene> mutant = Recycler::Create<FloatingGene>();
    mutant->Randomize();
    return mutant;
}

void FloatingGene::ReturnToRecycler() {
    // shared_from_this needs a gene that is already held by a shared_ptr.
    Recycler::ReturnQB(std::static_pointer_cast<FloatingGene>(shared_from_this()));
}

float FloatingGene::Dif(const Gene* other) const {
    const auto* number = dynamic_cast<const FloatingGene*>(other);
    // 0.2 against 0.7 gives 0.5. SetValue takes numbers outside 0 to 1, so the gap can exceed 1;
    // Genome::Dif clamps its result.
    return number ? std::abs(m_Value - number->m_Value) : 1.0f;
}

std::string FloatingGene::ToString() const {
    return fmt::format("{}", m_Value);
}

}  // namespace ZADidaz::GenomIK
