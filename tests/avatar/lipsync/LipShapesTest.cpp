/*
 * Checks mouth animation in two parts. In the first, a note reader turns a lyric into a phoneme, a
 * blend shape component holds that phoneme for the length of the note, and the weights on the mesh
 * follow it, scaled by the microphone or bot volume. In the second, a yes or no target is smoothed
 * into the intensity of a lip sync component. Time advances only through the frame steps a test
 * asks for, at 60 steps a second unless a length is given.
 */
#include <gtest/gtest.h>

#include "avatar/lipsync/LipsSyncSmoothDisabler.h"
#include "avatar/lipsync/NoteReader.h"
#include "avatar/lipsync/NoteReaderBlendshapes.h"
#include "avatar/props/AccessoryProp.h"
#include "engine/audio/lipsync/LipSyncBlendShape.h"
#include "engine/content/Assets.h"
#include "engine/core/math/Mathf.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

// One row of the lookup table: the text is read under the given language and must give the
// phoneme.
struct PhonemeCase {
    NoteReader::Language language;
    std::string lyrics;
    std::string phoneme;
};

class LipShapes : public Testing::EngineFixture {
protected:
    /// A face whose mesh has the mouth shapes A (0), EH (1) and OH (2), driven by a note reader.
    void SetUp() override {
        EngineFixture::SetUp();
        // The face is built inactive so that its components do not start before the renderer has a
        // mesh with the shapes they refer to. SetUp activates it as its last step.
        const Engine::Ref<Engine::GameObject> face = Build(R"(
name: Face
active: false
SkinnedMeshRenderer: {}
NoteReaderBlendshapes:
  skinnedMeshRenderer: .:SkinnedMeshRenderer
  micVolumeCurve: [[0, 0], [1, 1]]
  micVolumeVariable: {type: FloatOnChangeVariable, value: 1}
  blendShapes: [{phoneme: A, index: 0}, {phoneme: EH, index: 1}, {phoneme: OH, index: 2}]
NoteReader: {noteReaderBlendshapes: .:NoteReaderBlendshapes}
)");
        const Engine::Ref<Engine::Mesh> mesh = Engine::Mesh::Create("Mouth");
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->SetTriangles({0, 1, 2});
        for (const char* shape : {"A", "EH", "OH"}) {
            // Each shape moves all three vertices, so it has three offsets. The order of adding
            // sets the indices 0, 1 and 2 that the face's text uses.
            mesh->AddBlendShape(shape, {{0, 0.1f, 0}, {0, 0.1f, 0}, {0, 0.1f, 0}});
        }
        renderer = face->GetComponent<Engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh.Get());
        mouth = face->GetComponent<NoteReaderBlendshapes>();
        reader = face->GetComponent<NoteReader>();
        face->SetActive(true);
    }

    // Weights run on a scale of 0 to 100, not 0 to 1, as the factor of 100 in the test of shared
    // shapes shows.
    float Weight(int index) const { return renderer->GetBlendShapeWeight(index); }

    Engine::Ref<Engine::SkinnedMeshRenderer> renderer;
    Engine::Ref<NoteReaderBlendshapes> mouth;
    Engine::Ref<NoteReader> reader;
};

TEST_F(LipShapes, TheLettersOfALyricGiveTheFirstMatchingPhonemeOfTheLongestTable) {
    using L = NoteReader::Language;
    // The text "-1" stands for no phoneme. It is the answer for empty input, for input with no
    // letters and for letters that match no table entry.
    const std::vector<PhonemeCase> cases = {
        {L::EN, "Hello!", "EH"},  // no three-letter match; "el" of EH comes before OH's options
        {L::EN, "u", "HEU"},      // listed before U
        {L::EN, "Fight", "A"},    // three letters: "igh"
        {L::EN, "ya", "A"},       // two letters without a match fall to one letter, where A comes first
        {L::EN, "  - '?", "-1"},  // nothing is left
        {L::EN, "", "-1"},       {L::EN, "zzz", "-1"},
        {L::FR, "ÉTÉ", "EH"},  // lower-cased letter by letter, accents too
        {L::FR, "où", "U"},    // two letters, not four bytes
        {L::ES, "qué", "EH"},    {L::DE, "Ja", "A"},
        {L::DE, "so", "O"},
    };
    for (const PhonemeCase& test : cases) {
        // One reader serves all rows, so the language is set before each lookup and must not carry
        // over from the row before.
        reader->SetLanguage(test.language);
        EXPECT_EQ(reader->GetPhonemeFromGrapheme(test.lyrics), test.phoneme) << test.lyrics;
    }
    // A locale name chooses the language by its first part: de-AT gives O for "so", just as DE
    // does in the table.
    reader->SetLanguage("de-AT");
    EXPECT_EQ(reader->GetPhonemeFromGrapheme("so"), "O");
    reader->SetLanguage("pl-PL");  // no tables of its own
    // The answer OH differs from the German O, so an unsupported locale does not leave the
    // previous language in place.
    EXPECT_EQ(reader->GetPhonemeFromGrapheme("so"), "OH");
}

