#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/data/Value.h"
#include "framework/object/QBObject.h"
#include "framework/object/ReferenceKey.h"

namespace ZADidaz {

/// One player's controller: a table from actions to the listeners that its subclass triggers. Main thread only.
class Controller : public QBObject {
public:
    /// A listener, known by its identity: keep the pointer to remove it again.
    using Reaction = std::shared_ptr<const std::function<void(const ArrayList&)>>;

    static Reaction MakeReaction(std::function<void(const ArrayList&)> function) {
        return std::make_shared<const std::function<void(const ArrayList&)>>(std::move(function));
    }

    void Initialize() override { QBObject::Initialize(); }
    void Update() override { QBObject::Update(); }
    void Shutdown() override { QBObject::Shutdown(); }

    virtual void OnEnable() {}
    virtual void OnDisable() {}

    void RegisterListener(const ReferenceKey& action, const Reaction& reaction);
    void UnRegisterListener(const ReferenceKey& action, const Reaction& reaction);

    int PlayerId() const { return m_PlayerId; }
    void SetPlayerId(int playerId) { m_PlayerId = playerId; }
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);

protected:
    /// Calls the action's listeners in the order they registered.
    void TrigAction(const ReferenceKey& action, const ArrayList& args);

private:
    bool m_Enabled = false;
    int m_PlayerId = -1;
    std::unordered_map<ReferenceKey, std::vector<Reaction>> m_Events;
};

}  // namespace ZADidaz
