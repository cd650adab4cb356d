#pragma once

#include <memory>
#include <string>

#include "engine/content/Asset.h"

namespace Engine {
class Sprite;
}

namespace Quorvel {

struct ActorSavedData;

/// A character of the 2025 career, set up with the content. It finds its saved record in the current save's
/// "actors" by id, makes one when there is none, and keeps it for later calls.
class Actor : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<Actor>& type);

    /// The alias once the story reveals it, else the displayed name.
    std::string GetName();
    std::shared_ptr<ActorSavedData> SavedData();

    std::int32_t Id() const { return m_Id; }
    const std::string& ObjectID() const { return m_ObjectId; }

private:
    Engine::Ref<Engine::Sprite> m_Icon;
    std::int32_t m_Id = 0;
    std::string m_ObjectId;
    std::string m_DisplayedName;
    std::string m_Alias;
    std::shared_ptr<ActorSavedData> m_SavedData;
};

}  // namespace Quorvel
