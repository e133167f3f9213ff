/*
 * Checks small helpers one at a time: version parsing, random names, searches and shuffles in
 * collections, and object reuse. The tests concentrate on the edges, such as malformed text,
 * absent elements and exhausted name lists. Random behaviour is pinned down by a reset or a fixed
 * seed.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/util/collection_extensions.h"
#include "core/util/game_version.h"
#include "core/util/name_generator.h"
#include "core/util/object_pool.h"

namespace Brimvale {
namespace {

TEST(GameVersion, ParsesUpToThreeNumbers) {
    const struct {
        std::optional<std::string_view> Text;
        bool Valid;
        GameVersion Version;
    } cases[] = {
        {"1.2.3", true, {1, 2, 3}},  {" +2 ", true, {2, 0, 0}},   {std::nullopt, true, {}}, {"", false, {}},
        {"1.-2", false, {1, -2, 0}}, {"1.x.3", false, {1, 0, 3}}, {"1.2.3.4", false, {}},   {"9999999999", false, {}}};
    for (const auto& c : cases) {
        // Starts from a value that no case expects, which shows that the output is written even
        // when parsing fails. "1.x.3" yields 1.0.3: the bad part becomes 0 and later parts are
        // still read.
        GameVersion version{9, 9, 9};
        EXPECT_EQ(GameVersion::ParseGameVersion(c.Text, version), c.Valid) << c.Text.value_or("none");
        EXPECT_EQ(version, c.Version) << c.Text.value_or("none");
    }
    // Parts compare as numbers; as text, "10" would sort before "9".
    EXPECT_LT((GameVersion{1, 9, 9}), (GameVersion{1, 10, 0}));
}

TEST(NameGenerator, RepeatsOnlyAfterEveryNameWasDrawn) {
    // The generator's state is static, so names drawn elsewhere in the process would otherwise
    // count against the 48.
    Utils::NameGenerator::Reset();
    std::set<std::string> names;
    for (int i = 0; i < 48; ++i) names.insert(Utils::NameGenerator::GetRandomName());
    EXPECT_EQ(names.size(), 48U);
    EXPECT_TRUE(names.contains(Utils::NameGenerator::GetRandomName()));
}

TEST(CollectionExtensions, SearchesReportAbsence) {
    using namespace CollectionExtensions;
    const std::vector<std::string> words = {"a", "bb", "a", "cc"};
    EXPECT_EQ(IndexOf(words, "a"), 0);
    EXPECT_EQ(IndexOf(words, "z"), -1);
    // Find reports absence with a default-constructed element, so a caller cannot tell that from a
    // stored element with the same value.
    EXPECT_EQ(Find(words, [](const auto& word) { return word.size() == 3; }), "");
    EXPECT_EQ(FindAll(words, [](const auto& word) { return word.size() == 2; }),
              (std::vector<std::string>{"bb", "cc"}));
    const std::vector<int> none;
    EXPECT_THROW(Random(none), std::out_of_range);
}

TEST(CollectionExtensions, PermuteReachesEveryOrder) {
    Engine::Random rng(1);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        std::vector<int> order = {1, 2, 3};
        CollectionExtensions::Permute(order, rng);
        orders.insert(order);
    }
    // Three elements have 3! = 6 orders, so one that the shuffle could not reach would leave the
    // set short.
    EXPECT_EQ(orders.size(), 6U);
}

TEST(ObjectPool, HandsBackTheLastObjectReturned) {
    ObjectPool<Poolable> pool;
    auto first = pool.Get();
    auto second = pool.Get();
    // The raw pointer stays usable after Put, because the pool then owns the object and keeps it
    // alive.
    const Poolable* last = second.get();
    pool.Put(std::move(first));
    pool.Put(std::move(second));
    EXPECT_TRUE(last->pooled);
    const auto reused = pool.Get();
    EXPECT_EQ(reused.get(), last);
    EXPECT_FALSE(reused->pooled);
}

}  // namespace
}  // namespace Brimvale
