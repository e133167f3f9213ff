#pragma once

#include <string>
#include <string_view>

namespace Server {

/// What a display name looks like, as Unicode's security mechanisms define its confusable skeleton: two names that
/// a reader could take for one another, such as one with a Cyrillic "а" in place of a Latin "a", have the same
/// skeleton. Names are valid UTF-8 by the time they are kept; for any other text this is the text itself.
std::string NameSkeleton(std::string_view name);

}  // namespace Server
