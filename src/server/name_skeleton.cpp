/*
 * Turns a name into its confusable skeleton through one ICU checker shared by all calls, and falls
 * back to the name itself when ICU reports a failure.
 */
#include "server/name_skeleton.h"

#include <unicode/uspoof.h>

#include <memory>
#include <stdexcept>

namespace Server {
namespace {

struct CloseChecker {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

/// Opened once; a checker that is only read may be used by any number of threads at once.
const USpoofChecker& Checker() {
    // If opening throws, the static stays uninitialized and the next call tries again.
    static const std::unique_ptr<USpoofChecker, CloseChecker> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, CloseChecker> opened(uspoof_open(&status));
        if (U_FAILURE(status)) throw std::runtime_error("The confusable characters of Unicode could not be loaded.");
        return opened;
    }();
    return *checker;
}

}  // namespace

std::string NameSkeleton(std::string_view name) {
    const auto length = static_cast<int32_t>(name.size());
    UErrorCode status = U_ZERO_ERROR;
    // Without a buffer this only measures, so the overflow status is expected and comes with the
    // length needed.
    const int32_t needed = uspoof_getSkeletonUTF8(&Checker(), 0, name.data(), length, nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::string(name);
    std::string skeleton(static_cast<size_t>(needed), '\0');
    // ICU functions do nothing when handed a failed status, so the overflow must be cleared first.
    status = U_ZERO_ERROR;
    uspoof_getSkeletonUTF8(&Checker(), 0, name.data(), length, skeleton.data(), needed, &status);
    if (U_FAILURE(status)) return std::string(name);
    return skeleton;
}

}  // namespace Server
