#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Quorvel {
class NoteReader;
}  // namespace Quorvel

namespace Gallery {

/// Sings a list of lyric syllables with the head of the 2025 body below its object (the first "Head" found at its
/// start), one note after the other, through the head's note reader (one of its own when the body has none), which
/// drives the mouth shapes as a bot's do (a fixed opening). Shows each syllable and its mouth shape. Main thread.
class LyricSinger : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<LyricSinger>& type);

protected:
    void Start() override;
    void Update() override;

private:
    void SingNext();

    Engine::Ref<Engine::Text> m_Label;
    std::vector<std::string> m_Lyrics;
    float m_NoteLength = 0.6f;  // seconds
    Engine::Ref<Quorvel::NoteReader> m_Reader;
    std::size_t m_Next = 0;
    float m_Elapsed = 0.0f;
};

}  // namespace Gallery
