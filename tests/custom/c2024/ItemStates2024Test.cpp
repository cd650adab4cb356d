/*
 * Sets up the avatar's renderer in a gallery scene, then opens the look editor and reads back the
 * alpha of the buttons' marks, the bubble's labels and the worn index. Items are named by id in
 * the tests, but the renderer works with positions, so wearing, marking and comparing go through
 * the id lookup first. Each test prepares the worn items, locks and new marks before it opens the
 * hats page. Story locks are written into content that outlives a test, so the fixture notes what
 * it locked and clears it in its destructor.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "avatar/customization/zr2024/PersonalizationSetter.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/personalization/zr2024/Accessory.h"
#include "avatar/personalization/zr2024/Chroma.h"
#include "avatar/personalization/zr2024/PersonalizationLists.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

/// The item buttons of the 2024 look editor of the gallery: what each of their states shows, and the bubble that
/// says why an item cannot be worn.
class ItemStates2024 : public Testing::EngineFixture {
protected:
    // The edition is already 2024 here, because m_Edition is initialised before this body runs.
    // The renderer is fetched last, once the scene has had half a second to start.
    ItemStates2024() {
        AllowErrors("AccessoryProp");
        OpenGalleryScene("custom/Editor2024");
        Wait(0.5);
        m_Render = AvatarManagerBase::Instance()->GetAvatarRender(0);
    }

    // The members still exist while this body runs, so the hats can be looked up again by id. It
    // sets the flag to false rather than to a remembered value, so a test should lock only items
    // that are not story items in the content.
    ~ItemStates2024() override {
        for (const std::string& id : m_Story) {
            if (const auto item = Item(AccessoryType::Hats, id)) {
                item->IsStorySpecific = false;
            }
        }
        // Null in the tests that lock no chroma.
        if (m_StoryChroma) {
            m_StoryChroma->IsStorySpecific = false;
        }
    }

    /// The item's position in the body's list of its type; -1 when it is not there.
    int IndexOf(AccessoryType type, const std::string& id) const {
        for (const auto& reference : m_Render->accessoriesLists) {
            const auto list = reference ? reference->Value() : nullptr;
            if (!list || list->type != type) {
                continue;
            }
            for (std::size_t index = 0; index < list->personalizations.size(); ++index) {
                // An empty slot is passed over but still counts, because the renderer expects the
                // position in the list itself. With an empty slot 0 and the wanted item after it,
                // the result is 1.
                const auto& item = list->personalizations[index];
                if (item && item->Value() && item->Value()->PersonalizationID == id) {
                    return static_cast<int>(index);
                }
            }
        }
        return -1;
    }

    std::shared_ptr<Accessory> Item(AccessoryType type, const std::string& id) const {
        const int index = IndexOf(type, id);
        // A missing id stops here, so -1 is not used as a position. Null can also mean that the
        // item found is not an Accessory.
        return index < 0 ? nullptr
                         : std::dynamic_pointer_cast<Accessory>(m_Render->GetUnlockablePersonalization(
                               PersonalizationType::Accessory, index, static_cast<int>(type)));
    }

    /// Locked until the story has selected its look; undone when the test ends, as the item is shared content.
    void LockByStory(const std::string& hat) {
        const auto item = Item(AccessoryType::Hats, hat);
        // A failed ASSERT returns from this helper only, so an unknown id is neither flagged nor
        // noted for the destructor.
        ASSERT_TRUE(item) << hat;
        item->IsStorySpecific = true;
        m_Story.push_back(hat);
    }

    // Puts the item on through the renderer instead of a tap, so a test can choose its starting
    // look before any page is open. The check keeps -1 from reaching SetAccessory.
    void Wear(AccessoryType type, const std::string& id) {
        const int index = IndexOf(type, id);
        ASSERT_GE(index, 0) << id;
        m_Render->SetAccessory(index, type, false, false);
    }

    // Starts from the editor's categories. Each wait lets the page opened by the tap before it
    // come up, as the next button is on that page.
    void OpenHats() {
        Tap("CategoryButtonAccessories");
        Wait(0.5);
        Tap("SubCategoryButtonHats");
        Wait(0.5);
    }

    /// With SHOT_FOLDER set, a picture of the screen for a person to look at.
    void Picture(const std::string& name) const {
        if (const char* folder = std::getenv("SHOT_FOLDER")) {
            Shot(std::filesystem::path(folder) / name);
        }
    }

    /// How much of a state's mark shows on an item button.
    float Shown(const std::string& hat, const std::string& mark) {
        // The tests compare this alpha with exactly 1 or 0, so a mark caught halfway through a
        // fade would fail them.
        return Get<Engine::CanvasGroup>("AssetButton" + hat + "/" + mark)->Alpha();
    }

    // Declared first, so it is in force before the scene opens and ends after the other members
    // are gone.
    Engine::EditionScope m_Edition{Engine::Edition::ZR2024};
    Engine::Ref<AvatarRender> m_Render;
    std::vector<std::string> m_Story;
    std::shared_ptr<Chroma> m_StoryChroma;
};

TEST_F(ItemStates2024, EachButtonShowsWhetherItIsWornLockedNewOrClashingAndItsName) {
    Wear(AccessoryType::Hats, "HT_Beanie");
    Wear(AccessoryType::Hairs, "HA_Curls");  // the cap does not go with curls
    LockByStory("HT_Crown");
    // Set before the page opens, like the worn items and the lock, so the buttons are first seen
    // with all four states in place.
    m_Render->SetNew(IndexOf(AccessoryType::Hats, "HT_Fedora"), PersonalizationType::Accessory,
                     static_cast<int>(AccessoryType::Hats), true);
    OpenHats();

    struct Case {
        const char* hat;
        const char* mark;  // the one mark that shows
    };
    for (const Case& item : {Case{"HT_Beanie", "Worn"}, Case{"HT_Crown", "Lock"}, Case{"HT_Cap", "Clash"},
                             Case{"HT_Fedora", "New"}, Case{"HT_Beret", ""}}) {
        // Checking all four marks also catches one that shows beside the right one: for HT_Cap,
        // Clash must be 1 while Worn, Lock and New are 0.
        for (const char* mark : {"Worn", "Lock", "Clash", "New"}) {
            EXPECT_EQ(Shown(item.hat, mark), std::string(mark) == item.mark ? 1.0f : 0.0f) << item.hat << " " << mark;
        }
    }
    EXPECT_EQ(Label("AssetButtonHT_Beanie/Name"), "Beanie");
    EXPECT_EQ(Label("AssetButtonHT_TopHat/Name"), "Top hat");
    Picture("hats-en.png");

    // The page is left and opened again after the switch, so the name read below is the one shown
    // on a fresh visit in German.
    ASSERT_TRUE(Engine::Terms::SetCurrentLanguage("GERMAN"));
    Step(2);
    Tap("Assets/Bar/Return");
    Wait(0.5);
    Tap("SubCategoryButtonHats");
    Wait(0.5);
    EXPECT_EQ(Label("AssetButtonHT_Beanie/Name"), "Mütze");
    Picture("hats-de.png");
}

TEST_F(ItemStates2024, ALockedOrClashingItemIsNotWornAndTheBubbleSaysWhy) {
    Wear(AccessoryType::Hats, "HT_Beanie");
    Wear(AccessoryType::Hairs, "HA_Curls");
    LockByStory("HT_Crown");
    OpenHats();
    const int beanie = IndexOf(AccessoryType::Hats, "HT_Beanie");
    // No bubble may be open yet, or the check after the first tap would prove nothing.
    ASSERT_FALSE(IsShown("InfoBubble"));

    Tap("AssetButtonHT_Crown");
    Wait(0.3);
    ASSERT_TRUE(IsShown("InfoBubble"));
    EXPECT_EQ(Label("InfoBubble/Name"), "Crown");
    EXPECT_EQ(Label("InfoBubble/Message"), Engine::Terms::Translate("AvatarCustomiozationLockedItem"));
    EXPECT_FALSE(IsShown("InfoBubble/Progress")) << "no mastery grants a story item";
    // The array has one entry per accessory type and holds the same positions as IndexOf, so an
    // unchanged entry means the beanie is still worn.
    EXPECT_EQ(m_Render->AccessoriesIndex()[static_cast<std::size_t>(AccessoryType::Hats)], beanie);
    Picture("locked.png");

    // The crown's bubble is still open at this tap, so it is the new name and message, not the
    // bubble being shown, that prove it was filled again.
    Tap("AssetButtonHT_Cap");
    Wait(0.3);
    ASSERT_TRUE(IsShown("InfoBubble"));
    EXPECT_EQ(Label("InfoBubble/Name"), "Cap");
    EXPECT_NE(Label("InfoBubble/Message").find("Cannot be worn with: "), std::string::npos);
    EXPECT_NE(Label("InfoBubble/Message").find(Item(AccessoryType::Hairs, "HA_Curls")->LocalizedType()),
              std::string::npos)
        << "the bubble names the worn type that clashes";
    EXPECT_EQ(m_Render->AccessoriesIndex()[static_cast<std::size_t>(AccessoryType::Hats)], beanie);
    Picture("clash.png");

    // An item that can be worn closes the bubble and is worn.
    Tap("AssetButtonHT_Fedora");
    Wait(0.3);
    EXPECT_FALSE(IsShown("InfoBubble"));
    // The index shows what the renderer wears and the two marks show what the buttons say; the
    // mark must also leave the beanie.
    EXPECT_EQ(m_Render->AccessoriesIndex()[static_cast<std::size_t>(AccessoryType::Hats)],
              IndexOf(AccessoryType::Hats, "HT_Fedora"));
    EXPECT_EQ(Shown("HT_Fedora", "Worn"), 1.0f);
    EXPECT_EQ(Shown("HT_Beanie", "Worn"), 0.0f);
}

TEST_F(ItemStates2024, TheColourButtonOpensTheColoursOfAnItemWornFromTheGrid) {
    // Starting with the colour button hidden ties its appearance further down to the tap on the
    // beanie.
    Wear(AccessoryType::Hats, "HT_None");
    OpenHats();
    EXPECT_FALSE(IsShown("Bar/Colours")) << "nothing worn has colours";

    Tap("AssetButtonHT_Beanie");
    Wait(0.3);
    ASSERT_TRUE(IsShown("Bar/Colours"));
    EXPECT_TRUE(Get<Engine::Button>("Bar/Colours")->Interactable());
    Tap("Bar/Colours");
    Wait(0.5);
    EXPECT_EQ(Get<Engine::CanvasGroup>("Pages/Colors")->Alpha(), 1.0f) << "the colours page is in front";
    EXPECT_EQ(Get<Engine::CanvasGroup>("Pages/Assets")->Alpha(), 0.0f);
}

TEST_F(ItemStates2024, TheChromaButtonsShowTheWornChromaAndALockedOne) {
    Wear(AccessoryType::Hats, "HT_Cap");
    // Position 1 is HT_Cap_Night and position 0 is HT_Cap_Own, so the worn chroma and the locked
    // one are different buttons.
    m_Render->SetChroma(1, AccessoryType::Hats, false);
    const auto cap = Item(AccessoryType::Hats, "HT_Cap");
    // Stops the test before chromas[0] is read from a missing cap or a list of another size.
    ASSERT_TRUE(cap && cap->chromas.size() == 2);
    // The cap's own look is locked by the story: a pooled button that was worn before must still show the lock.
    m_StoryChroma = cap->chromas[0]->Value();
    m_StoryChroma->IsStorySpecific = true;
    OpenHats();
    Tap("Bar/Colours");
    Wait(0.5);

    const auto shown = [this](const std::string& chroma, const std::string& mark) {
        return Get<Engine::CanvasGroup>("ChromaButton" + chroma + "/" + mark)->Alpha();
    };
    EXPECT_EQ(shown("HT_Cap_Night", "Worn"), 1.0f);
    EXPECT_EQ(shown("HT_Cap_Night", "Lock"), 0.0f);
    EXPECT_EQ(shown("HT_Cap_Own", "Lock"), 1.0f);
    EXPECT_EQ(shown("HT_Cap_Own", "Worn"), 0.0f);
    Picture("chromas.png");

    // A locked chroma is not worn, so the worn mark stays where it was.
    Tap("ChromaButtonHT_Cap_Own");
    Wait(0.3);
    EXPECT_EQ(shown("HT_Cap_Night", "Worn"), 1.0f);
    EXPECT_EQ(shown("HT_Cap_Own", "Worn"), 0.0f);
}

}  // namespace
}  // namespace Quorvel::ZR2024
