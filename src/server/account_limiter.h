#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Server {

/// Counts the new accounts that each network address has made lately, in a bounded amount of memory. An IPv6
/// address counts with the others of its /64, which one subscriber usually holds whole.
class AccountLimiter {
public:
    AccountLimiter(int64_t perAddress, int64_t windowMs, size_t addresses);

    /// Whether the address may make another account now. Every address may when the limit is not above 0.
    bool Allows(std::string_view address, int64_t nowMs);
    void Record(std::string_view address, int64_t nowMs);

    /// The key under which an address is counted.
    static std::string KeyOf(std::string_view address);

private:
    struct Entry {
        std::vector<int64_t> Made;  ///< Milliseconds, oldest first, at most perAddress.
        std::list<std::string>::iterator Age;
    };
    void Forget(std::vector<int64_t>& made, int64_t nowMs) const;

    int64_t perAddress;
    int64_t windowMs;
    size_t addresses;
    std::unordered_map<std::string, Entry> entries;
    std::list<std::string> byAge;  ///< Least recently counted first.
};

}  // namespace Server
