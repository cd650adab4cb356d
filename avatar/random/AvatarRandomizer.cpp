/*
 * Gives an avatar model random blendshapes, accessories, colours or chromas and a title, drawn
 * from the catalogue. Asset draws pick an index, test it and retry, and fall back to the first
 * valid index when none passes. Accessories go one type at a time, and the list of chosen ids is
 * handed along so that a later choice can be tested against the earlier ones. The synchronous and
 * the coroutine route share these steps; the coroutine one loads an accessory before colouring it,
 * and checks the catalogue and builds a new randomizer after waiting.
 */
#include "avatar/random/AvatarRandomizer.h"

#include <algorithm>
#include <set>

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/model/zr2025/AvatarModel.h"
#include "engine/core/log/Log.h"
#include "engine/core/math/Random.h"
#include "game/config/GameConfig.h"
#include "game/helpers/ArrayUtils.h"
#include "game/helpers/RandomUtils.h"

namespace Quorvel {
namespace {

// Gives a plain pointer that owns nothing, null both when the variable is missing and when it
// holds no database, so callers need one test for the two cases.
template <class TVariable>
auto* DatabaseOf(const Engine::Ref<TVariable>& variable) {
    return variable ? variable->Value().get() : nullptr;
}

/// Draws plain indexes until `accept` holds; after every index has failed once, gives `fallback` and logs.
template <class Accept>
int DrawWithRedraws(int count, int fallback, Accept accept, std::string_view failure) {
    int index = Engine::Random::Range(0, count);
    std::set<int> tried;
    while (!accept(index)) {
        // The set counts an index once however often it is drawn: with a count of 3, failed draws
        // of 0, 0, 2 and 1 reach the limit at the fourth. `accept` must judge an index the same
        // way each time, since a failed one may be drawn again.
        tried.insert(index);
        if (static_cast<int>(tried.size()) >= count) {
            Engine::Log::Error(failure);
            // The fallback is returned without passing through `accept`, so it can be an index
            // that was turned down above.
            return fallback;
        }
        index = Engine::Random::Range(0, count);
    }
    return index;
}

/// The same, drawing the retries outside the indexes that already failed.
template <class Accept>
int DrawExcluding(int count, int fallback, Accept accept, std::string_view failure) {
    int index = Engine::Random::Range(0, count);
    std::set<int> excluded;
    while (!accept(index)) {
        excluded.insert(index);
        // Tested before the next draw, which would otherwise have no index left to choose from.
        // Each retry brings a new index, so a count of 4 means at most four calls of `accept`.
        if (static_cast<int>(excluded.size()) >= count) {
            Engine::Log::Error(failure);
            return fallback;
        }
        index = RandomUtils::RangeExcluding(0, count, excluded);
    }
    return index;
}

}  // namespace

// A null config is allowed: nothing is blacklisted, the chance of a forced empty accessory is 0,
// tones are not weighed, and a chroma is drawn only for an accessory without a free colour.
AvatarRandomizer::AvatarRandomizer(CustomizationAssetsDatabase& catalogue, const GameConfig* config)
    : m_Catalogue(catalogue), m_Config(config) {}

void AvatarRandomizer::Randomize(AvatarModel& model) {
    RandomizeBlendshapes(model);
    RandomizeAccessories(model);
    RandomizeTitle(model);
}

void AvatarRandomizer::RandomizeAccessories(AvatarModel& model) {
    std::vector<std::int32_t> selectedIDs;
    std::vector<AccessoryType> order = ShuffledAccessoryTypes();
    // Skin goes first, so its choice is never limited by another accessory, while the later ones
    // are tested against it. The shuffled list leaves Skin out, so it is handled once.
    order.insert(order.begin(), AccessoryType::Skin);
    for (const AccessoryType type : order) {
        bool forceEmpty = false;
        // A forced empty accessory is already set in the model at this point; it just gets no
        // colours or chroma.
        if (!TryRandomizeAccessory(model, type, selectedIDs, forceEmpty) || forceEmpty) {
            continue;
        }
        const auto accessory =
            std::dynamic_pointer_cast<Accessory>(m_Catalogue.GetCustoByID(model.GetAccessoryID(type)));
        if (accessory) {
            RandomizeColorsAndChromas(model, *accessory, true);
        }
    }
}

// The reference and the shared pointer are taken by value, so the coroutine keeps its own copies
// while it is suspended.
Engine::Routine AvatarRandomizer::RandomizeAsync(Engine::Ref<CustomizationAssetsDatabase> catalogue,
                                                 std::shared_ptr<AvatarModel> model) {
    if (!catalogue || !model) {
        co_return;
    }
    AvatarRandomizer randomizer(*catalogue, GameConfig::Instance().Get());
    randomizer.RandomizeBlendshapes(*model);
    co_await RandomizeAccessoriesAsync(catalogue, model);
    if (!catalogue) {
        co_return;
    }
    // Built anew instead of using `randomizer` again, because that one was made before the wait,
    // from the catalogue and config of that time.
    AvatarRandomizer(*catalogue, GameConfig::Instance().Get()).RandomizeTitle(*model);
}

Engine::Routine AvatarRandomizer::RandomizeAccessoriesAsync(Engine::Ref<CustomizationAssetsDatabase> catalogue,
                                                            std::shared_ptr<AvatarModel> model) {
    std::vector<std::int32_t> selectedIDs;
    // No config is needed here, as shuffling the types reads only the catalogue.
    std::vector<AccessoryType> order = AvatarRandomizer(*catalogue, nullptr).ShuffledAccessoryTypes();
    order.insert(order.begin(), AccessoryType::Skin);
    for (const AccessoryType type : order) {
        // The catalogue may go while an accessory loads.
        if (!catalogue) {
            co_return;
        }
        bool forceEmpty = false;
        const AvatarRandomizer randomizer(*catalogue, GameConfig::Instance().Get());
        if (randomizer.TryRandomizeAccessory(*model, type, selectedIDs, forceEmpty) && !forceEmpty) {
            // Waits for this accessory's colours before the next type is drawn, so the types are
            // handled strictly one after another.
            co_await RandomizeColorsAndChromasAsync(catalogue, model, model->GetAccessoryID(type));
        }
    }
}

Engine::Routine AvatarRandomizer::RandomizeColorsAndChromasAsync(Engine::Ref<CustomizationAssetsDatabase> catalogue,
                                                                 std::shared_ptr<AvatarModel> model,
                                                                 std::int32_t accessoryID) {
    // Shared with the load, which leaves its result here for this coroutine to read after the
    // wait.
    const auto holder = std::make_shared<CustomizationLoadResultReference>();
    co_await catalogue->LoadCustoByID(accessoryID, holder);
    const auto accessory = std::dynamic_pointer_cast<Accessory>(holder->Result.Customization);
    // A failed load, or a result that is not an accessory, casts to null; the accessory then stays
    // selected with its colours untouched.
    if (catalogue && accessory) {
        AvatarRandomizer(*catalogue, GameConfig::Instance().Get()).RandomizeColorsAndChromas(*model, *accessory, false);
    }
}

bool AvatarRandomizer::ContainsIncompatible(const std::vector<std::int32_t>& selectedIDs, std::int32_t id) const {
    return std::any_of(selectedIDs.begin(), selectedIDs.end(),
                       [&](std::int32_t selected) { return m_Catalogue.IsIncompatible(selected, id); });
}

bool AvatarRandomizer::IsEligible(std::int32_t id) const {
    if (!CustomizationAsset::IsValidAndUnlocked(id)) {
        return false;
    }
    // Without a config there is no blacklist, so being valid and unlocked is enough.
    if (m_Config == nullptr) {
        return true;
    }
    const std::vector<int>& blacklist = m_Config->randomizeCustomizationBlacklist;
    return std::find(blacklist.begin(), blacklist.end(), id) == blacklist.end();
}

AccessoriesDatabase* AvatarRandomizer::AccessoriesOf(AccessoryType type) const {
    if (!m_Catalogue.AccessoriesByType.ContainsKey(type)) {
        return nullptr;
    }
    return DatabaseOf(m_Catalogue.AccessoriesByType.Get(type));
}

void AvatarRandomizer::RandomizeBlendshapes(AvatarModel& model) const {
    for (const auto& element : m_Catalogue.BlendshapesByType.elements) {
        CustoBlendshapesDatabase* database = DatabaseOf(element.value);
        int firstValid = -1;
        // A type with nothing valid and unlocked keeps the blendshape the model already has.
        // Otherwise the call also gives the index used as fallback, which is why it comes before
        // the draw.
        if (database == nullptr || !database->HasValidAndUnlocked(firstValid)) {
            continue;
        }
        const int index = DrawWithRedraws(
            database->Count(), firstValid, [&](int drawn) { return IsEligible(database->GetCustoID(drawn)); },
            "[PlayerAvatarController].RandomizeBlendshapes No valid blendshape found");
        model.SetBlendshape(database->Type, database->GetCustoID(index));
    }
}

std::vector<AccessoryType> AvatarRandomizer::ShuffledAccessoryTypes() const {
    std::vector<AccessoryType> types;
    for (const auto& element : m_Catalogue.AccessoriesByType.elements) {
        if (element.key != AccessoryType::Skin) {
            types.push_back(element.key);
        }
    }
    ArrayUtils::Shuffle(types);
    return types;
}

// Sets one accessory type and records its id. False means that the type has no database or nothing
// valid and the model is unchanged; `forceEmpty` tells the caller that the empty asset was chosen
// by chance and needs no colouring.
bool AvatarRandomizer::TryRandomizeAccessory(AvatarModel& model, AccessoryType type,
                                             std::vector<std::int32_t>& selectedIDs, bool& forceEmpty) const {
    forceEmpty = false;
    AccessoriesDatabase* database = AccessoriesOf(type);
    int firstValid = -1;
    if (database == nullptr || !database->HasValidAndUnlocked(firstValid)) {
        return false;
    }
    int emptyIndex = -1;
    int chosen = -1;
    if (database->HasEmptyAsset(emptyIndex)) {
        const float chance = m_Config != nullptr ? m_Config->emptyAccessoryPercent.Get(database->Type) : 0.0f;
        // The configured value is compared directly with the draw: at 0.3, a draw of 0.2 forces
        // the empty asset and a draw of 0.7 goes on to the normal choice.
        forceEmpty = Engine::Random::Value() < chance;
        if (forceEmpty) {
            chosen = emptyIndex;
        }
    }
    if (!forceEmpty) {
        // The empty asset's index is not left out of this draw, so it can still be chosen here if
        // it is eligible; `forceEmpty` then stays false.
        const auto accept = [&](int drawn) {
            const std::int32_t id = database->GetCustoID(drawn);
            return IsEligible(id) && !ContainsIncompatible(selectedIDs, id);
        };
        chosen = DrawExcluding(database->Count(), firstValid, accept,
                               "[PlayerAvatarController].RandomizeAccessories No valid accessory found");
    }
    const std::int32_t id = database->GetCustoID(chosen);
    model.SetAccessory(database->Type, id);
    // Recorded for the empty asset too, so later types are tested against every id set so far.
    selectedIDs.push_back(id);
    return true;
}

// Chooses between a chroma and free colours; one call never draws both. With `alwaysDrawColors`,
// an accessory that has no colour flags still goes through `RandomizeColors`, which also removes
// an old chroma; without it, such an accessory is left alone unless it has chromas.
void AvatarRandomizer::RandomizeColorsAndChromas(AvatarModel& model, const Accessory& accessory,
                                                 bool alwaysDrawColors) const {
    const bool hasFreeColor = accessory.hasColor || accessory.hasSecondaryColor;
    bool drawChroma = false;
    if (accessory.ChromasCount() > 0) {
        float chance = 0.0f;
        // With no free colour, chromas are the only variation there is, so no chance is consulted.
        if (!hasFreeColor) {
            drawChroma = true;
        } else if (m_Config != nullptr && m_Config->selectChromaPercents.TryGet(accessory.type, chance)) {
            // At a chance of 0.25, a draw of 0.1 takes a chroma and a draw of 0.6 leads to
            // colours. A type with no configured chance gets colours.
            drawChroma = chance >= Engine::Random::Value();
        }
    }
    if (drawChroma) {
        RandomizeChroma(model, accessory);
    } else if (alwaysDrawColors || hasFreeColor) {
        RandomizeColors(model, accessory.type);
    }
}

void AvatarRandomizer::RandomizeChroma(AvatarModel& model, const Accessory& accessory) const {
    int firstValid = -1;
    // With no valid chroma the method ends here and does not turn to colours instead; the model
    // stays as it was.
    if (!accessory.HasValidAndUnlockedChromas(firstValid)) {
        return;
    }
    const int index = DrawWithRedraws(
        accessory.ChromasCount(), firstValid, [&](int drawn) { return IsEligible(accessory.GetChromaID(drawn)); },
        "[PlayerAvatarController].RandomizeColorsAndChromas No valid chroma found");
    model.SetChroma(accessory, index);
}

void AvatarRandomizer::RandomizeColors(AvatarModel& model, AccessoryType type) const {
    // A chroma left by an earlier draw into the same model would hide the colours drawn now, and be saved.
    model.RemoveChroma(type);
    const std::vector<Engine::Ref<DataAssets::Collections::ColorList>> options = m_Catalogue.GetColorOptions(type);
    IndexPercentArray tones;
    const bool hasTones = m_Config != nullptr && m_Config->personalizationTonesPercents.TryGet(type, tones);
    for (std::size_t subColor = 0; subColor < options.size(); ++subColor) {
        const Engine::Ref<DataAssets::Collections::ColorList>& palette = options[subColor];
        const int count = palette ? palette->Count() : 0;
        if (count == 0) {
            // Skipping keeps the numbering: with an empty palette at 0, the next one is still
            // stored as sub-colour 1.
            continue;
        }
        int index = Engine::Random::Range(0, count);
        // A tone's percent is the chance of keeping an index once drawn, not its share of the
        // results. With three colours at 0.5 each, about one run in eight (0.5 x 0.5 x 0.5) keeps
        // none and ends at index 0.
        if (hasTones && !(tones.GetPercent(index) >= Engine::Random::Value())) {
            std::set<int> excluded{index};
            bool accepted = false;
            while (static_cast<int>(excluded.size()) < count) {
                index = RandomUtils::RangeExcluding(0, count, excluded);
                // Inserted before the test, so the set grows on each pass and the loop ends after
                // every index has been tried once. With a single colour the loop is not entered at
                // all.
                excluded.insert(index);
                if (tones.GetPercent(index) >= Engine::Random::Value()) {
                    accepted = true;
                    break;
                }
            }
            if (!accepted) {
                Engine::Log::Error(
                    "[PlayerAvatarController].RandomizeColorsAndChromas No valid color found with configured Tones "
                    "Percents");
                index = 0;
            }
        }
        const auto subColorIndex = static_cast<std::int32_t>(subColor);
        // The model gets the index together with the option looked up for it, so `index` must be
        // final by now.
        model.SetColor(type, subColorIndex,
                       std::make_shared<TypedColor>(type, subColorIndex, index,
                                                    m_Catalogue.GetColorOption(type, subColorIndex, index)));
    }
}

void AvatarRandomizer::RandomizeTitle(AvatarModel& model) const {
    CustoTitlesDatabase* titles = DatabaseOf(m_Catalogue.Titles);
    int firstValid = -1;
    // Without a valid, unlocked title the model keeps the one it has.
    if (titles == nullptr || !titles->HasValidAndUnlocked(firstValid)) {
        return;
    }
    const int index = DrawExcluding(
        titles->Count(), firstValid, [&](int drawn) { return IsEligible(titles->GetCustoID(drawn)); },
        "[PlayerAvatarController].RandomizeTitle No valid title found");
    model.SetTitleID(titles->GetCustoID(index));
}

}  // namespace Quorvel
