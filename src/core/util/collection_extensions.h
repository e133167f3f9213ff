#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/random.h"

/// Searches and draws over arrays and lists. Draws come from the main thread's random source unless given another.
namespace Brimvale::CollectionExtensions {

/// The index of the first equal element, or -1.
template <std::ranges::range Range, typename T>
int IndexOf(const Range& range, const T& element) {
    const auto match = std::find(std::begin(range), std::end(range), element);
    return match == std::end(range) ? -1 : static_cast<int>(std::distance(std::begin(range), match));
}

template <std::ranges::range Range, typename T>
bool Contains(const Range& range, const T& elementToTest) {
    return IndexOf(range, elementToTest) >= 0;
}

/// A copy of the first match, or an empty element.
template <std::ranges::range Range, typename Predicate>
std::ranges::range_value_t<Range> Find(const Range& range, Predicate predicate) {
    const auto match = std::ranges::find_if(range, predicate);
    if (match == std::end(range)) return {};
    return *match;
}

template <std::ranges::range Range, typename Predicate>
auto FindAll(const Range& range, Predicate predicate) {
    std::vector<std::ranges::range_value_t<Range>> matches;
    std::ranges::copy_if(range, std::back_inserter(matches), predicate);
    return matches;
}

template <typename Map>
void AddOrSet(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type value) {
    dictionary.insert_or_assign(key, std::move(value));
}

/// Unlike std::shuffle, gives the same order for the same seed on every platform.
template <std::ranges::random_access_range Range>
void Permute(Range& range, Engine::Random& rng = Engine::Random::Shared()) {
    const auto first = std::begin(range);
    for (int n = static_cast<int>(std::size(range)); n > 1; --n)
        std::iter_swap(first + (n - 1), first + rng.Range(0, n));
}

/// Throws std::out_of_range for an empty range.
template <std::ranges::random_access_range Range>
auto& Random(Range& range, Engine::Random& rng = Engine::Random::Shared()) {
    if (std::empty(range)) throw std::out_of_range("Cannot draw from an empty list.");
    return std::begin(range)[rng.Range(0, static_cast<int>(std::size(range)))];
}

}  // namespace Brimvale::CollectionExtensions
