/*
 * Takes purchases from the store through validation by the backend and back to the store for
 * confirmation. A purchase that the store delivers is queued and left pending, Update sends it to
 * the backend once there is one, and a granted purchase moves to a second queue, from which Update
 * confirms it. The caller's action waits in a map under the product ID and is called once, with
 * the outcome. InitializePurchasing has to come first, and Update must keep running for purchases
 * to advance.
 */
#include "services/store/iap_manager.h"

#include <algorithm>

#include "core/game.h"
#include "core/startup/game_manager.h"
#include "core/util/collection_extensions.h"
#include "core/util/format.h"
#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "services/backend/backend.h"
#include "services/online_services.h"

namespace Brimvale {
namespace {

namespace Log = Engine::Log;
using Sdk::PracticeStore;

#if defined(__APPLE__)
constexpr std::string_view kPlatform = "Apple";
#elif defined(__ANDROID__)
constexpr std::string_view kPlatform = "Android";
#else
// Any other system gets this name. RestorePurchases compares the name with "Apple" and shows it in
// its error.
constexpr std::string_view kPlatform = "Linux";
#endif

std::vector<Sdk::ProductDefinition> DefineProducts(const IAPItemCollection& collection) {
    using enum IAPIdentifier::ShopLocality;
    std::vector<Sdk::ProductDefinition> products;
    for (const auto& item : collection.IAPItems) {
        const IAPIdentifier& id = item->ShopId;
        // An item sold nowhere is not offered to the store, though it stays in the collection.
        if (id.Locality == None) continue;
        Sdk::ProductDefinition& product =
            products.emplace_back(Sdk::ProductDefinition{.Id = item->VirtualGoodShortcode});
        // Each test excludes the opposite store, so All gets both IDs, and Google gets just the
        // Google Play one.
        if (id.Locality != Apple) product.StoreIds[PracticeStore::kGooglePlay] = id.Google;
        if (id.Locality != Google) product.StoreIds[PracticeStore::kAppleAppStore] = id.Apple;
    }
    return products;
}

}  // namespace

IBackend* IAPManager::FindGameBackend() {
    GameManager* manager = GameManager::Instance();
    // Null until both the manager and its game exist, in which case Update keeps deliveries
    // queued.
    return manager && manager->GetGame() ? &manager->GetGame()->Backend : nullptr;
}

void IAPManager::Describe(Engine::Fields& f) {
    f.Operation("RestorePurchases", this, &IAPManager::RestorePurchases);
}

void IAPManager::InitializePurchasing(std::shared_ptr<IAPItemCollection> collection) {
    // Set before the test below, which would otherwise answer false for want of a store.
    store = &OnlineServices::Current().Store();
    if (IsInitialized()) return;
    // Null keeps the present collection. Once the store is initialized, a new collection is
    // ignored, because the method has already returned.
    if (collection) currentCollection = std::move(collection);
    store->Initialize(*this, DefineProducts(*currentCollection));
}

bool IAPManager::IsInitialized() const {
    return store && store->IsInitialized();
}

void IAPManager::OnDestroy() {
    // The store was given this object as its listener, so it has to let go of it before the object
    // is gone.
    if (store) store->Detach(*this);
}

void IAPManager::OnInitialized() {
    Log::Info("IAPManager OnInitialized: PASS");
    Log::Info("Products available:");
    for (const auto& item : currentCollection->IAPItems) {
        // DefineProducts used the short code as the product ID, so it finds the product here.
        // Items the store does not know keep their metadata unset.
        if (const Sdk::StoreProduct* product = store->FindProduct(item->VirtualGoodShortcode)) {
            item->Metadata = product->Metadata;
            Log::Info(product->Id);
        }
    }
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
    Log::Error(Format("IAPManager OnInitializeFailed InitializationFailureReason:{0}", reason));
}

void IAPManager::UpdateVirtualGoodRefs(const VirtualGoodList& goods) {
    for (const auto& item : currentCollection->IAPItems) {
        const auto good = CollectionExtensions::Find(
            goods, [&](const auto& g) { return g->shortCode == item->VirtualGoodShortcode; });
        // With a ready store, item and good are linked both ways, and an item without a good has
        // its old link cleared. Otherwise the good is disabled, as it could not be bought. Nothing
        // here enables it again, so call this after the store's initialization has finished.
        if (IsInitialized()) {
            item->VirtualGoodRef = good;
            if (good) good->IAPItemRef = item;
        } else if (good) {
            good->Enabled = false;
        }
    }
}

void IAPManager::BuyProductId(const std::string& productId, PurchaseDoneAction purchaseDoneAction) {
    // Null covers both an unready store and an unknown product, so one test below handles the two.
    const Sdk::StoreProduct* product = IsInitialized() ? store->FindProduct(productId) : nullptr;
    if (!product || !product->AvailableToPurchase) {
        Log::Error(
            IsInitialized()
                ? "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"
                : "BuyProductID FAIL. Not initialized.");
        if (purchaseDoneAction) purchaseDoneAction(false);
    } else if (!purchaseDoneActions.emplace(productId, std::move(purchaseDoneAction)).second) {
        // The map holds one purchase for each product ID. A second request while the first is
        // waiting starts nothing, and its action is not called.
        Log::Info("Purchase already on-going. Ignoring a purchase invoke.");
    } else {
        Log::Info("Purchasing product asychronously: '" + productId + "'");
        // Comes after the action is stored, so that even an immediate answer from the store finds
        // it.
        store->InitiatePurchase(productId);
    }
}

Sdk::PurchaseProcessingResult IAPManager::ProcessPurchase(const Sdk::StoreProduct& product) {
    const auto sellsIt = [&](const auto& item) { return item->VirtualGoodShortcode == product.Id; };
    if (std::ranges::none_of(currentCollection->IAPItems, sellsIt)) {
        Log::Error("Purchased an unknown product: " + product.Id);
        CallPurchaseDoneCallback(product.Id, false);
        // Complete, because an unknown product is not queued and so no confirmation would follow
        // later.
        return Sdk::PurchaseProcessingResult::Complete;
    }
    Log::Info("Processing purchase of product '" + product.Id + "'");
    deliveredPurchases.push_back(product);
    // Pending leaves the purchase open at the store until Update confirms it, after the backend
    // has granted it.
    return Sdk::PurchaseProcessingResult::Pending;
}

void IAPManager::OnPurchaseFailed(const Sdk::StoreProduct& product, const std::string& reason) {
    Log::Error(
        Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.StoreSpecificId, reason));
    CallPurchaseDoneCallback(product.Id, false);
}

