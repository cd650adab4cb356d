/*
 * Tests how the answers of six backend calls become ranked song lists, for one SKU and summed over
 * a category's SKUs. The expected figures are not constants: the fixture asks the facade for the
 * same categories and adds up the plays itself, so the manager's lists are checked against the raw
 * answers. Two shorter tests cover a retrieval without a session, which is answered before the
 * call returns, and the 2024 edition, where completion shows in Retrieved() and not through the
 * callback.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/game/boards/BoardsFixture.h"

namespace Quorvel {
namespace {

using QBGame::GameModes;
using Group = GlobalTendenciesManager::SubType;
using Ranked = GlobalTendenciesManager::Ranked;

class Tendencies : public Testing::BoardsFixture {
protected:
    /// One category as the backend answers it, asked through the facade alone.
    GlobalTendenciesManager::SongsBySku Category(GetGlobalTendanciesParameter category) {
        // The answer has one optional field per category. As a single category is asked for, the
        // first filled field is taken as its songs; an answer with none filled gives an empty
        // result.
        std::shared_ptr<GetGlobalTendanciesResponse> answer;
        facade->GetGlobalTendancies(
            category, [&](std::shared_ptr<GetGlobalTendanciesResponse> got) { answer = got; }, nullptr);
        EXPECT_TRUE(WaitUntilReal([&] { return answer != nullptr; }));
        for (const auto* held : {&answer->CF, &answer->CV, &answer->FF, &answer->FV, &answer->BF, &answer->BV}) {
            if (*held) {
                return **held;
            }
        }
        return {};
    }

    // An id that is not listed gives 0, so a song that appears in just one of two groups can still
    // be summed over both.
    static int Plays(const std::vector<PlayfabOnline::GetGlobalTendanciesSong>& songs, const std::string& id) {
        int plays = 0;
        for (const auto& song : songs) {
            plays += song.I == id ? song.PT : 0;
        }
        return plays;
    }
};

TEST_F(Tendencies, SixCallsMergeIntoRankedListsPerSkuAndOverAll) {
    ASSERT_TRUE(SignedIn(Engine::Edition::ZR2025));
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    Ranked list;
    // Before a retrieval there is nothing to look up, and the call says so by returning false.
    EXPECT_FALSE(tendencies->TryGetTendenciesForSku(GameModes::Classic, Group::Both, QBGame::Skus::Fr, list));

    std::vector<bool> outcomes;
    tendencies->RetrieveGlobalTendencies([&](bool ok) { outcomes.push_back(ok); });
    // The callback runs once per category call, not once per retrieval, so six outcomes mark the
    // end.
    ASSERT_TRUE(WaitUntilReal([&] { return outcomes.size() == 6; }));
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), true), 6);
    EXPECT_TRUE(tendencies->Retrieved());
    // Counted before Category is used below, since its own requests go through the same backend
    // function and would add to the six.
    int calls = 0;
    for (const auto& entry : standIns.Received("backend.function")) {
        calls += entry.at("name") == "GetGlobalTendancies" ? 1 : 0;
    }
    EXPECT_EQ(calls, 6);

    const auto free = Category(GetGlobalTendanciesParameter::ClassicFree);
    const auto vip = Category(GetGlobalTendanciesParameter::ClassicVip);
    ASSERT_TRUE(tendencies->TryGetTendenciesForSku(GameModes::Classic, Group::Both, QBGame::Skus::Fr, list));
    ASSERT_FALSE(list.empty());
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), GlobalTendenciesManager::Comparer));
    for (const auto& song : list) {
        // Both adds the two groups: a song with 30 free and 12 VIP plays has to show 42.
        EXPECT_EQ(song.PT, Plays(free.at("Fr"), song.I) + Plays(vip.at("Fr"), song.I)) << song.I;
    }
    // The larger share of the two groups is kept, and the stored answer is left as it was.
    const std::string top = list.front().I;
    // The result is dereferenced straight away, so the top song has to be listed for Fr in both
    // groups.
    const auto share = [&](const GlobalTendenciesManager::SongsBySku& category) {
        return std::find_if(category.at("Fr").begin(), category.at("Fr").end(),
                            [&](const auto& song) { return song.I == top; })
            ->PP;
    };
    EXPECT_DOUBLE_EQ(list.front().PP, std::max(share(free), share(vip)));
    // Asked after Both on purpose: had the merge added the VIP plays into the stored free list,
    // this count would be the sum of the two groups.
    ASSERT_TRUE(tendencies->TryGetTendenciesForSku(GameModes::Classic, Group::Free, QBGame::Skus::Fr, list));
    EXPECT_EQ(std::find_if(list.begin(), list.end(), [&](const auto& song) { return song.I == top; })->PT,
              Plays(free.at("Fr"), top));

    // Summed over every SKU of the category.
    ASSERT_TRUE(tendencies->TryGetTendenciesAllSkus(GameModes::Classic, Group::Vip, list));
    for (const auto& song : list) {
        EXPECT_EQ(song.PT, Plays(vip.at("Fr"), song.I) + Plays(vip.at("Base"), song.I)) << song.I;
    }

    // A SKU that no category lists, and a mode without tendencies.
    EXPECT_FALSE(tendencies->TryGetTendenciesForSku(GameModes::Feat, Group::Both, QBGame::Skus::Ger, list));
    // The list still held the VIP songs of the call before, so this shows that a failed lookup
    // empties it.
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(tendencies->TryGetTendenciesForSku(GameModes::Career, Group::Both, QBGame::Skus::Fr, list));
    EXPECT_FALSE(tendencies->TryGetTendenciesAllSkus(GameModes::Career, Group::Free, list));
}

// Builds its own object because SignedIn would log in. There is no wait between the call and the
// check: the refusal arrives before RetrieveGlobalTendencies returns, and as one false instead of
// six outcomes.
TEST_F(Tendencies, SignedOutTheRetrievalIsRefusedAtOnce) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    const Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create("QvGameManager");
    holder->AddComponent<PlayfabInstance>();
    const Engine::Ref<GlobalTendenciesManager> manager = holder->AddComponent<GlobalTendenciesManager>();
    manager->InitQv();
    Step();
    std::vector<bool> outcomes;
    manager->RetrieveGlobalTendencies([&](bool ok) { outcomes.push_back(ok); });
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    Ranked list;
    EXPECT_FALSE(manager->TryGetTendenciesAllSkus(GameModes::Any, Group::Both, list));
}

TEST_F(Tendencies, The2024LineMergesTheSameWithoutCallback) {
    ASSERT_TRUE(SignedIn(Engine::Edition::ZR2024));
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    bool called = false;
    tendencies->RetrieveGlobalTendencies([&](bool) { called = true; });
    // Polls Retrieved(), because in this edition the callback that was passed in is not called and
    // a wait on it would run out.
    ASSERT_TRUE(WaitUntilReal([&] { return tendencies->Retrieved(); }));
    Ranked list;
    // The leading :: starts the lookup at the global namespace, so a ZR2024 nested in Quorvel
    // cannot be picked instead.
    EXPECT_TRUE(tendencies->TryGetTendenciesForSku(GameModes::Any, Group::Both, ::ZR2024::QBGame::Skus::Base, list));
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Quorvel
