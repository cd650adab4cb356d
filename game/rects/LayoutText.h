#pragma once

#include <string>

#include "engine/ui/graphics/WorldText.h"

namespace Quorvel {

/// A world-space text that hides its own object while it is empty, so that a layout closes up around it.
class LayoutText : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<LayoutText>& type);

    std::string Text() const;
    /// Shows the object for a text of one character or more; a missing text component keeps only the visibility.
    void SetText(const std::string& text);

protected:
    void Start() override;

private:
    bool Visible() const;
    void SetVisible(bool visible);

    Engine::Ref<Engine::WorldText> m_TextMesh;
};

}  // namespace Quorvel
