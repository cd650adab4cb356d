#pragma once

#include <string>

#include "game/input/QuorInputAxis.h"

namespace Quorvel {

/// An axis entry that reads its named engine axis whenever it is asked, so it answers without a refresh. It sees one
/// half of the axis: the positive one, or the negative one when inverted.
class QuorInputAxisEngine : public QuorInputAxis {
public:
    QuorInputAxisEngine(InputId id, Engine::Edition edition, std::string axis, bool invert, float enable,
                        float disable);

    float Axis() const override;
    void SetAxis(float value) override { NewAxis = value; }
};

}  // namespace Quorvel
