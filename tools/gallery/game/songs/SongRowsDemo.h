#pragma once

#include "engine/scene/Behaviour.h"

namespace Gallery {

/// Hands the songs of its edition's catalogue, in order, to the song info linkers below it, so that the gallery
/// shows catalogue songs as a screen's rows would.
class SongRowsDemo : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<SongRowsDemo>& type);

protected:
    void Start() override;
};

}  // namespace Gallery
