#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/globals/Skus.h"
#include "engine/core/reflection/Node.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel::ZR2024 {

// The story-mode records of the 2024 shared-readable section. The phone carries them for the console. Each
// `Create` appends the new record to its list in the current 2024 save.

/// The console's story state. Its four story flags are not declared: their keys are the console's, so they are
/// kept with the other unknown members and written back as they came.
struct CareerSavedData {
    enum class DialogueCategory : std::int32_t { History = 0, Performance = 1 };
    enum class Road : std::int32_t { A = 0, B = 1 };
    enum class Gender : std::int32_t { Women = 0, Men = 1 };

    static void Describe(Engine::TypeBuilder<CareerSavedData>& type);

    ::ZR2024::QBGame::Language voiceoverLanguage = ::ZR2024::QBGame::Language::En;
    DialogueCategory category = DialogueCategory::History;
    std::int32_t reputation = -1;
    std::int32_t progress = -1;
    std::int32_t perfProgress = 0;
    Road road = Road::A;
    Gender gender = Gender::Men;
    bool isFriend = false;
    bool isSolo = false;
    bool isMainstream = false;
    std::int32_t currentChapter = 1;
    std::int32_t nbFans = 0;
    bool newBlog = false;
    bool newCharacter = false;
    std::int32_t lastPerfId = -1;
    std::string nextPerfName;
    bool isComplete = false;
    Engine::Node unknown;
};

struct BlogSavedData {
    static void Describe(Engine::TypeBuilder<BlogSavedData>& type);
    static std::shared_ptr<BlogSavedData> Create(std::int32_t id, std::string name);

    std::int32_t id = 0;
    std::string name;
    bool isPassed = false;
    bool isNew = false;
    std::vector<std::string> tabChoices;
    Engine::Node unknown;
};

struct ActorSavedData {
    static void Describe(Engine::TypeBuilder<ActorSavedData>& type);
    static std::shared_ptr<ActorSavedData> Create(std::int32_t id);

    std::int32_t id = 0;
    bool isEncountered = false;
    bool isNew = false;
    bool useAlias = false;
    Engine::Node unknown;
};

struct CareerAchievementSavedData {
    static void Describe(Engine::TypeBuilder<CareerAchievementSavedData>& type);
    static std::shared_ptr<CareerAchievementSavedData> Create(std::int32_t id);

    std::int32_t id = 0;
    bool unlocked = false;
    Engine::Node unknown;
};

struct CareerSkillSavedData {
    static void Describe(Engine::TypeBuilder<CareerSkillSavedData>& type);
    static std::shared_ptr<CareerSkillSavedData> Create(std::int32_t id);

    std::int32_t id = 0;
    std::int32_t currentLevel = 0;
    Engine::Node unknown;
};

/// A blog post waiting to be shown.
struct NewBlog {
    static void Describe(Engine::TypeBuilder<NewBlog>& type);

    std::int32_t indexDialogue = 0;
    std::string name;
    std::int32_t id = 0;
    std::int32_t chapter = 0;
    Engine::Node unknown;
};

}  // namespace Quorvel::ZR2024
