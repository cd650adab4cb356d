/*
 * Brings the full customisation screen up from its layout for the tests of its pages, with an
 * avatar that already wears a cap. SetUp prepares the save, the avatar and the screen in that
 * order, and returns once the screen can take input. Tests then move between pages with OpenHats,
 * which goes through the buttons, or with Go, which asks the screen directly. LookOf turns a model
 * into text, so that a test can compare the look before and after a change.
 */
#include "tests/custom/parts/CustomizationPagesFixture.h"

#include <algorithm>
#include <sstream>

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/customization/zr2025/CategoryButton.h"
#include "avatar/customization/zr2025/SubCategoryButton.h"
#include "avatar/manager/AvatarCustomizationSetup.h"
#include "avatar/model/TypedColor.h"
#include "avatar/model/zr2025/AvatarModel.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"

namespace Quorvel {

// Each ASSERT guards the dereferences that follow it, and a failure here keeps the test body from
// running.
void CustomizationPagesFixture::SetUp() {
    ManagerFixture::SetUp();
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    m_Look = Look(0);
    // The cap goes into the look before the save is loaded, so the avatar loaded from that save
    // has it on.
    m_Look->accessoryIDs[static_cast<std::size_t>(AccessoryType::Hat)] = Id("HT_Cap");
    LoadSave({m_Look, Look(1)});
    m_Manager->CustomizationSetup = std::make_shared<AvatarCustomizationSetup>(0, false);
    m_Avatar = m_Manager->LoadPlayerAvatar(nullptr, m_Manager->GetASDForAvatarID(0), 4, false);
    ASSERT_TRUE(m_Avatar);
    m_Cap = std::dynamic_pointer_cast<Accessory>(m_Catalogue->GetCustoByName("HT_Cap"));
    ASSERT_TRUE(m_Cap);

    const Engine::Ref<Engine::GameObject> layout = LoadLayout("ZR2025/UI/Menu/AvatarCustomization");
    const Engine::Ref<Engine::Transform> screen = layout->GetTransform()->Find("QvAvatarCustomization");
    ASSERT_TRUE(screen);
    m_Screen = screen->GetGameObject()->GetComponent<AvatarCustomization>();
    ASSERT_TRUE(m_Screen);
    // The casts below give null for a page that is absent or of another class, and the joint check
    // after them catches both before the colour rows are read.
    const auto page = [this](AvatarCustomizationState key) { return m_Screen->Pages.Get(key).Get(); };
    m_Categories = dynamic_cast<CustomizationCategoriesScreen*>(page(AvatarCustomizationState::Categories));
    m_SubCategories = dynamic_cast<CustomizationSubCategoriesScreen*>(page(AvatarCustomizationState::SubCategories));
    m_Assets = dynamic_cast<CustomizationAssetsScreen*>(page(AvatarCustomizationState::Assets));
    m_Colors = dynamic_cast<CustomizationColorsScreen*>(page(AvatarCustomizationState::ColorsAndChromas));
    m_Random = dynamic_cast<CustomizationRandomScreen*>(page(AvatarCustomizationState::Random));
    m_Quit = dynamic_cast<ConfirmQuitScreen*>(page(AvatarCustomizationState::ConfirmQuit));
    ASSERT_TRUE(m_Categories && m_SubCategories && m_Assets && m_Colors && m_Random && m_Quit);
    m_MainRow = m_Colors->colorsContainer;
    m_SecondaryRow = m_Colors->secondaryColorsContainer;

    // The start-up phases run by hand in ascending order, then the scene starts, and only then is
    // the avatar announced.
    m_Screen->PreAwake(0);
    m_Screen->PreAwake(5);
    m_Screen->PreAwake(12);
    m_Screen->StartScene();
    m_Screen->OnAvatarLoaded(m_Avatar);
    // Taps make sense only once the screen is ready for input, so the wait fails the set-up after
    // 5 seconds.
    ASSERT_TRUE(WaitUntil([this] { return m_Screen->CanReleaseInput(); }, 5.0));
    Step(2);
}

// The wait after each tap lets the page change finish, since the second button belongs to the page
// that the first one opens.
void CustomizationPagesFixture::OpenHats() {
    Tap("CategoryButtonAccessories");
    Wait(1.0);
    Tap("SubCategoryButtonHats");
    Wait(1.0);
    ASSERT_EQ(m_Screen->CurrentPageState, AvatarCustomizationState::Assets);
}

// Skips the buttons, so a test can reach a page without a tap path to it.
void CustomizationPagesFixture::Go(AvatarCustomizationState page, AvatarCustomizationTransition move) {
    m_Screen->OnChangeState(page, move);
    Wait(1.0);
    ASSERT_EQ(m_Screen->CurrentPageState, page);
}

// Entries follow the order of the enums, so equal looks give equal strings. An accessory with id
// 12, chroma 0 and one colour of value 3 that resolves to pure red reads "12/0:3=1,0,0"; a missing
// colour adds nothing.
std::string CustomizationPagesFixture::LookOf(const AvatarModel& model) const {
    std::ostringstream text;
    for (int type = 0; type < static_cast<int>(AccessoryType::Count); ++type) {
        const auto accessory = static_cast<AccessoryType>(type);
        text << model.GetAccessoryID(accessory) << "/" << model.GetChromaID(accessory);
        for (int sub = 0; sub < 2; ++sub) {
            if (const std::shared_ptr<TypedColor> colour = model.GetColor(accessory, sub)) {
                // Stored value and resolved colour are both written, so a change in either one
                // shows.
                const Engine::Color value = colour->GetColor();
                text << ":" << colour->value << "=" << value.r << "," << value.g << "," << value.b;
            }
        }
        text << " ";
    }
    for (int type = 0; type < static_cast<int>(BlendshapeType::Count); ++type) {
        text << model.GetBlendshapeID(static_cast<BlendshapeType>(type)) << " ";
    }
    text << "title " << model.TitleID();
    return text.str();
}

}  // namespace Quorvel
