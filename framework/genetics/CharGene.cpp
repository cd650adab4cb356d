/*
 * Implements a gene of one UTF-16 unit. Copies and mutants are fresh objects from the recycler, so
 * changing one leaves its source alone.
 */
#include "framework/genetics/CharGene.h"

#include "engine/core/math/Random.h"
#include "engine/core/text/Utf16.h"
#include "framework/containers/Recycler.h"

namespace ZADidaz::GenomIK {

void CharGene::Randomize() {
    // The upper bound is exclusive: 255 gives 0 to 254.
    m_Value = static_cast<char16_t>(Engine::Random::Range(0, c_ValueCount));
}

std::shared_ptr<Gene> CharGene::Duplicate() const {
    const std::shared_ptr<CharGene> copy = Recycler::Create<CharGene>();
    copy->m_Value = m_Value;
    return copy;
}

std::shared_ptr<Gene> CharGene::Mutate() const {
    const std::shared_ptr<CharGene> mutant = Recycler::Create<CharGene>();
    // The draw ignores m_Value, so a mutant can equal its source.
    mutant->Randomize();
    return mutant;
}

void CharGene::ReturnToRecycler() {
    Recycler::ReturnQB(std::static_pointer_cast<CharGene>(shared_from_this()));
}

float CharGene::Dif(const Gene* other) const {
    // The cast yields null for a null or foreign gene, which then counts as fully different.
    const auto* character = dynamic_cast<const CharGene*>(other);
    return character && character->m_Value == m_Value ? 0.0f : 1.0f;
}

std::string CharGene::ToString() const {
    return Engine::Utf16::ToUtf8(std::u16string_view(&m_Value, 1));
}

}  // namespace ZADidaz::GenomIK
