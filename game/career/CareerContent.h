#pragma once

#include <string>

#include "engine/core/reflection/Node.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel {

/// A blog post of the 2025 career, as the content writes it.
struct Blog {
    static void Describe(Engine::TypeBuilder<Blog>& type);

    std::string title;
    std::string author;
    std::string description;
};

/// A podcast of the 2025 career, as the content writes it.
struct Podcast {
    static void Describe(Engine::TypeBuilder<Podcast>& type);

    std::string podcastId;
    bool isNew = false;
};

}  // namespace Quorvel