void IAPManager::Update() {
    // There is no store before InitializePurchasing.
    if (!store) return;
    store->Update();
    if (IBackend* backend = FindBackend()) {
        // The exchange empties the queue first, so a purchase that is delivered during the loop
        // joins the next round and does not disturb the iteration. Without a backend the queue is
        // left untouched.
        for (const auto& product : std::exchange(deliveredPurchases, {})) BackendConfirmPurchase(*backend, product);
    }
    // Taken out in the same way, since confirming may lead the store to call back into this
    // object.
    for (const auto& product : std::exchange(confirmedPurchases, {})) {
        store->ConfirmPendingPurchase(product);
        Log::Info("Confirmed purchase of product " + product.Id);
    }
}

void IAPManager::BackendConfirmPurchase(IBackend& backend, const Sdk::StoreProduct& product) {
    // The answer may come after this object is destroyed, so the callback holds a checked
    // reference and a copy of the product.
    backend.IAPVirtualGoodPurchaseValidation(product).Then(
        [self = Engine::Ref<IAPManager>(this), product](const Engine::Future<bool>& validation) {
            if (self) self->OnValidated(product, validation);
        });
}

void IAPManager::OnValidated(const Sdk::StoreProduct& product, const Engine::Future<bool>& validation) {
    // The value is read only after success, because a failed or cancelled validation has none.
    const bool granted = validation.Succeeded() && validation.Value();
    if (granted) {
        Log::Info("Confirming purchase of product");
        // Only granted purchases are queued for confirmation. The others are never confirmed from
        // here and stay pending at the store.
        confirmedPurchases.push_back(product);
    } else if (validation.IsFaulted()) {
        Log::Error("Back-end returned an error when processing a purchase. " + validation.ErrorMessage());
    } else if (validation.IsCancelled()) {
        Log::Error("Back-end returned a timeout when processing a purchase.");
    } else {
        // The backend answered, and its answer was no.
        Log::Info("Purchase confirmation failed.");
    }
    // The caller hears the outcome here, while telling the store is left to Update.
    CallPurchaseDoneCallback(product.Id, granted);
}

void IAPManager::CallPurchaseDoneCallback(const std::string& id, bool value) {
    // The action is removed before it is called, so it may start another purchase of the same
    // product. Nothing is found for a purchase that nobody here is waiting for, such as one the
    // store delivers after a restore.
    const auto waiting = purchaseDoneActions.extract(id);
    if (waiting && waiting.mapped()) waiting.mapped()(value);
}

void IAPManager::RestorePurchases() {
    if (!IsInitialized()) {
        Log::Error("RestorePurchases FAIL. Not initialized.");
    } else if (kPlatform != "Apple") {
        // Reached only with an initialized store, so an uninitialized one is reported first on
        // every platform.
        Log::Error(Format("RestorePurchases FAIL. Not supported on this platform. Current = {0}", kPlatform));
    } else {
        Log::Info("Restoring purchases..");
        // The result is just logged. Restored products do not come through this callback.
        store->RestoreTransactions([](bool result) {
            Log::Info(
                Format("RestorePurchases continuing: {0}. If no further messages, no purchases available to restore.",
                       result));
        });
    }
}

}  // namespace Brimvale
