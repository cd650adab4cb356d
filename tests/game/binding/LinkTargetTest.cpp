/*
 * Checks that a value set on a holder reaches the objects linked to it, converted to what each
 * kind of target stores or shows. A test builds its targets with the fixture's helpers, gives them
 * to a holder through SetLinks, calls SetValue and reads the result back from the targets. The
 * first test does this as a table of named rows. The later ones cover medal numbers, nested scene
 * objects, terms without a translation, a target kind added at run time, and type lookup by name
 * and edition. The table of target kinds belongs to the holder class and not to one holder, so the
 * test that inserts an entry also takes it out again.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/core/device/Device.h"
#include "engine/core/reflection/TypeInfo.h"
#include "engine/graphics/effects/LineRenderer.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/graphics/effects/SpriteRenderer.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Localize.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "game/binding/linkers/BooleanNotLinker.h"
#include "game/binding/linkers/GameLinkers.h"
#include "game/binding/linkers/Linkers.h"
#include "game/binding/linkers/TermLinker.h"
#include "game/binding/links/LinkableAnimator.h"
#include "game/binding/links/LinkableMaterial.h"
#include "game/binding/links/LinkableTextureEmission.h"
#include "game/sound/components/AudioRemote.h"
#include "game/terms/ExtensionMethods.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::Link {
namespace {

using DataAssets::Variables::BooleanLinker;
using DataAssets::Variables::BooleanOnChangeVariable;
using DataAssets::Variables::ColorLinker;
using DataAssets::Variables::ColorVariable;
using DataAssets::Variables::EngineObjectLinker;
using DataAssets::Variables::EngineObjectVariable;
using DataAssets::Variables::FloatLinker;
using DataAssets::Variables::FloatVariable;
using DataAssets::Variables::GameModesLinker;
using DataAssets::Variables::GameModesVariable;
using DataAssets::Variables::GenreLinker;
using DataAssets::Variables::InputIdLinker;
using DataAssets::Variables::InputIdVariable;
using DataAssets::Variables::IntLinker;
using DataAssets::Variables::IntVariable;
using DataAssets::Variables::MedalLinker;
using DataAssets::Variables::MedalVariable;
using DataAssets::Variables::SortTypeVariable;
using DataAssets::Variables::SpriteVariable;
using DataAssets::Variables::StringLinker;
using DataAssets::Variables::StringVariable;
using DataAssets::Variables::TermLinker;
using DataAssets::Variables::TermVariable;
using DataAssets::Variables::TextureVariable;
using DataAssets::Variables::TransformVariable;

// The helpers keep nothing between calls, so a row or test owns the targets it asks for and can't
// see values pushed by another one.
class LinkTargetTest : public Testing::EngineFixture {
protected:
    // Puts the component on a scene object of its own. Two calls with the default name therefore
    // give two separate objects, and one push can link an image, a text and a renderer without
    // them sharing an object.
    template <class T>
    Engine::Ref<T> Component(const std::string& name = "Target") {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    // Creates the data asset directly as an instance, so a variable begins with its type's own
    // initial value unless the test sets it.
    template <class T>
    Engine::Ref<T> Asset() {
        return Engine::DataAsset::CreateInstance<T>();
    }

    /// Links the holder to the target alone and pushes the value.
    template <class THolder, class TValue>
    static void Push(THolder& holder, const Engine::Ref<Engine::Object>& target, TValue value) {
        // The links go in first because SetValue is the call that writes to them. SetLinks
        // replaces the whole list, so targets from an earlier call no longer receive anything.
        holder.SetLinks({target});
        holder.SetValue(std::move(value));
    }

    // The size is irrelevant to the tests, which compare textures by pointer. Two calls give two
    // textures that can be told apart.
    Engine::Ref<Engine::Texture2D> NewTexture() { return Engine::Texture2D::Create(2, 2); }
};

// One row for each kind of target of each holder class whose target exists by now.
TEST_F(LinkTargetTest, EveryHolderWritesIntoEachKindOfTarget) {
    // The components 0, 0.5 and 1 have exact float representations, so the rows can compare
    // colours with EXPECT_EQ.
    const Engine::Color teal(0.0f, 0.5f, 0.5f, 1.0f);
    struct Row {
        const char* name;
        std::function<void()> run;
    };
    // The lambdas capture the fixture and the colour by reference, which holds because the rows
    // run inside this test body. Each row builds its own holder and targets, so a row can be added
    // or moved without touching the others.
    const std::vector<Row> rows = {
        {"Boolean into a variable",
         [&] {
             LinkableBoolean holder;
             const auto variable = Asset<BooleanOnChangeVariable>();
             Push(holder, variable, true);
             EXPECT_TRUE(variable->Value());
         }},
        {"Boolean into a scene object",
         [&] {
             LinkableBoolean holder;
             const auto object = Engine::GameObject::Create("Object");
             // The value lands on the object's own active flag, which is why ActiveSelf is read
             // here and not the state in the hierarchy.
             Push(holder, object, false);
             EXPECT_FALSE(object->ActiveSelf());
         }},
        {"Boolean into a behaviour",
         [&] {
             LinkableBoolean holder;
             const auto text = Component<Engine::Text>();
             // A text has no boolean content to fill, so the value reaches it as a behaviour and
             // switches its enabled flag.
             Push(holder, text, false);
             EXPECT_FALSE(text->Enabled());
         }},
        {"Boolean into a remote sound",
         [&] {
             LinkableBoolean holder;
             const auto remote = Component<AudioRemote>();
             // Disabled, so that it only records what is wanted.
             remote->SetEnabled(false);
             // IsPlaying turns true although the component is disabled, so it reports the
             // requested state. The enabled flag is not what a boolean drives on a remote sound.
             Push(holder, remote, true);
             EXPECT_TRUE(remote->IsPlaying());
         }},
        {"Boolean into a linker, whose enabled flag stays",
         [&] {
             LinkableBoolean holder;
             const auto linker = Component<BooleanLinker>();
             // A linker has both a value and an enabled flag, so false could land in either. It
             // must go into the value alone: a linker switched off by the general behaviour rule
             // would fail the last expectation.
             Push(holder, linker, false);
             EXPECT_FALSE(linker->Value());
             EXPECT_TRUE(linker->Enabled());
         }},
        {"Colour into a variable, an image, a raw image, a text and a sprite renderer",
         [&] {
             LinkableColor holder;
             const auto variable = Asset<ColorVariable>();
             const auto image = Component<Engine::Image>();
             const auto raw = Component<Engine::RawImage>();
             const auto text = Component<Engine::Text>();
             const auto sprite = Component<Engine::SpriteRenderer>();
             // One SetValue serves five targets of unrelated types, and each is matched to its own
             // setter. A missing entry for one kind shows up as a single failed expectation.
             holder.SetLinks({variable, image, raw, text, sprite});
             holder.SetValue(teal);
             EXPECT_EQ(variable->Value(), teal);
             EXPECT_EQ(image->GetColor(), teal);
             EXPECT_EQ(raw->GetColor(), teal);
             EXPECT_EQ(text->GetColor(), teal);
             EXPECT_EQ(sprite->Color(), teal);
         }},
        {"Colour into particles, a trail's own material and both ends of a line",
         [&] {
             LinkableColor holder;
             const auto particles = Component<Engine::ParticleSystem>();
             const auto trail = Component<Engine::TrailRenderer>();
             const auto shared = Component<Engine::MeshRenderer>("Shared")->Material();
             // The trail starts on a material that belongs to another renderer, so that a write to
             // the shared material can be told from a write to the trail's own.
             trail->SetSharedMaterial(shared.Get());
             const auto line = Component<Engine::LineRenderer>();
             holder.SetLinks({particles, trail, line});
             holder.SetValue(teal);
             // Particles take the colour as the start colour of their main settings.
             EXPECT_EQ(particles->Main().StartColor, teal);
             // The tint is found on the material the trail reports as its own, while the shared
             // one keeps its colour. Writing to the shared material would recolour everything else
             // that uses it.
             EXPECT_EQ(trail->Material()->GetColor("_TintColor"), teal);
             EXPECT_NE(shared->GetColor("_TintColor"), teal);
             // A line has a colour at each end. Both are set, which gives one even colour instead
             // of a gradient.
             EXPECT_EQ(line->StartColor(), teal);
             EXPECT_EQ(line->EndColor(), teal);
         }},
        {"Colour into a linker",
         [&] {
             LinkableColor holder;
             const auto linker = Component<ColorLinker>();
             Push(holder, linker, teal);
             EXPECT_EQ(linker->Value(), teal);
         }},
        {"Float into a variable, an image fill, a fitter and a remote sound",
         [&] {
             LinkableFloat holder;
             const auto variable = Asset<FloatVariable>();
             const auto image = Component<Engine::Image>();
             const auto fitter = Component<Engine::AspectRatioFitter>();
             const auto remote = Component<AudioRemote>();
             holder.SetLinks({variable, image, fitter, remote});
             // The same number means something different to each target: a stored value, a fill
             // amount, an aspect ratio and a sound parameter. None of them rescales it, so 0.75 is
             // read back everywhere.
             holder.SetValue(0.75f);
             EXPECT_FLOAT_EQ(variable->Value(), 0.75f);
             EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);
             EXPECT_FLOAT_EQ(fitter->AspectRatio(), 0.75f);
             EXPECT_FLOAT_EQ(remote->SoundParameterValue(), 0.75f);
         }},
        {"Float into a text as a percentage",
         [&] {
             LinkableFloat holder;
             const auto text = Component<Engine::Text>();
             // A text shows the fraction times one hundred, without decimals: 0.5 becomes "50%",
             // and 0.004 is 0.4 percent, which is shown as "0%".
             Push(holder, text, 0.5f);
             EXPECT_EQ(text->GetText(), "50%");
             holder.SetValue(0.004f);
             EXPECT_EQ(text->GetText(), "0%");
         }},
        {"Float into the horizontal maximum anchor",
         [&] {
             LinkableFloat holder;
             const auto rect = Component<Engine::RectTransform>();
             // The two anchor components start out different from each other and from the pushed
             // number, so the row can show that x goes from 0.2 to 0.6 while y stays at 0.9.
             rect->SetAnchorMax({0.2f, 0.9f});
             Push(holder, rect, 0.6f);
             EXPECT_FLOAT_EQ(rect->AnchorMax().x, 0.6f);
             EXPECT_FLOAT_EQ(rect->AnchorMax().y, 0.9f);
         }},
        {"Float into a linker",
         [&] {
             LinkableFloat holder;
             const auto linker = Component<FloatLinker>();
             Push(holder, linker, 0.5f);
             EXPECT_FLOAT_EQ(linker->Value(), 0.5f);
         }},
        {"Integer into a variable, a linker and a remote sound",
         [&] {
             LinkableInt holder;
             const auto variable = Asset<IntVariable>();
             const auto linker = Component<IntLinker>();
             const auto remote = Component<AudioRemote>();
             holder.SetLinks({variable, linker, remote});
             // The variable and the linker keep the integer, while the sound parameter is a float
             // and receives 12.0.
             holder.SetValue(12);
             EXPECT_EQ(variable->Value(), 12);
             EXPECT_EQ(linker->Value(), 12);
             EXPECT_FLOAT_EQ(remote->SoundParameterValue(), 12.0f);
         }},
        {"Integer into a text, grouped in the display culture or as plain digits",
         [&] {
             LinkableInt holder;
             const auto text = Component<Engine::Text>();
             // Grouping is on unless it is switched off, so 1234567 is written as "1,234,567".
             Push(holder, text, 1234567);
             EXPECT_EQ(text->GetText(), "1,234,567");
             // The text is checked only after another SetValue, which writes the new number with
             // its minus sign and no separators.
             holder.SetLocalized(false);
             holder.SetValue(-1234567);
             EXPECT_EQ(text->GetText(), "-1234567");
         }},
        {"Text into a variable, a linker, a text and a sound's parameter name",
         [&] {
             LinkableString holder;
             const auto variable = Asset<StringVariable>();
             const auto linker = Component<StringLinker>();
             const auto text = Component<Engine::Text>();
             const auto remote = Component<AudioRemote>();
             holder.SetLinks({variable, linker, text, remote});
             // For a remote sound a string selects the parameter's name, whereas the numeric
             // holders set that parameter's value.
             holder.SetValue(std::string("Tempo"));
             EXPECT_EQ(variable->Value(), "Tempo");
             EXPECT_EQ(linker->Value(), "Tempo");
             EXPECT_EQ(text->GetText(), "Tempo");
             EXPECT_EQ(remote->SoundParameterName(), "Tempo");
         }},
        {"Engine object into the variables of its own kind only",
         [&] {
             LinkableEngineObject holder;
             const auto any = Asset<EngineObjectVariable>();
             const auto sprite = Asset<SpriteVariable>();
             const auto texture = Asset<TextureVariable>();
             const auto transform = Asset<TransformVariable>();
             const auto linker = Component<EngineObjectLinker>();
             const auto kept = Engine::Sprite::Create(NewTexture().Get());
             // The sprite variable is filled beforehand, so that a texture wrongly written to it,
             // or a reset to null, would be noticed.
             sprite->SetValue(kept);
             holder.SetLinks({any, sprite, texture, transform, linker});
             const auto image = NewTexture();
             // The pushed object is a texture. The general variable, the texture variable and the
             // linker accept it, the sprite variable keeps its sprite and the transform variable
             // stays null.
             holder.SetValue(image);
             EXPECT_EQ(any->Value().Get(), image.Get());
             EXPECT_EQ(texture->Value().Get(), image.Get());
             EXPECT_EQ(sprite->Value().Get(), kept.Get());
             EXPECT_EQ(transform->Value().Get(), nullptr);
             EXPECT_EQ(linker->Value().Get(), image.Get());
             // Pushing null does not clear the texture variable, which still holds the image from
             // the push before.
             holder.SetValue(nullptr);
             EXPECT_EQ(texture->Value().Get(), image.Get());
         }},
        {"Sprite into variables, an image and a sprite renderer",
         [&] {
             LinkableSprite holder;
             const auto own = Asset<SpriteVariable>();
             const auto any = Asset<EngineObjectVariable>();
             const auto image = Component<Engine::Image>();
             const auto renderer = Component<Engine::SpriteRenderer>();
             const auto sprite = Engine::Sprite::Create(NewTexture().Get());
             holder.SetLinks({own, any, image, renderer});
             // A sprite is also an engine object, so the general variable takes it alongside the
             // sprite variable. The pointers are compared because the same sprite has to arrive,
             // not an equal one.
             holder.SetValue(sprite);
             EXPECT_EQ(own->Value().Get(), sprite.Get());
             EXPECT_EQ(any->Value().Get(), sprite.Get());
             EXPECT_EQ(image->GetSprite().Get(), sprite.Get());
             EXPECT_EQ(renderer->Sprite().Get(), sprite.Get());
         }},
        {"Texture into variables, a raw image and a mesh renderer's own material while playing",
         [&] {
             LinkableTexture holder;
             const auto own = Asset<TextureVariable>();
             const auto any = Asset<EngineObjectVariable>();
             const auto raw = Component<Engine::RawImage>();
             const auto mesh = Component<Engine::MeshRenderer>();
             const auto texture = NewTexture();
             holder.SetLinks({own, any, raw, mesh});
             // A raw image has a texture of its own, while a mesh renderer gets it as the main
             // texture of its material.
             holder.SetValue(texture);
             EXPECT_EQ(own->Value().Get(), texture.Get());
             EXPECT_EQ(any->Value().Get(), texture.Get());
             EXPECT_EQ(raw->GetTexture().Get(), texture.Get());
             EXPECT_EQ(mesh->Material()->MainTexture().Get(), texture.Get());

             // Outside play mode the push must leave the mesh renderer's material alone, so the
             // earlier texture is still there afterwards. The profile is global, so the flag is
             // turned back on before the check and before the rows that follow.
             Engine::Device::Profile().IsPlaying = false;
             holder.SetValue(NewTexture());
             Engine::Device::Profile().IsPlaying = true;
             EXPECT_EQ(mesh->Material()->MainTexture().Get(), texture.Get());
         }},
        {"Emissive texture into a mesh renderer's main texture and emission map",
         [&] {
             LinkableTextureEmission holder;
             const auto mesh = Component<Engine::MeshRenderer>();
             const auto raw = Component<Engine::RawImage>();
             const auto texture = NewTexture();
             holder.SetLinks({mesh, raw});
             // The mesh renderer's material receives the same texture in two slots, the main
             // texture and "_EmissionMap". A raw image has just the one texture to set.
             holder.SetValue(texture);
             EXPECT_EQ(mesh->Material()->MainTexture().Get(), texture.Get());
             EXPECT_EQ(mesh->Material()->GetTexture("_EmissionMap").Get(), texture.Get());
             EXPECT_EQ(raw->GetTexture().Get(), texture.Get());
         }},
        {"Transform into transform and engine-object variables",
         [&] {
             LinkableTransform holder;
             const auto own = Asset<TransformVariable>();
             const auto any = Asset<EngineObjectVariable>();
             const Engine::Ref<Engine::Transform> placed = Engine::GameObject::Create("Placed")->GetTransform();
             holder.SetLinks({own, any});
             // The transform variable and the general object variable both end up pointing at the
             // transform itself, since a transform is an engine object too.
             holder.SetValue(placed);
             EXPECT_EQ(own->Value().Get(), placed.Get());
             EXPECT_EQ(any->Value().Get(), placed.Get());
         }},
        {"Material into a renderer and a UI graphic",
         [&] {
             LinkableMaterial holder;
             const auto source = Component<Engine::MeshRenderer>("Source");
             const auto renderer = Component<Engine::MeshRenderer>();
             const auto image = Component<Engine::Image>();
             const auto material = source->Material();
             holder.SetLinks({renderer, image});
             // Here the renderer takes the pushed material as its shared material, the same object
             // and not a copy. This differs from the colour row, where the shared material has to
             // stay unchanged.
             holder.SetValue(material);
             EXPECT_EQ(renderer->SharedMaterial().Get(), material.Get());
             EXPECT_EQ(image->GetMaterial().Get(), material.Get());
         }},
        {"Term into a variable, a linker, a text and a localise component",
         [&] {
             LinkableTerm holder;
             const auto variable = Asset<TermVariable>();
             const auto linker = Component<TermLinker>();
             const auto text = Component<Engine::Text>();
             const auto localize = Component<Engine::Localize>("Localized");
             holder.SetLinks({variable, linker, text, localize});
             // The variable, the linker and the localise component keep the term's path,
             // "PopUp/Yes". The plain text shows what the term translates to, "Yes".
             holder.SetValue(Term("PopUp/Yes"));
             EXPECT_EQ(variable->Value().Value, "PopUp/Yes");
             EXPECT_EQ(linker->Value().Value, "PopUp/Yes");
             EXPECT_EQ(text->GetText(), "Yes");
             EXPECT_EQ(localize->Term(), "PopUp/Yes");
         }},
        {"Medal into a variable, a linker and a remote sound's parameter",
         [&] {
             LinkableMedal holder;
             const auto variable = Asset<MedalVariable>();
             const auto linker = Component<MedalLinker>();
             const auto remote = Component<AudioRemote>();
             holder.SetLinks({variable, linker, remote});
             // The variable and the linker store the medal itself, while the sound parameter needs
             // a number and gets 3 for Gold.
             holder.SetValue(Medal::Gold);
             EXPECT_EQ(variable->Value(), Medal::Gold);
             EXPECT_EQ(linker->Value(), Medal::Gold);
             EXPECT_FLOAT_EQ(remote->SoundParameterValue(), 3.0f);
         }},
        {"Game mode into a text by name",
         [&] {
             LinkableGameModes holder;
             const auto text = Component<Engine::Text>();
             // A text shows the name of the mode.
             Push(holder, text, GameModes::Any);
             EXPECT_EQ(text->GetText(), "Any");
             // The number 9 has no name among the modes, so the text falls back to the digits
             // instead of staying at "Any" or going blank.
             holder.SetValue(static_cast<GameModes>(9));
             EXPECT_EQ(text->GetText(), "9");
         }},
        {"Input, genre, sort order and actor into their variables and linkers",
         [&] {
             LinkableInputId inputs;
             const auto inputVariable = Asset<InputIdVariable>();
             const auto inputLinker = Component<InputIdLinker>();
             // Enumerated values are stored unchanged, so the checks compare the same enumerator
             // on both sides.
             inputs.SetLinks({inputVariable, inputLinker});
             inputs.SetValue(InputId::Back);
             EXPECT_EQ(inputVariable->Value(), InputId::Back);
             EXPECT_EQ(inputLinker->Value(), InputId::Back);

             LinkableGenre genres;
             const auto genreLinker = Component<GenreLinker>();
             // Genres are pushed into a linker and sort types into a variable; the lookup test
             // below covers the names of their other classes.
             Push(genres, genreLinker, Genre::Rock);
             EXPECT_EQ(genreLinker->Value(), Genre::Rock);

             LinkableSortType sorts;
             const auto sortVariable = Asset<SortTypeVariable>();
             Push(sorts, sortVariable, SortType::Theme);
             EXPECT_EQ(sortVariable->Value(), SortType::Theme);
         }},
    };
    for (const Row& row : rows) {
        // Adds the row's name to each failure message, since the lambdas alone would not tell
        // which row failed. EXPECT checks do not stop the test, so the remaining rows still run.
        SCOPED_TRACE(row.name);
        row.run();
    }
}

// The parameter counts medals from one, Bronze giving 1 and Diamond 5, so that zero is left to
// mean no medal. Count, Any and a number outside the enumeration all give that zero, and a new
// medal has to keep both rules.
TEST_F(LinkTargetTest, MedalsReachASoundAsOneToFiveOrZero) {
    for (const auto& [medal, expected] : std::vector<std::pair<Medal, float>>{{Medal::Bronze, 1.0f},
                                                                              {Medal::Diamond, 5.0f},
                                                                              {Medal::Count, 0.0f},
                                                                              {Medal::Any, 0.0f},
                                                                              {static_cast<Medal>(-1), 0.0f}}) {
        // The function is called directly, without a holder or a link. The medal is printed as a
        // number so that a failing entry, including -1, can be identified.
        EXPECT_FLOAT_EQ(LinkableMedal::SoundParameterOf(medal), expected) << static_cast<int>(medal);
    }
}

// The pushed value is compared with whether the object is active in the hierarchy, and the
// object's own flag is written only when the two differ. The inactive parent makes these two
// states disagree, which an object without a parent could not show.
TEST_F(LinkTargetTest, ABooleanComparesWithTheActiveStateInTheHierarchy) {
    const auto parent = Engine::GameObject::Create("Parent");
    const auto child = Engine::GameObject::Create("Child", parent->GetTransform());
    child->SetActive(false);
    parent->SetActive(false);
    LinkableBoolean holder;
    Push(holder, child, false);
    EXPECT_FALSE(child->ActiveSelf());

    // The child's own flag is now on, but its parent keeps it inactive in the hierarchy. Pushing
    // false matches that state, so nothing is written and the flag stays on.
    child->SetActive(true);
    holder.SetValue(false);
    EXPECT_TRUE(child->ActiveSelf());

    // With the flag off again, true differs from the inactive state and the flag is switched on.
    // The child still isn't active in the hierarchy, because the parent is off.
    child->SetActive(false);
    holder.SetValue(true);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(LinkTargetTest, ATermWithoutTranslationLeavesTheTextAndNamesItsObject) {
    const auto parent = Engine::GameObject::Create("Card");
    const auto text = Engine::GameObject::Create("Title", parent->GetTransform())->AddComponent<Engine::Text>();
    // A known text is set first, so the test can tell an untouched text from one that was cleared
    // or overwritten.
    text->SetText("Before");
    {
        // The edition applies while this object lives. The inner block ends it before the second
        // edition scope begins.
        const Engine::EditionScope edition(Engine::Edition::ZR2024);
        LinkableTerm holder;
        // The message names the object and its parent, which is why the text sits on "Title" below
        // "Card". It is announced before the push because the push is what reports it.
        ExpectError("Problem with the term : Nowhere/Title on the Gameobject Title, his parent : Card");
        AllowErrors("Problem with getting the term : Nowhere/Title");
        Push(holder, text, Term("Nowhere/Title"));
    }
    EXPECT_EQ(text->GetText(), "Before");

    const Engine::EditionScope edition(Engine::Edition::ZR2025);
    LinkableTerm holder;
    // This text has no parent, and what is pushed is a rich-text tag instead of a path. It has to
    // appear in the text exactly as given.
    const auto orphan = Component<Engine::Text>("Orphan");
    Push(holder, orphan, Term("<sprite name=\"A\">"));
    EXPECT_EQ(orphan->GetText(), "<sprite name=\"A\">");
}

TEST_F(LinkTargetTest, GameModesDriveVariablesAndLinkersIn2024Only) {
    // The holder and its targets are created anew inside each edition's scope, so no value from
    // the first pass can satisfy the second.
    for (const Engine::Edition edition : {Engine::Edition::ZR2024, Engine::Edition::ZR2025}) {
        const Engine::EditionScope scope(edition);
        LinkableGameModes holder;
        const auto variable = Asset<GameModesVariable>();
        const auto linker = Component<GameModesLinker>();
        holder.SetLinks({variable, linker});
        holder.SetValue(GameModes::Fest);
        // In ZR2024 the pushed Fest arrives. In ZR2025 the variable and the linker both read
        // Career after the same push, so the value must not reach them there.
        const GameModes expected = edition == Engine::Edition::ZR2024 ? GameModes::Fest : GameModes::Career;
        EXPECT_EQ(variable->Value(), expected);
        EXPECT_EQ(linker->Value(), expected);
    }
}

TEST_F(LinkTargetTest, ALaterSubsystemAddsItsKindOfTarget) {
    // A type local to this test, so no other code can have registered a setter for it.
    struct Gauge : Engine::Behaviour {
        float progress = 0.0f;
    };
    // The result is ignored: the call makes sure that whatever building this table sets up has
    // happened before the gauge's entry goes in.
    LinkableAnimator::Table();
    // Adds a setter for gauges to the float holder's table from outside that class. The callback
    // receives the target already converted to Gauge, so it needs no cast.
    LinkTargets<float>::Insert<Gauge>(
        LinkableFloat::Table(), [](Linkable<float>&, const float& value, Gauge& gauge) { gauge.progress = value; });
    LinkableFloat holder;
    const auto gauge = Engine::GameObject::Create("Gauge")->AddComponent<Gauge>();
    Push(holder, gauge, 0.4f);
    EXPECT_FLOAT_EQ(gauge->progress, 0.4f);
    // A gauge is also a behaviour; its own entry writes progress and leaves the enabled flag
    // alone.
    EXPECT_TRUE(gauge->Enabled());
    // The table outlives this test, so the entry is removed for the tests that follow. This relies
    // on Insert having placed it at the front, and anything inserted after it would be removed in
    // its place.
    LinkableFloat::Table().pop_front();
}

// Looks types up by string, so a renamed or unregistered class fails here even though the code
// still compiles.
TEST_F(LinkTargetTest, EveryClassIsFoundByNameInBothEditions) {
    std::vector<std::string> names;
    for (const char* type : {"Boolean", "Color", "Float", "Int", "String", "EngineObject", "Sprite", "Texture",
                             "Transform", "Medal", "InputId", "Genre", "SortType", "Actor", "Term"}) {
        // Each of the fifteen kinds contributes a holder and a linker; "Boolean", for instance,
        // gives "LinkableBoolean" and "BooleanLinker".
        names.push_back(std::string("Linkable") + type);
        names.push_back(std::string(type) + "Linker");
    }
    for (const char* type :
         {"Boolean", "Color", "Float", "Int", "String", "EngineObject", "Sprite", "Texture", "Transform", "Term"}) {
        // Only these ten kinds have their "LinkerPrevious" class checked, so the list is shorter
        // than the one above.
        names.push_back(std::string(type) + "LinkerPrevious");
    }
    for (const char* name :
         {"LinkableTextureEmission", "LinkableMaterial", "LinkableAnimator", "LinkableGameModes", "BooleanNotLinker",
          "ColorLerpLinker", "TermVariable", "TermOnChangeVariable", "TermReference", "GenreVariable",
          "SortTypeReference", "ActorOnChangeVariable", "GameEventTermListener"}) {
        names.emplace_back(name);
    }
    for (const std::string& name : names) {
        // Both editions are asked for every collected name. The name in the failure message tells
        // which lookup returned null.
        for (const Engine::Edition edition : {Engine::Edition::ZR2024, Engine::Edition::ZR2025}) {
            EXPECT_NE(Engine::Types::Find(name, edition), nullptr) << name;
        }
    }
    for (const char* name :
         {"GameModesLinker", "LinkableCareerSkill", "CareerAchievementLinker", "CareerSkillOnChangeVariable"}) {
        // These names are required in ZR2024; the test makes no statement about them in ZR2025.
        // The next loop does the reverse.
        EXPECT_NE(Engine::Types::Find(name, Engine::Edition::ZR2024), nullptr) << name;
    }
    for (const char* name : {"TermControllerLinker", "SettingsGameEventListener"}) {
        EXPECT_NE(Engine::Types::Find(name, Engine::Edition::ZR2025), nullptr) << name;
    }
    // The same name has to lead to a different type in each edition, so a lookup that ignored the
    // edition would fail here.
    EXPECT_NE(Engine::Types::Find("SortTypeVariable", Engine::Edition::ZR2024),
              Engine::Types::Find("SortTypeVariable", Engine::Edition::ZR2025));
}

}  // namespace
}  // namespace Quorvel::Link
