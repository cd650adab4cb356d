#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/globals/Skus.h"
#include "engine/core/reflection/Node.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel {

// The career records of the core section. The phone only carries them for the console, but it must write back
// whatever the console stored. Each `Create` appends the new record to its list in the current save; the reader
// makes records with the default constructor, which appends nothing.

struct CareerSavedData {
    static void Describe(Engine::TypeBuilder<CareerSavedData>& type);

    std::int32_t currentStepIndex = 0;
    QBGame::Language voLanguage = QBGame::Language::En;
    std::int32_t numFans = 5;
    bool finished = false;
    bool completed = false;
    bool rivalRevealed = false;
    std::string currentPerfId;
    std::vector<std::int32_t> progress;
    bool retweetUnlocked = false;
    std::int32_t singingStars = 0;
    Engine::Node unknown;
};

struct PerformanceSavedData {
    static void Describe(Engine::TypeBuilder<PerformanceSavedData>& type);
    static std::shared_ptr<PerformanceSavedData> Create(std::string id);

    std::string id;
    bool success = false;
    bool isNew = true;
    float bestScore = 0.0f;
    bool locked = true;
    Engine::Node unknown;
};

struct TutorialSavedData {
    static void Describe(Engine::TypeBuilder<TutorialSavedData>& type);
    static std::shared_ptr<TutorialSavedData> Create(std::string id);

    /// Marks the tutorial as not done again; the record stays.
    void Delete() { done = false; }

    std::string id;
    bool done = false;
    Engine::Node unknown;
};

struct BlogSavedData {
    static void Describe(Engine::TypeBuilder<BlogSavedData>& type);
    static std::shared_ptr<BlogSavedData> Create(std::int32_t id, std::int32_t authorId);

    std::int32_t id = 0;
    std::int32_t authorId = 0;
    bool isNew = true;
    Engine::Node unknown;
};

struct ActorSavedData {
    static void Describe(Engine::TypeBuilder<ActorSavedData>& type);
    static std::shared_ptr<ActorSavedData> Create(std::int32_t id);

    std::int32_t id = 0;
    bool encountered = false;
    bool isNew = false;
    bool useAlias = false;
    Engine::Node unknown;
};

struct PodcastSavedData {
    static void Describe(Engine::TypeBuilder<PodcastSavedData>& type);
    static std::shared_ptr<PodcastSavedData> Create(std::string id);

    std::string id;
    bool isNew = true;
    Engine::Node unknown;
};

struct CareerSkillSavedData {
    static void Describe(Engine::TypeBuilder<CareerSkillSavedData>& type);
    static std::shared_ptr<CareerSkillSavedData> Create(std::int32_t id);

    std::int32_t id = 0;
    std::int32_t level = 0;
    Engine::Node unknown;
};

}  // namespace Quorvel
