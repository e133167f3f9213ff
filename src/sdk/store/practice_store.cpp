/*
 * Runs a purchase from sheet to confirmation. Calls from the game never reach the listener
 * directly: they queue notices, which Update runs. Initialize queues Start, which loads the key
 * and the saved orders before anything can be sold. An accepted sheet becomes an order in
 * `pending`, is written to disk, and goes out with a signed receipt; it leaves `pending` once it
 * is confirmed.
 */
#include "sdk/store/practice_store.h"

#include <algorithm>

#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/secret_file.h"

namespace Sdk {
namespace {

constexpr const char* kKeyFile = "store.key";
constexpr const char* kOrdersFile = "store-orders.json";
/// Orders wait only until the backend has seen them, so a few are pending at most.
constexpr std::size_t kMostOrdersBytes = 1 << 20;

std::string SignedReceipt(const std::string& orderId, const std::string& productId, const std::string& key) {
    // The order is embedded as text, not as an object, so that the signature covers exactly the
    // characters that the receipt carries.
    const std::string order = Engine::ToText({{"orderId", orderId}, {"productId", productId}});
    const std::string payload = Engine::ToText({{"json", order}, {"signature", Engine::HmacSha256Hex(key, order)}});
    return Engine::ToText({{"Store", PracticeStore::kGooglePlay}, {"TransactionID", orderId}, {"Payload", payload}});
}

}  // namespace

void PracticeStore::Initialize(IStoreListener& newListener, const std::vector<ProductDefinition>& definitions) {
    listener = &newListener;
    products.clear();
    for (const ProductDefinition& definition : definitions) {
        StoreProduct& product = products.emplace_back(StoreProduct{.Id = definition.Id});
        if (const auto id = definition.StoreIds.find(kGooglePlay); id != definition.StoreIds.end())
            product.StoreSpecificId = id->second;
        product.AvailableToPurchase = listings.contains(product.StoreSpecificId);
        if (product.AvailableToPurchase) product.Metadata = listings.at(product.StoreSpecificId);
    }
    notices.emplace_back([this] { Start(); });
}

void PracticeStore::Start() {
    try {
        signingKey = Engine::ReadOrCreateSecret(folder / kKeyFile);
        if (std::filesystem::exists(folder / kOrdersFile))
            pending = Engine::ReadJsonFile(folder / kOrdersFile, kMostOrdersBytes).get<Orders>();
    } catch (const std::exception& error) {
        // Selling on would overwrite orders that could not be read.
        Engine::Log::Warning(std::string("The practice store stays closed. ") + error.what());
        // Returning before `initialized` is set leaves a new store refusing purchases as
        // "ProductUnavailable".
        listener->OnInitializeFailed("PurchasingUnavailable");
        return;
    }
    initialized = true;
    listener->OnInitialized();
    // Update has already taken its batch when Start runs, so these purchases arrive one Update
    // after OnInitialized.
    DeliverPending();
}

void PracticeStore::Detach(const IStoreListener& leaving) {
    // A listener that has since been replaced must not silence its successor.
    if (listener != &leaving) return;
    listener = nullptr;
    initialized = false;
    sheets.clear();
    notices.clear();
}

const StoreProduct* PracticeStore::FindProduct(const std::string& id) const {
    const auto product = std::ranges::find(products, id, &StoreProduct::Id);
    return product == products.end() ? nullptr : &*product;
}

void PracticeStore::InitiatePurchase(const std::string& productId) {
    const StoreProduct* product = FindProduct(productId);
    const auto order = std::ranges::find(pending, productId, &Orders::value_type::second);
    if (!initialized || !product || !product->AvailableToPurchase) {
        Fail({.Id = productId}, "ProductUnavailable");
    } else if (order != pending.end()) {
        // Handed over under its old order ID, so both receipts name the same order.
        Deliver(order->first, productId);
    } else {
        sheets.push_back(productId);
    }
}

void PracticeStore::AcceptSheet() {
    const StoreProduct* product = Sheet();
    if (!product) return;
    // The product pointer leads into `products`, not into the queue, so it stays valid after the
    // pop.
    sheets.pop_front();

    const std::string orderId = Engine::NewGuid();
    Orders orders = pending;
    orders[orderId] = product->Id;
    try {
        // Saved before it is delivered, so that an order the game hears of survives a crash. When
        // the write throws, `pending` is still as it was and the purchase fails as declined.
        SavePending(std::move(orders));
        Deliver(orderId, product->Id);
    } catch (const std::system_error& error) {
        Engine::Log::Warning(error.what());
        Fail(*product, "PaymentDeclined");
    }
}

void PracticeStore::CancelSheet() {
    const StoreProduct* product = Sheet();
    if (!product) return;
    sheets.pop_front();
    Fail(*product, "UserCancelled");
}

void PracticeStore::ConfirmPendingPurchase(const StoreProduct& product) {
    // An order can be delivered twice, for example after RestoreTransactions; the second
    // confirmation finds nothing and writes nothing.
    if (pending.erase(product.TransactionId) == 0) return;
    try {
        SavePending(pending);
    } catch (const std::system_error& error) {
        Engine::Log::Warning(error.what());  // Harmless: the order comes back at the next start, and pays only once.
    }
}

void PracticeStore::RestoreTransactions(const std::function<void(bool)>& onDone) {
    // Queued ahead of the orders, so onDone runs before the restored purchases arrive, and its
    // true says nothing about how they fare.
    notices.emplace_back([onDone] { onDone(true); });
    DeliverPending();
}

void PracticeStore::Update() {
    // Taking the whole list first lets a notice queue others without disturbing the loop; those
    // wait for the next Update. The listener is checked each time because a notice may detach it.
    for (const auto& notice : std::exchange(notices, {})) {
        if (listener) notice();
    }
}

void PracticeStore::Deliver(const std::string& orderId, const std::string& productId) {
    const StoreProduct* known = FindProduct(productId);
    // An order outlives its product's definition: if the game no longer lists the product, the
    // purchase still goes out with the bare ID.
    StoreProduct purchase = known ? *known : StoreProduct{.Id = productId};
    purchase.TransactionId = orderId;
    purchase.Receipt = SignedReceipt(orderId, productId, signingKey);
    // The purchase is captured by value, since Initialize may rebuild `products` before the notice
    // runs. On a Pending result the order stays until the game calls ConfirmPendingPurchase.
    notices.emplace_back([this, purchase] {
        if (listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(purchase);
    });
}

void PracticeStore::DeliverPending() {
    for (const auto& [orderId, productId] : pending) Deliver(orderId, productId);
}

void PracticeStore::Fail(const StoreProduct& product, const std::string& reason) {
    notices.emplace_back([this, product, reason] { listener->OnPurchaseFailed(product, reason); });
}

void PracticeStore::SavePending(Orders orders) {
    // The file comes first: if writing throws, the assignment below is never reached and memory
    // keeps the old orders.
    Engine::WriteFileAtomically(folder / kOrdersFile, Engine::ToText(orders));
    pending = std::move(orders);
}

}  // namespace Sdk
