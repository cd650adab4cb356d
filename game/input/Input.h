#pragma once

#include <memory>
#include <vector>

#include "engine/core/object/Edition.h"
#include "game/input/QuorInput.h"

namespace Quorvel {

/// The queries over the input table, which it shares with its input layer. Every query answers false or 0 while
/// there is no table. Main thread only.
class Input {
public:
    using Entries = std::vector<std::shared_ptr<QuorInput>>;

    explicit Input(Engine::Edition edition) : m_Edition(edition) {}

    void Init(std::shared_ptr<Entries> inputs) { QuorInputs = std::move(inputs); }

    /// Went down in the last refresh; never while the edition's layer is blocked, and never Back together with
    /// Validate.
    bool IsPressed(InputId id) const;
    bool GetKey(InputId id) const;
    bool GetKeyUp(InputId id) const;
    /// The largest axis value among the id's entries, 0 to 1.
    float GetAxis(InputId id) const;
    /// Refreshes every entry, in table order.
    void UpdateQv();

    std::shared_ptr<Entries> QuorInputs;

private:
    template <class Query>
    bool AnyEntry(InputId id, Query query) const;

    Engine::Edition m_Edition;
};

}  // namespace Quorvel
