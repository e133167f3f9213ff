/*
 * Remembers when each address made its latest accounts and tells from that whether it may make
 * another. Allows counts nothing itself, so an account weighs on the limit only once Record is
 * called for it. The map and the age list hold the same keys and must change together. There is no
 * lock here, so calls must not overlap.
 */
#include "server/account_limiter.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

namespace Server {
namespace {

constexpr size_t kIpv6PrefixBytes = 8;

}  // namespace

AccountLimiter::AccountLimiter(int64_t perAddress, int64_t windowMs, size_t addresses)
    : perAddress(perAddress), windowMs(windowMs), addresses(std::max<size_t>(addresses, 1)) {}

std::string AccountLimiter::KeyOf(std::string_view address) {
    std::string text(address);
    std::array<unsigned char, 16> bytes{};
    if (inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1) return text;
    constexpr std::array<unsigned char, 12> kMappedIpv4 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    if (std::equal(kMappedIpv4.begin(), kMappedIpv4.end(), bytes.begin())) {
        return std::to_string(bytes[12]) + "." + std::to_string(bytes[13]) + "." + std::to_string(bytes[14]) + "." +
               std::to_string(bytes[15]);
    }
    std::string key = "v6:";
    for (size_t i = 0; i < kIpv6PrefixBytes; ++i)
        key += std::to_string(bytes[i]) + (i + 1 < kIpv6PrefixBytes ? ":" : "");
    return key;
}

void AccountLimiter::Forget(std::vector<int64_t>& made, int64_t nowMs) const {
    std::erase_if(made, [&](int64_t madeMs) { return nowMs - madeMs >= windowMs; });
}

bool AccountLimiter::Allows(std::string_view address, int64_t nowMs) {
    if (perAddress <= 0) return true;
    const auto entry = entries.find(KeyOf(address));
    if (entry == entries.end()) return true;
    Forget(entry->second.Made, nowMs);
    return std::ssize(entry->second.Made) < perAddress;
}

void AccountLimiter::Record(std::string_view address, int64_t nowMs) {
    if (perAddress <= 0) return;
    const std::string key = KeyOf(address);
    auto entry = entries.find(key);
    if (entry == entries.end()) {
        if (entries.size() >= addresses) {
            // The map entry goes first, as its key is read from the list's front. The
            // constructor's minimum of 1 ensures that there is a front.
            entries.erase(byAge.front());
            byAge.pop_front();
        }
        byAge.push_back(key);
        entry = entries.emplace(key, Entry{.Made = {}, .Age = std::prev(byAge.end())}).first;
    } else {
        // Splicing moves the node without invalidating the stored iterator.
        byAge.splice(byAge.end(), byAge, entry->second.Age);
    }
    std::vector<int64_t>& made = entry->second.Made;
    Forget(made, nowMs);
    made.push_back(nowMs);
    if (std::ssize(made) > perAddress) made.erase(made.begin());
}

}  // namespace Server
