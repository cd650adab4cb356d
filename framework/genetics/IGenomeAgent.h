#pragma once

#include <memory>

namespace ZADidaz::GenomIK {

class Genome;

/// An actor that a genome drives in an agent-based simulation. The toolkit only attaches genomes and resets props.
class IGenomeAgent {
public:
    virtual ~IGenomeAgent() = default;

    virtual std::shared_ptr<Genome> AttachedGenome() const = 0;
    virtual void SetAttachedGenome(const std::shared_ptr<Genome>& genome) = 0;
    virtual bool IsDead() const = 0;
    virtual void EvaluateGenome() = 0;
    virtual void MarkProps() = 0;
    virtual void ResetProps() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void Activate(bool active) = 0;
    virtual void ActivateRecorderMode(bool record) = 0;
    virtual void ApplyNextInput() = 0;
};

}  // namespace ZADidaz::GenomIK
