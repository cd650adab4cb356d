#pragma once

#include "engine/scene/Behaviour.h"

namespace Gallery {

/// Hands the songs of its edition's catalogue, in order, to the song info linkers below it, so that the gallery
/// shows catalogue songs as a screen's rows would. A tapped row names its song in the caption "Chosen".
class SongRowsDemo : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<SongRowsDemo>& type);

protected:
    void Start() override;

private:
    void ShowChosen(const Engine::GameObject& row);
};

}  // namespace Gallery
