/*
 * Turns two JSON lists into rows of the procedural view and answers touches on the links in them.
 * Awake loads both lists, so that CreateUI, called from Start, only has to pick one by the
 * PartnersOnly flag. A rebuild first silences the link handlers, then returns the rows to the
 * base's pool and fills the view anew. Links come back through OnLinkClicked, which opens them
 * directly or passes mail links to SendEmail.
 */
#include "app/toolkit/panels/CreditsUI.h"

#include "app/toolkit/display/TextMeshProLinkHandler.h"
#include "engine/content/Asset.h"
#include "engine/core/device/Device.h"
#include "engine/core/text/Strings.h"
#include "engine/net/http/HttpMessages.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/assets/AssetLoader.h"
#include "framework/checks/Validity.h"
#include "framework/data/Hashtable.h"
#include "framework/serialization/CollectionSerializer.h"

namespace QBGame::UI {
namespace {

const Engine::Registered<CreditsUI> c_CreditsUIType;

constexpr int c_ClosingSpaces = 5;
constexpr const char* c_MailTo = "mailto:";

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, because an empty one is found at every
// position and the loop would not end.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

/// The text under a key, or none when it is missing or no text.
std::optional<std::string> TextAt(const ZADidaz::Hashtable& table, const char* key) {
    const ZADidaz::Value* value = table.Find(ZADidaz::Value(std::string(key)));
    return value ? value->TryAs<std::string>() : std::nullopt;
}

ZADidaz::ArrayListPtr ListAt(const ZADidaz::Hashtable& table, const char* key) {
    const ZADidaz::Value* value = table.Find(ZADidaz::Value(std::string(key)));
    return value ? value->List() : nullptr;
}

}  // namespace

// Setting the property changes only the flag; the rows follow at the next CreateUI.
void CreditsUI::Describe(Engine::TypeBuilder<CreditsUI>& type) {
    type.Property("PartnersOnly", &CreditsUI::PartnersOnly, &CreditsUI::SetPartnersOnly);
}

void CreditsUI::Awake() {
    ProceduralViewUI::Awake();
    LoadJsons();
    ActivateView(true);
}

void CreditsUI::Start() {
    ProceduralViewUI::Start();
    CreateUI();
}

void CreditsUI::LoadJsons() {
    for (int index = 0; index < static_cast<int>(ECredits::Count); ++index) {
        // Emptied first, so that a file which fails to load or parse leaves an empty list and not
        // the one from an earlier call.
        m_ParsedJsons[index] = {};
        // Gives "Localization/Credits/Credits" for index 0 and "Localization/Credits/Partners" for
        // index 1.
        const std::string path = std::string(c_Path) + (index == 0 ? "Credits" : "Partners");
        const Engine::Ref<Engine::TextAsset> asset =
            ZADidaz::AssetLoader::LoadAsset<Engine::TextAsset>(ZADidaz::Value(), path, false, true, true);
        if (!ZADidaz::EngineExtensions::IsValid(asset, path, true, this)) {
            continue;
        }
        // A file that is no JSON list shows nothing rather than stopping the panel.
        try {
            if (const ZADidaz::ArrayListPtr list =
                    ZADidaz::Data::CollectionSerializer::ArrayListFromJson(asset->Text())) {
                m_ParsedJsons[index] = *list;
            }
        } catch (const std::exception& error) {
            ZADidaz::EngineExtensions::ReportInvalid(path + " (" + error.what() + ")", this);
        }
    }
}

void CreditsUI::CreateUI() {
    // Pooled labels keep their handler component, so the callbacks are dropped before the labels
    // are put away; AddLinkHandler sets them again on the labels that are reused.
    ClearLinkHandler();
    RecycleUIElements();
    CreateUIFromJson(m_ParsedJsons[static_cast<int>(m_PartnersOnly ? ECredits::Partners : ECredits::Credits)]);
    for (int space = 0; space < c_ClosingSpaces; ++space) {
        CreateSpace();
    }
}

bool CreditsUI::Localize(const ZADidaz::Hashtable& entry) {
    const ZADidaz::Value* value = entry.Find(ZADidaz::Value(std::string("Localize")));
    return value && value->TryAs<bool>().value_or(false);
}

// An entry with "Company", and "Details" holding one table with "Title" and two "People" lines,
// gives a title, a subtitle, two category rows and a space. Entries that are no table are skipped,
// and a missing key leaves out only its own rows.
void CreditsUI::CreateUIFromJson(const ZADidaz::ArrayList& list) {
    for (const ZADidaz::Value& entry : list) {
        const ZADidaz::HashtablePtr company = entry.Table();
        if (!company) {
            continue;
        }
        if (const auto name = TextAt(*company, "Company")) {
            CreateTitle(*name, Localize(*company));
        }
        if (const ZADidaz::ArrayListPtr details = ListAt(*company, "Details")) {
            for (const ZADidaz::Value& detail : *details) {
                if (const ZADidaz::HashtablePtr table = detail.Table()) {
                    CreateCompany(*table);
                }
            }
        }
    }
}

void CreditsUI::CreateCompany(const ZADidaz::Hashtable& detail) {
    if (const auto title = TextAt(detail, "Title")) {
        CreateSubTitle(*title, Localize(detail));
    }
    const ZADidaz::ArrayListPtr people = ListAt(detail, "People");
    if (!people) {
        return;
    }
    for (const ZADidaz::Value& person : *people) {
        const std::optional<std::string> line = person.TryAs<std::string>();
        if (!line) {
            continue;
        }
        if (const Engine::Ref<Engine::Text> text = CreateCategory(*line, false)) {
            // A dollar sign marks a line break: "Art$Sound" is shown on two lines. Only the label
            // changes; the object's name keeps the sign.
            text->SetText(Replace(text->GetText(), "$", "\n"));
            AddLinkHandler(*text);
        }
    }
    CreateSpace();
}

// A label from the pool may already carry a handler, so one is added only when none is found, and
// only a new one enters the list, which keeps the list free of duplicates. The callback holds the
// panel by Ref and tests it before the call.
void CreditsUI::AddLinkHandler(Engine::Text& text) {
    Engine::Ref<TextMeshProLinkHandler> handler = text.GetGameObject()->GetComponent<TextMeshProLinkHandler>();
    if (!handler) {
        handler = text.GetGameObject()->AddComponent<TextMeshProLinkHandler>();
        m_LinkHandlers.push_back(handler);
    }
    handler->OnLinkClicked = [self = Engine::Ref<CreditsUI>(this)](const std::string& link) {
        if (self) {
            self->OnLinkClicked(link);
        }
    };
}

void CreditsUI::ClearLinkHandler() {
    for (const Engine::Ref<TextMeshProLinkHandler>& handler : m_LinkHandlers) {
        if (handler) {
            handler->OnLinkClicked = {};
        }
    }
}

// The prefix is cut off here because SendEmail puts it back in front, together with a subject and
// an empty body.
void CreditsUI::OnLinkClicked(const std::string& link) {
    if (link.find(c_MailTo) != std::string::npos) {
        SendEmail(Replace(link, c_MailTo, ""));
        return;
    }
    Engine::Desktop::OpenUrl(link);
}

void CreditsUI::SendEmail(const std::string& address) {
    Engine::Desktop::OpenUrl(std::string(c_MailTo) + address +
                             "?subject=" + EscapeURL(Engine::Device::Profile().ProductName) + "&body=" + EscapeURL(""));
}

// In a mail link a plus is read as a plus and not as a space, so "My+Game" has to become
// "My%20Game" for the subject to read properly.
std::string CreditsUI::EscapeURL(const std::string& text) {
    return Replace(Engine::EscapeUrl(text), "+", "%20");
}

// A button with an underscore in its name counts as taken, though nothing is done for it.
bool CreditsUI::OnUIButton(Engine::Button& button) {
    if (ProceduralViewUI::OnUIButton(button)) {
        return true;
    }
    return button.GetGameObject()->Name().find('_') != std::string::npos;
}

}  // namespace QBGame::UI
