#pragma once

#include <memory>

#include "engine/content/Asset.h"

namespace Engine {
class Sprite;
}

namespace Quorvel {

struct CareerSkillSavedData;

/// A skill of the 2025 career, set up with the content; its saved record is found or made in "skills_data" by id
/// and kept.
class CareerSkill : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<CareerSkill>& type);

    std::shared_ptr<CareerSkillSavedData> SavedData();

    std::int32_t Id() const { return m_Id; }
    std::int32_t Level() const { return m_Level; }

private:
    std::int32_t m_Id = 0;
    std::int32_t m_Level = 0;
    std::vector<Engine::Ref<Engine::Sprite>> m_Icons;
    std::shared_ptr<CareerSkillSavedData> m_SavedData;
};

}  // namespace Quorvel
