/*
 * Start finds the head and settles on a note reader, and Update then feeds that reader one lyric
 * each time the note length has passed. If no head with a mesh is found, m_Reader stays null and
 * Update does nothing.
 */
#include "tools/gallery/avatar/lipsync/LyricSinger.h"

#include "avatar/lipsync/NoteReader.h"
#include "avatar/lipsync/NoteReaderBlendshapes.h"
#include "avatar/props/AccessoryProp.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/core/time/Time.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Text.h"

namespace Gallery {
namespace {

const Engine::Registered<LyricSinger> c_LyricSingerType;

/// The mouth shapes of the generated head, named after the phonemes.
constexpr const char* c_Phonemes[] = {"A", "EH", "HEU", "OH", "U", "I", "O"};

}  // namespace

void LyricSinger::Describe(Engine::TypeBuilder<LyricSinger>& type) {
    type.Field("label", &LyricSinger::m_Label);
    type.Field("lyrics", &LyricSinger::m_Lyrics);
    type.Field("noteLength", &LyricSinger::m_NoteLength);
}

void LyricSinger::Start() {
    const Engine::Ref<Engine::Transform> headNode = Quorvel::AccessoryProp::FindChild(GetTransform(), "Head");
    const Engine::Ref<Engine::SkinnedMeshRenderer> head =
        headNode ? headNode->GetGameObject()->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
    if (!head || !head->SharedMesh()) {
        Engine::Log::Error("There is no head to sing with", this);
        return;
    }
    Engine::GameObject& face = *headNode->GetGameObject();
    // A body that sings by itself brings its reader along.
    if (const Engine::Ref<Quorvel::NoteReader> own = face.GetComponent<Quorvel::NoteReader>()) {
        m_Reader = own;
        return;
    }
    // Built only for a head without a reader: each phoneme is tied to the mesh's blend shape of
    // the same name, so those names have to match.
    const Engine::Ref<Quorvel::NoteReaderBlendshapes> mouth = face.AddComponent<Quorvel::NoteReaderBlendshapes>();
    mouth->skinnedMeshRenderer = head;
    for (const char* phoneme : c_Phonemes) {
        mouth->blendShapes.push_back({phoneme, head->SharedMesh()->GetBlendShapeIndex(phoneme), 1.0f});
    }
    m_Reader = face.AddComponent<Quorvel::NoteReader>();
    m_Reader->noteReaderBlendshapes = mouth;
}

void LyricSinger::Update() {
    if (!m_Reader || m_Lyrics.empty()) {
        return;
    }
    m_Elapsed += Engine::Time::Delta();
    // The test for zero starts the first note at once instead of after a whole note length.
    if (m_Elapsed >= m_NoteLength || m_Next == 0) {
        m_Elapsed = 0.0f;
        SingNext();
    }
}

void LyricSinger::SingNext() {
    // The counter keeps growing and the remainder wraps it: with three lyrics, a count of 4 sings
    // index 1. Update has already ruled out an empty list.
    const std::string& lyric = m_Lyrics[m_Next % m_Lyrics.size()];
    ++m_Next;
    // A short rest between notes lets the mouth close.
    m_Reader->LaunchNoteReader(lyric, 0.8f * m_NoteLength, true);
    if (m_Label) {
        m_Label->SetText(lyric + " · " + m_Reader->CurrentPhonemeValue());
    }
}

}  // namespace Gallery
