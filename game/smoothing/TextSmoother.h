#pragma once

#include <string>

#include "game/binding/links/LinkableString.h"
#include "game/smoothing/SpringSmoother.h"

namespace Quorvel {

/// A spring smoother that also writes its value as text into `TextScore`: as a rounded percentage when `TextFormat`
/// holds "%", else through `TextFormat` as a composite format, both in the current culture. Main thread only.
class TextSmoother : public SpringSmoother {
public:
    static void Describe(Engine::TypeBuilder<TextSmoother>& type);

    /// The value jumps to 0, keeping the velocity, and the text follows.
    void ResetFeatMeter();

protected:
    void RefreshText();

    std::string m_TextFormat = "{0:N0}";
    Link::LinkableString m_TextScore;
};

}  // namespace Quorvel