TEST_F(LipShapes, ASungNoteOpensTheMouthInItsShapeAndItClosesAfterwards) {
    reader->LaunchNoteReader("la", 0.5f, false);
    EXPECT_EQ(reader->CurrentPhonemeValue(), "A");
    // Fifteen steps are 0.25 s, half of the 0.5 s note, so the mouth is checked while the note
    // still sounds.
    Step(15);
    EXPECT_GT(Weight(0), 10.0f);
    EXPECT_EQ(Weight(1), 0.0f);
    EXPECT_EQ(Weight(2), 0.0f);

    // A text that matches nothing leaves the note running.
    reader->LaunchNoteReader("???", 1.0f, false);
    EXPECT_EQ(mouth->Phoneme(), "A");

    ASSERT_TRUE(WaitUntil([&] { return mouth->Phoneme().empty(); }, 1.0));
    // The phoneme is cleared when the note ends, but the weight falls gradually. One more second
    // lets it sink below 0.5, which is why the check is not for exactly 0.
    Step(60);
    EXPECT_LT(Weight(0), 0.5f);

    // A new note glides from one shape to the other.
    reader->LaunchNoteReader("oh", 2.0f, false);
    Step(30);
    EXPECT_GT(Weight(2), Weight(0));
}

TEST_F(LipShapes, ASingerWithoutVoiceKeepsTheMouthShut) {
    // The fixture's curve maps volume 0 to 0, so the phoneme is set but its weight is multiplied
    // by nothing.
    mouth->micVolumeVariable->SetValue(0.0f);
    reader->LaunchNoteReader("la", 1.0f, false);
    Step(30);
    EXPECT_EQ(Weight(0), 0.0f);
    EXPECT_EQ(mouth->Volume(), 0.0f);
}

TEST_F(LipShapes, ABotOpensByAFixedAmountAndMayStartClosed) {
    // Silence on the microphone shows that a bot's volume does not come from it: the singer in the
    // previous test stayed shut with the same value.
    mouth->micVolumeVariable->SetValue(0.0f);
    reader->startClosed = true;
    reader->LaunchNoteReader("la", 1.0f, true);
    ASSERT_TRUE(mouth->IsBot());
    Step(8);  // 0.13 s: still in the closed start
    EXPECT_GT(mouth->Volume(), 0.0f);
    EXPECT_EQ(Weight(0), 0.0f);
    // Together with the 8 steps before, this makes 18 steps or 0.3 s, which is past the closed
    // start.
    Step(10);
    EXPECT_GT(Weight(0), 0.0f);
    // The volume approaches the bot's fixed amount from below; the small margin allows for float
    // rounding.
    EXPECT_LT(mouth->Volume(), NoteReaderBlendshapes::c_BotVolume + 1e-4f);

    // A singer never has the closed window, whatever the reader's setting.
    reader->LaunchNoteReader("la", 1.0f, false);
    EXPECT_FALSE(mouth->IsBot());
}

TEST_F(LipShapes, EntriesOnOneShapeAddUp) {
    // Two equal entries share shape 0, and each ends at a normalised weight of 0.5. Their
    // contributions are summed, 0.5 + 0.5 = 1, so the shape reaches the volume times 100. If the
    // second entry overwrote the first, it would reach just half of that.
    mouth->blendShapes = {{"A", 0, 1.0f}, {"A", 0, 1.0f}};
    reader->LaunchNoteReader("la", 2.0f, false);
    Step(20);
    const NoteReaderBlendshapes::BlendShapeInfo& one = mouth->BlendShapes()[0];
    EXPECT_FLOAT_EQ(one.normalizedWeight, 0.5f);
    EXPECT_NEAR(Weight(0), 2.0f * one.normalizedWeight * mouth->Volume() * 100.0f, 1e-3f);
}

