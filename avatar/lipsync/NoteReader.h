#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Quorvel {

class NoteReaderBlendshapes;

/// Turns the lyric text of a sung note into a mouth shape (a phoneme class such as "A" or "OH") with small letter
/// tables for English, French, Spanish and German, and hands it with the note's length to the face's
/// `NoteReaderBlendshapes`. The caller that sings calls `LaunchNoteReader` once per note. While enabled it reads the
/// lyrics in the app's language, and follows it when it changes. Main thread only.
class NoteReader : public Engine::Behaviour {
public:
    /// Phoneme and its options separated by "/", in the order in which they are tried.
    using GraphemeTable = std::vector<std::pair<std::string, std::string>>;
    enum class Language { EN, FR, ES, DE };

    static constexpr std::string_view c_NoPhoneme = "-1";

    static void Describe(Engine::TypeBuilder<NoteReader>& type);

    NoteReader();

    /// Starts a note of `length` seconds on the face.
    void LaunchNoteReader(const std::string& lyrics, float length, bool isBot);
    /// Remembers the text's phoneme without moving the mouth.
    void SendTextsRuntime(const std::string& text);
    /// "-1" when no table matches.
    std::string GetPhonemeFromGrapheme(const std::string& text) const;
    /// "-1" leaves the running note alone.
    void ApplyBlendshapes(const std::string& phoneme, float length, bool isBot);

    /// Makes the three tables of that language the active ones, until the app's language changes; English at first.
    void SetLanguage(Language language);
    /// By the language code of a culture name ("fr", "fr-FR", ...); English for one without tables.
    void SetLanguage(std::string_view cultureName);

    const std::string& CurrentPhonemeValue() const { return currentPhonemeValue; }

    Engine::Ref<NoteReaderBlendshapes> noteReaderBlendshapes;
    bool startClosed = false;
    bool endClosed = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowAppLanguage();

    static std::string Clean(const std::string& text);
    static const std::string* Search(const GraphemeTable& table, std::string_view cleaned);

    std::string currentPhonemeValue;

    GraphemeTable graphemes3EN, graphemes2EN, graphemes1EN;
    GraphemeTable graphemes3FR, graphemes2FR, graphemes1FR;
    GraphemeTable graphemes3ES, graphemes2ES, graphemes1ES;
    GraphemeTable graphemes3DE, graphemes2DE, graphemes1DE;

    const GraphemeTable* graphemes3 = nullptr;
    const GraphemeTable* graphemes2 = nullptr;
    const GraphemeTable* graphemes1 = nullptr;
};

}  // namespace Quorvel
