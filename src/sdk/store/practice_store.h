#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sdk/store/store_product.h"

namespace Sdk {

enum class PurchaseProcessingResult { Complete, Pending };

/// Hears from the store, always inside its Update. A reason is a name such as "UserCancelled".
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) = 0;
};

/// A consumable that the game wants to sell.
struct ProductDefinition {
    std::string Id;
    std::map<std::string, std::string> StoreIds;  ///< Its identifier at each store, by store name.
};

/// An app store that takes no money. Otherwise it behaves like a real one: the player confirms each purchase on a
/// sheet, receipts are signed, and a purchase is handed to the game at every start until the game confirms it.
/// For the main thread only.
class PracticeStore {
public:
    static constexpr const char* kGooglePlay = "GooglePlay";  ///< The store that this one stands in for.
    static constexpr const char* kAppleAppStore = "AppleAppStore";

    /// What is on sale, by the store's own identifier.
    using Listings = std::map<std::string, ProductMetadata>;

    /// The signing key and the unconfirmed orders are kept in `folder`.
    PracticeStore(std::filesystem::path folder, Listings listings)
        : folder(std::move(folder)), listings(std::move(listings)) {}

    void Initialize(IStoreListener& newListener, const std::vector<ProductDefinition>& definitions);

    /// Stops calling that listener.
    void Detach(const IStoreListener& leaving);

    bool IsInitialized() const { return initialized; }
    const StoreProduct* FindProduct(const std::string& id) const;

    /// Opens the sheet. A product with an unconfirmed order is not sold twice: that order is handed over again.
    void InitiatePurchase(const std::string& productId);
    void ConfirmPendingPurchase(const StoreProduct& product);

    /// Hands over every unconfirmed order again.
    void RestoreTransactions(const std::function<void(bool)>& onDone);
    void Update();

    /// The product that waits for the player's decision, or null while the sheet is closed.
    const StoreProduct* Sheet() const { return sheets.empty() ? nullptr : FindProduct(sheets.front()); }
    void AcceptSheet();
    void CancelSheet();

private:
    using Orders = std::map<std::string, std::string>;  ///< Product IDs by order ID.

    void Start();
    void Deliver(const std::string& orderId, const std::string& productId);
    void DeliverPending();
    void Fail(const StoreProduct& product, const std::string& reason);
    void SavePending(Orders orders);

    std::filesystem::path folder;
    Listings listings;
    IStoreListener* listener = nullptr;
    bool initialized = false;
    std::string signingKey;
    std::vector<StoreProduct> products;
    Orders pending;
    std::deque<std::string> sheets;
    std::vector<std::function<void()>> notices;
};

}  // namespace Sdk
