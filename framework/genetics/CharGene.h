#pragma once

#include "framework/genetics/Gene.h"

namespace ZADidaz::GenomIK {

/// A character from 0 to 254, NUL included.
class CharGene : public Gene {
public:
    char16_t Value() const { return m_Value; }
    void SetValue(char16_t value) { m_Value = value; }

    void Randomize() override;
    std::shared_ptr<Gene> Duplicate() const override;
    std::shared_ptr<Gene> Mutate() const override;
    void ReturnToRecycler() override;
    /// 1 unless the other is a CharGene with the same character.
    float Dif(const Gene* other) const override;
    std::string ToString() const override;

private:
    static constexpr int c_ValueCount = 255;

    char16_t m_Value = 0;
};

}  // namespace ZADidaz::GenomIK
