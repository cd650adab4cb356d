#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace Engine {
class Sprite;
}

namespace Quorvel::ZR2024 {

struct ActorSavedData;
struct BlogSavedData;
struct CareerAchievementSavedData;
struct CareerSkillSavedData;

/// A character of the 2024 story. Its name needs the saved record that an earlier `SavedData` left on it.
class Actor : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<Actor>& type);

    /// "Actor" until the saved record was asked for; then the alias when the story revealed it.
    std::string GetName() const;
    std::int32_t Id() const { return m_Id; }
    /// Found by id in "SavedActors", or made there, and kept.
    std::shared_ptr<ActorSavedData> SavedData();

    /// The name fragment of the actor's body in the scene; empty for an actor made in code.
    const std::string& ObjectID() const { return m_ObjectId; }

private:
    Engine::Ref<Engine::Sprite> m_Icon;
    std::int32_t m_Id = 0;
    std::string m_ObjectId;
    std::string m_DisplayedName;
    std::string m_Alias;
    std::shared_ptr<ActorSavedData> m_SavedData;
};

/// A skill of the 2024 story; its record lives in "SkillsSavedData".
class CareerSkill : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<CareerSkill>& type);

    std::shared_ptr<CareerSkillSavedData> SavedData();

private:
    std::int32_t m_Id = 0;
    std::int32_t m_Level = 0;
    std::vector<Engine::Ref<Engine::Sprite>> m_Icons;
    std::shared_ptr<CareerSkillSavedData> m_SavedData;
};

/// An achievement of the 2024 story; its record lives in "AchievementsSavedData".
class CareerAchievement : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<CareerAchievement>& type);

    std::shared_ptr<CareerAchievementSavedData> SavedData();

private:
    std::int32_t m_Id = 0;
    std::int32_t m_SlotId = 0;
    Engine::Ref<Engine::Sprite> m_Icon;
    std::shared_ptr<CareerAchievementSavedData> m_SavedData;
};

enum class BlogType : std::int32_t { Post = 0, Retweet = 1 };

/// A blog post of the 2024 story made at run time: a retweet of the given chapter.
class Blog {
public:
    /// Takes the saved record with that id, else the first with that name, else a new one.
    Blog(std::int32_t id, std::string name, std::int32_t chapter);

    BlogType Type() const { return m_Type; }
    std::int32_t Chapter() const { return m_Chapter; }
    const std::string& Description() const { return m_Description; }
    const std::shared_ptr<BlogSavedData>& SavedData() const { return m_SavedData; }

private:
    BlogType m_Type = BlogType::Retweet;
    std::string m_Description;
    std::int32_t m_Chapter = 0;
    std::shared_ptr<BlogSavedData> m_SavedData;
};

}  // namespace Quorvel::ZR2024
