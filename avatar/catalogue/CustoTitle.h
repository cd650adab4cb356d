#pragma once

#include <cstdint>
#include <memory>

#include "avatar/catalogue/CustomizationAsset.h"
#include "avatar/catalogue/CustomizationAssetVariable.h"
#include "game/terms/Term.h"

namespace Quorvel {

class CustoTitleVariable;

/// A title shown under the player's name. A title that a mastery grants shows that mastery's icon, which is always
/// at hand, instead of icons of its own.
class CustoTitle : public CustomizationAsset {
public:
    using Variable = CustoTitleVariable;

    static void Describe(Engine::TypeBuilder<CustoTitle>& type);

    Type CustoType() const override { return Type::Title; }
    std::optional<std::string> Localized() const override { return Term.Localized(); }

    Engine::Ref<Engine::Sprite> GetCustoIcon() override;
    Engine::Ref<Engine::Sprite> GetRewardIcon() override;
    void LoadCustoIcon(LoadIconEvent callback) override;
    void LoadRewardIcon(LoadIconEvent callback) override;
    bool IsCustoIconLoaded() const override;
    bool IsRewardIconLoaded() const override;

    bool HasMastery() const { return MasteryID != -1; }
    /// Null without a mastery, or when the reward manager knows none of that id.
    Engine::Ref<Engine::Sprite> GetMasteryIcon() const;

    Quorvel::Term Term;
    std::int32_t MasteryID = -1;
    bool IsFromCareer = false;

private:
    void AnswerWithMasteryIcon(const LoadIconEvent& callback);
};

class CustoTitleVariable : public CustomizationAssetVariable<CustoTitle> {};

}  // namespace Quorvel
