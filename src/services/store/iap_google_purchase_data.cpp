/*
 * Unpacks a receipt in two steps, because its "Payload" member is itself JSON text that holds the
 * purchase data and the signature.
 */
#include "services/store/iap_google_purchase_data.h"

#include "engine/base/json.h"
#include "sdk/backend/json_view.h"

namespace Brimvale {
namespace {

std::string MemberText(const Engine::Json& object, const std::string& key) {
    auto text = Sdk::JsonView(object)[key].Text();
    if (!text) throw std::runtime_error("The receipt has no \"" + key + "\".");
    return std::move(*text);
}

}  // namespace

IAPGooglePurchaseData::IAPGooglePurchaseData(const std::string& receipt) {
    const Engine::Json payload = Engine::TryParseJson(MemberText(Engine::TryParseJson(receipt), "Payload"));
    // Kept as text and not parsed further, since a signature is checked against the exact
    // characters that were signed.
    inAppPurchaseData = MemberText(payload, "json");
    inAppDataSignature = MemberText(payload, "signature");
}

}  // namespace Brimvale