TEST_F(LipShapes, ADrivenNoteMovesTheMouthOfTheSingersHead) {
    const Engine::Ref<Engine::GameObject> body =
        Engine::Instantiate(Engine::Assets::Load<Engine::GameObject>("Avatar/Bodies/Singer2025"));
    const Engine::Ref<Engine::Transform> headNode = AccessoryProp::FindChild(body->GetTransform(), "Head");
    ASSERT_TRUE(headNode);
    const Engine::Ref<Engine::SkinnedMeshRenderer> head =
        headNode->GetGameObject()->GetComponent<Engine::SkinnedMeshRenderer>();
    const Engine::Ref<Engine::Mesh> mesh = head->SharedMesh();
    // The fixture's mouth is pointed at the singer's head, so the reader drives a real body's
    // mesh. The entries are rebuilt because the old indices belong to the small test mesh.
    mouth->skinnedMeshRenderer = head;
    mouth->blendShapes.clear();
    for (const char* phoneme : {"A", "EH", "HEU", "OH", "U", "I", "O"}) {
        const int index = mesh->GetBlendShapeIndex(phoneme);
        // A negative index means that the mesh has no shape of that name, so the test stops before
        // such an index gets into the list.
        ASSERT_GE(index, 0) << phoneme;
        mouth->blendShapes.push_back({phoneme, index, 1.0f});
    }
    // The closed face is baked before the note starts and kept in its own mesh, since a later bake
    // into the same mesh would leave nothing to compare with.
    const Engine::Ref<Engine::Mesh> closed = Engine::Mesh::Create();
    head->BakeMesh(*closed);

    reader->LaunchNoteReader("Love!", 1.0f, false);  // "ov" of OH
    Step(20);
    EXPECT_GT(head->GetBlendShapeWeight(mesh->GetBlendShapeIndex("OH")), 10.0f);
    const Engine::Ref<Engine::Mesh> singing = Engine::Mesh::Create();
    head->BakeMesh(*singing);
    EXPECT_NE(singing->Vertices(), closed->Vertices());
}

// Builds the smoothing component next to the lip sync component it writes to, so that a test can
// compare the smoothed value with the intensity that arrives.
class LipSyncSmoothing : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const Engine::Ref<Engine::GameObject> object = Build(
            "name: Lips\nLipSyncBlendShape: {}\nLipsSyncSmoothDisabler: {lipSyncBlendShape: .:LipSyncBlendShape}");
        lips = object->GetComponent<LipsSyncSmoothDisabler>();
        output = object->GetComponent<Engine::LipSyncBlendShape>();
    }

    Engine::Ref<LipsSyncSmoothDisabler> lips;
    Engine::Ref<Engine::LipSyncBlendShape> output;
};

TEST_F(LipSyncSmoothing, ALongFrameCountsAsTheLongestStepAndTheSpeedIsLimited) {
    lips->SetBool(true);
    // The frame lasts 0.2 s but counts as 0.05 s, so the expected value is computed with 0.05 as
    // its time step.
    Engine::FrameLoop::Step(0.2);
    float velocity = 0.0f;
    const float expected = Engine::Mathf::SmoothDamp(0.0f, 1.0f, velocity, 1.0f, 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(lips->SmoothedValue(), expected);
    EXPECT_FLOAT_EQ(output->Intensity(), expected);
    EXPECT_LE(lips->CurrentVelocity(), lips->MaxSpeed);

    // At most one unit a second: still on the way after half a second.
    Step(30);
    // The bound follows from the speed limit: the first frame adds at most 0.05, and 30 steps at
    // one unit a second add at most 0.5, together 0.55.
    EXPECT_LT(lips->SmoothedValue(), 0.55f);
    EXPECT_GT(lips->SmoothedValue(), 0.0f);
}

TEST_F(LipSyncSmoothing, EnablingJumpsToTheLastTargetAndTheCurveSnapsWhenClose) {
    lips->SetBool(true);
    Step();
    lips->SetEnabled(false);  // the target 1 is kept
    // One short step has barely moved the value away from 0, so reading exactly 1 here means that
    // it jumped to the target and did not glide there.
    EXPECT_EQ(lips->SmoothedValue(), 1.0f);
    // The target changes while the component is disabled. Enabling does not jump to this new
    // target: the value is still 1 and the velocity 0, so the glide down starts from rest.
    lips->SetBool(false);
    lips->SetEnabled(true);
    EXPECT_EQ(lips->SmoothedValue(), 1.0f);
    EXPECT_EQ(lips->CurrentVelocity(), 0.0f);
    Step();
    EXPECT_LT(lips->SmoothedValue(), 1.0f);  // then glides to the new target

    lips->useCurve = true;
    lips->SmoothCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    lips->SetBool(true);
    lips->ResetFeatMeter();
    // The reset puts the value at 0 at once, even though the target has just been set to 1.
    EXPECT_EQ(lips->SmoothedValue(), 0.0f);
    lips->SetBool(false);
    // Value and target are both 0 now, so a step in curve mode must leave the value where it is.
    Step();
    EXPECT_EQ(lips->SmoothedValue(), 0.0f);
    lips->SetBool(true);
    ASSERT_TRUE(WaitUntil([&] { return lips->SmoothedValue() >= 0.99f; }, 10.0));
    // The first value at or above 0.99 still comes from the curve. Taking over the target happens
    // in the step after it, so both states can be seen.
    EXPECT_LT(lips->SmoothedValue(), 1.0f);
    Step();
    EXPECT_EQ(lips->SmoothedValue(), 1.0f);  // within 0.01 it takes the target itself
}

}  // namespace
}  // namespace Quorvel
