#pragma once

#include <string>

namespace Brimvale {

/// The signed part of a store receipt, and its signature.
struct IAPGooglePurchaseData {
    /// Throws std::runtime_error for a malformed receipt, without quoting it.
    explicit IAPGooglePurchaseData(const std::string& receipt);

    std::string inAppPurchaseData;
    std::string inAppDataSignature;
};

}  // namespace Brimvale
