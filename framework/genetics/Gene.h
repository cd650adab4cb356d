#pragma once

#include <memory>
#include <string>

#include "framework/object/QBObject.h"

namespace ZADidaz::GenomIK {

/// One typed value of a genome. Genes come from and go back to the recycler's pool of their type.
class Gene : public QBObject {
public:
    virtual void Randomize() = 0;
    /// A new gene of this type with the same value.
    virtual std::shared_ptr<Gene> Duplicate() const = 0;
    /// A new gene of this type with a random value; this one stays as it is.
    virtual std::shared_ptr<Gene> Mutate() const = 0;
    virtual void ReturnToRecycler() = 0;
    /// 0 for the same value, up to 1.
    virtual float Dif(const Gene* other) const = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace ZADidaz::GenomIK
