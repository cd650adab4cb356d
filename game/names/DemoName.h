#pragma once

#include <string>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Shows what the name builder makes of the lists of a NameGenerator in the same scene: a button for each list
/// fills a grid with generated names. Main thread only.
class DemoName : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<DemoName>& type);

protected:
    void Start() override;
    void OnGUI() override;

private:
    Engine::Routine LayOutWhenImported();
    void Fill(int templateIndex, int looseliness);
    void FillFullNames();
    void LayOutGrid(int columns, int rows);

    bool m_Ready = false;
    std::vector<Engine::Rect> m_Areas;
    std::vector<std::string> m_Names;
};

}  // namespace Quorvel
