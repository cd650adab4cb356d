#pragma once

#include "framework/genetics/Gene.h"

namespace ZADidaz::GenomIK {

/// A number, random ones in [0, 1].
class FloatingGene : public Gene {
public:
    float Value() const { return m_Value; }
    void SetValue(float value) { m_Value = value; }

    void Randomize() override;
    std::shared_ptr<Gene> Duplicate() const override;
    std::shared_ptr<Gene> Mutate() const override;
    void ReturnToRecycler() override;
    /// The gap between the values, or 1 against another type.
    float Dif(const Gene* other) const override;
    std::string ToString() const override;

private:
    float m_Value = 0.0f;
};

}  // namespace ZADidaz::GenomIK
