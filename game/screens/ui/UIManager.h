#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "game/enums/GameEnums.h"
#include "game/screens/ui/Helper.h"

namespace Quorvel {

/// Owns what every screen shares: two bars of button hints, the screen title and the alpha of that shared UI. Hints
/// come from the UI pools "Left Helper" and "Right Helper" and are found again by their term. Screens ask for hints by
/// id (2025) or by the index of a configured term (2024). Once registered, the screen layers show and hide the shared
/// UI through it. Labels and titles are terms. Main thread only.
class UIManager : public Engine::Behaviour {
public:
    /// A 2024 hint: its term and its order in the bar.
    struct OrderedTerm {
        static void Describe(Engine::TypeBuilder<OrderedTerm>& type);

        std::string Key;
        int Value = -1;
    };

    static void Describe(Engine::TypeBuilder<UIManager>& type);

    static Engine::Ref<UIManager> Instance(Engine::Edition edition = Engine::CreationEdition());
    /// Registers this manager for its edition, also as the screen layers' canvas.
    void InitQv();

    bool CheckIfTermExists(HelperId helper) const { return Helpers.contains(helper); }
    bool CheckIfControllerExists(ControllerIcon icon) const { return ControllerIcons.contains(icon); }

    /// Nothing unless both ids are configured. An order of -1 appends; any other order sorts the bar.
    void AddLeftHelper(HelperId helper, ControllerIcon controllerIcon, int order, bool activeImage);
    void AddRightHelper(HelperId helper, ControllerIcon controllerIcon, int order, bool activeImage);
    void AddLeftHelper(const std::string& term, const std::string& controllerAsset, int order, bool activeImage);
    void AddRightHelper(const std::string& term, const std::string& controllerAsset, int order, bool activeImage);
    void RemoveLeftHelper(HelperId helper);
    void RemoveRightHelper(HelperId helper);
    void RemoveLeftHelper(const std::string& term);
    void RemoveRightHelper(const std::string& term);
    void RemoveAll();
    void UpdateTerms();

    /// The term's text, or empty for an empty key.
    void SetTitle(const std::string& term);
    void SetTitleText(const std::optional<std::string>& text);
    /// 1 shows the shared UI (with the term as title when `ReplaceTitle`); 0 hides it, removes every hint and empties
    /// the title.
    void SetCanvasUIAlpha(int alpha, const std::string& term, bool ReplaceTitle);

    /// The 2024 index-based forms over `LeftTerms` and `RightTerms`.
    bool CheckIfTermExists(int index, bool right) const;
    void AddLeftHelper(int index, bool activeImage, const std::string& prefix);
    void AddLeftOrderedHelper(int index, bool activeImage, const std::string& prefix);
    void RemoveLeftHelper(int index);
    void AddRightHelper(int index, bool activeImage, const std::string& prefix);
    void AddRightOrderedHelper(int index, bool activeImage, const std::string& prefix);
    void RemoveRightHelper(int index);

    const std::vector<Engine::Ref<Helper>>& LeftHelpers() const { return m_LeftHelpers; }
    const std::vector<Engine::Ref<Helper>>& RightHelpers() const { return m_RightHelpers; }

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Text> Title;
    /// The label term of each hint id, and the inline icon markup of each icon id.
    std::map<HelperId, std::string> Helpers;
    std::map<ControllerIcon, std::string> ControllerIcons;
    std::vector<OrderedTerm> LeftTerms;
    std::vector<OrderedTerm> RightTerms;

protected:
    void Awake() override;

private:
    void Add(std::vector<Engine::Ref<Helper>>& bar, const std::string& pool, const std::string& term,
             const std::string& icon, int order, bool activeImage, const std::optional<std::string>& prefix);
    void Remove(std::vector<Engine::Ref<Helper>>& bar, const std::string& pool, const std::string& term);
    void AddByIndex(bool right, int index, bool ordered, bool activeImage, const std::string& prefix);

    std::vector<Engine::Ref<Helper>> m_LeftHelpers;
    std::vector<Engine::Ref<Helper>> m_RightHelpers;
};

}  // namespace Quorvel
