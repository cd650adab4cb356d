#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/toolkit/panels/ProceduralViewUI.h"
#include "framework/data/Value.h"

namespace QBGame {
class TextMeshProLinkHandler;
}

namespace QBGame::UI {

/// Shows the edition's credits, or its partners, from two packaged JSON lists: companies as titles, their groups as
/// subtitles, people as lines that may hold links. A touched link opens a web page, or a new e-mail.
class CreditsUI : public ProceduralViewUI {
public:
    enum class ECredits { Credits = 0, Partners = 1, Count = 2 };

    static constexpr const char* c_Path = "Localization/Credits/";

    static void Describe(Engine::TypeBuilder<CreditsUI>& type);

    bool PartnersOnly() const { return m_PartnersOnly; }
    void SetPartnersOnly(bool partnersOnly) { m_PartnersOnly = partnersOnly; }

    void CreateUI();
    void LoadJsons();
    void OnLinkClicked(const std::string& link);
    void SendEmail(const std::string& address);
    static std::string EscapeURL(const std::string& text);

protected:
    void Awake() override;
    void Start() override;
    bool OnUIButton(Engine::Button& button) override;

private:
    void CreateUIFromJson(const ZADidaz::ArrayList& list);
    void CreateCompany(const ZADidaz::Hashtable& detail);
    static bool Localize(const ZADidaz::Hashtable& entry);
    void AddLinkHandler(Engine::Text& text);
    void ClearLinkHandler();

    std::array<ZADidaz::ArrayList, 2> m_ParsedJsons;
    std::vector<Engine::Ref<TextMeshProLinkHandler>> m_LinkHandlers;
    bool m_PartnersOnly = false;
};

}  // namespace QBGame::UI
