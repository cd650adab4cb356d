/*
 * Gives a sweep over the screens its languages, its picture paths, a wait for stillness and a
 * verdict on each screen. Settle has to come before Faults, which reviews whatever is on show at
 * that moment and does not wait. Faults joins the findings of both reviews, logs the known ones
 * and returns the rest as text.
 */
#include "tests/whole/sweep/SweepFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "app/toolkit/events/RegisterUI.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/log/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/shell/ScreenReview.h"
#include "tests/support/shell/WordReview.h"
#include "tools/driver/Sight.h"

namespace Testing {
namespace {

/// Frames in which the texts must not move or fade for a screen to count as settled.
constexpr int c_StillFrames = 10;

/// What stays over every screen, and is no content of the screen's own.
const std::vector<std::string> c_Frame = {"BottomMenu", "ZR2024_BottomMenu"};

// A language without an entry falls back to the first one, so the list must not be empty.
const Engine::TermLanguage& TermLanguageOf(Engine::SystemLanguage language) {
    for (const Engine::TermLanguage& each : Engine::Terms::Languages()) {
        if (each.System == language) {
            return each;
        }
    }
    return Engine::Terms::Languages().front();
}

}  // namespace

const std::vector<Engine::SystemLanguage>& SweepLanguages() {
    static const std::vector<Engine::SystemLanguage> c_Languages = {
        Engine::SystemLanguage::English, Engine::SystemLanguage::French,  Engine::SystemLanguage::German,
        Engine::SystemLanguage::Italian, Engine::SystemLanguage::Spanish, Engine::SystemLanguage::Polish,
    };
    return c_Languages;
}

// A language added to SweepLanguages needs a case here too, or its pictures land in the English
// folder.
std::string LanguageName(Engine::SystemLanguage language) {
    switch (language) {
        case Engine::SystemLanguage::French:
            return "French";
        case Engine::SystemLanguage::German:
            return "German";
        case Engine::SystemLanguage::Italian:
            return "Italian";
        case Engine::SystemLanguage::Spanish:
            return "Spanish";
        case Engine::SystemLanguage::Polish:
            return "Polish";
        default:
            return "English";
    }
}

// Starts from the running program, not the working directory: /x/build/bin/tests gives
// /x/build/sweep and so on. The folder is only named here; Faults creates it.
std::filesystem::path SweepFolder(Engine::Edition edition, const std::string& player, Engine::SystemLanguage language) {
    // The test program is in the build's bin folder.
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return build / "sweep" / Engine::EditionName(edition) / player / LanguageName(language);
}

// Index 7 with key "Home/Start sing" gives "07-Home_Start_sing.png". The index comes first, so
// keys that become equal through replacement or cutting still get different names.
std::string PictureName(std::size_t index, const std::string& key) {
    std::string name = fmt::format("{:02}-{}", index, key);
    for (char& character : name) {
        // The cast is needed because isalnum is undefined for negative values, which the bytes of
        // non-ASCII letters can be as plain char.
        if (!std::isalnum(static_cast<unsigned char>(character)) && character != '-') {
            character = '_';
        }
    }
    return name.substr(0, 100) + ".png";
}

// Both waits have a limit and their results are dropped, so a screen that never comes to rest is
// still reviewed.
void SweepFixture::Settle() {
    // Without this pause, a lock or movement that starts a few frames late could be missed.
    Wait(0.5);
    (void)WaitUntilReal([this] { return !QBGame::UI::RegisterUI::IsLockedUIEvents(Edition()); }, 10.0);
    std::string last;
    int stillFrames = 0;
    (void)WaitUntil(
        [&] {
            std::string now = TextsAsShown();
            // Any change starts the count again. The first sample of a screen with texts differs
            // from the empty start value, so ten more equal ones must follow it.
            stillFrames = now == last ? stillFrames + 1 : 0;
            last = std::move(now);
            return stillFrames >= c_StillFrames;
        },
        3.0);
}

// Describes place and opacity, not wording: a text at 40.2 and then at 40.4 prints 40 both times,
// so tiny drifts do not count as movement.
std::string SweepFixture::TextsAsShown() {
    // Brings the layout up to date before the rectangles are read.
    Engine::Canvases::ForceUpdate();
    const Engine::Vector2 screen = Engine::Device::Profile().ScreenSize;
    std::string texts;
    for (const Engine::Ref<Engine::Graphic>& graphic : Engine::FindObjectsOfType<Engine::Graphic>()) {
        if (!graphic->IsActiveAndEnabled()) {
            continue;
        }
        const Engine::Rect area = Engine::RectTransformUtility::ScreenRect(*graphic->GetRectTransform());
        // Graphics that cover the screen count as well, so a full-screen fade keeps the screen
        // unsettled; smaller pictures may go on moving.
        const bool fillsTheScreen = area.width >= screen.x && area.height >= screen.y;
        if (graphic.As<Engine::Text>() || fillsTheScreen) {
            texts += fmt::format("{:.0f},{:.0f},{:.0f},{:.0f},{:.2f};", area.x, area.y, area.width, area.height,
                                 Sight::EffectiveAlpha(*graphic->GetGameObject()));
        }
    }
    return texts;
}

// An empty result means no unknown fault; otherwise each fault stands on its own indented line.
std::string SweepFixture::Faults(const std::filesystem::path& picture, const std::string& place,
                                 Engine::SystemLanguage language, const std::vector<KnownFault>& known) {
    std::filesystem::create_directories(picture.parent_path());
    std::vector<std::string> all = ScreenReview::Of(picture, c_Frame);
    for (std::string& fault : WordReview::Of(TermLanguageOf(language))) {
        all.push_back(std::move(fault));
    }
    std::string faults;
    for (const std::string& fault : all) {
        // One entry must match in both place and fault. Both are substring tests, so a short
        // fragment excuses more than a long one.
        const bool isKnown = std::ranges::any_of(known, [&](const KnownFault& each) {
            return place.find(each.Place) != std::string::npos && fault.find(each.Fault) != std::string::npos;
        });
        if (isKnown) {
            Engine::Log::Info("Known fault: " + fault);
        } else {
            faults += "\n  " + fault;
        }
    }
    return faults;
}

}  // namespace Testing
