#pragma once

#include <functional>
#include <string>

#include "framework/object/QBBehaviour.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace QBGame {

/// A name label that follows an object of the game world on the UI. The first one made is the template of the others
/// and stays hidden. Main thread only.
class IOName : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<IOName>& type);

    /// A copy of the template beside it, following `toFollow`; null, with an error, without a template.
    static Engine::Ref<IOName> CreateUIName(Engine::GameObject* toFollow, const std::string& name);

    /// How far above its object a label stands, in heights of the labels' parent. The general settings row gives it;
    /// 0 until the shell sets the source.
    static void SetNameOffsetSource(std::function<float()> source);

    void UpdatePosition();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::RectTransform> m_ParentTransform;
    Engine::Ref<Engine::GameObject> m_ToFollow;
    Engine::Ref<Engine::Text> m_Text;
};

}  // namespace QBGame
