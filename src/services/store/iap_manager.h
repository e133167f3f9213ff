#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/future.h"
#include "engine/scene/component.h"
#include "sdk/store/practice_store.h"
#include "services/account/virtual_good.h"
#include "services/store/iap_item.h"

namespace Brimvale {

class IBackend;

/// Sells goods through the app store. A purchase stays pending at the store until the backend has checked its receipt
/// and granted the goods, so one that is interrupted at any point is handed over again and pays exactly once.
class IAPManager final : public Engine::Component, private Sdk::IStoreListener {
public:
    using PurchaseDoneAction = std::function<void(bool purchased)>;

    /// Registers the items and starts the store, unless it has started already.
    void InitializePurchasing(std::shared_ptr<IAPItemCollection> collection);
    bool IsInitialized() const;

    /// The action is called once, except that a purchase of a product already being bought is dropped.
    void BuyProductId(const std::string& productId, PurchaseDoneAction purchaseDoneAction);

    /// Links a fresh catalogue with the store items. While the store is not ready, their goods are disabled instead.
    void UpdateVirtualGoodRefs(const VirtualGoodList& goods);
    void RestorePurchases();

    void Describe(Engine::Fields& f) override;

    /// The backend of the running game; null while start-up has not built it. Tests may replace this.
    std::function<IBackend*()> FindBackend = FindGameBackend;

private:
    static IBackend* FindGameBackend();

    void Update() override;
    void OnDestroy() override;

    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason) override;
    Sdk::PurchaseProcessingResult ProcessPurchase(const Sdk::StoreProduct& product) override;
    void OnPurchaseFailed(const Sdk::StoreProduct& product, const std::string& reason) override;

    void BackendConfirmPurchase(IBackend& backend, const Sdk::StoreProduct& product);
    void OnValidated(const Sdk::StoreProduct& product, const Engine::Future<bool>& validation);
    void CallPurchaseDoneCallback(const std::string& id, bool value);

    Sdk::PracticeStore* store = nullptr;
    std::shared_ptr<IAPItemCollection> currentCollection = std::make_shared<IAPItemCollection>();
    std::map<std::string, PurchaseDoneAction> purchaseDoneActions;
    std::vector<Sdk::StoreProduct> deliveredPurchases;  ///< Waiting for a backend to validate them.
    std::vector<Sdk::StoreProduct> confirmedPurchases;  ///< Validated, and not yet confirmed to the store.
};

}  // namespace Brimvale
