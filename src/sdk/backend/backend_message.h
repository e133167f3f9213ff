#pragma once

#include <optional>
#include <string>

#include "engine/base/json.h"
#include "sdk/backend/json_view.h"

namespace Sdk {

/// The requests that the service itself defines. Every other name is one of the game's events.
namespace RequestName {
inline constexpr const char* kAuthenticate = "AUTHENTICATE";
inline constexpr const char* kAccountDetails = "ACCOUNTDETAILS";
inline constexpr const char* kListVirtualGoods = "LISTVIRTUALGOODS";
inline constexpr const char* kBuyVirtualGood = "BUYVIRTUALGOOD";
inline constexpr const char* kValidateReceipt = "VALIDATERECEIPT";
}  // namespace RequestName

/// The failures that the client tells apart from others.
namespace ErrorCode {
inline constexpr const char* kDiskFull = "DISK_FULL";    ///< The backend could not save for want of space.
inline constexpr const char* kNoSession = "NO_SESSION";  ///< The session has ended, and nothing was carried out.
inline constexpr const char* kInternal = "INTERNAL";     ///< The backend failed inside, as on a damaged database.
}  // namespace ErrorCode

struct BackendRequest {
    std::string Name;
    Engine::Json Data = Engine::Json::object();
    std::optional<int> TimeoutMS = {};  ///< Without one, the connection's default runs from when the request leaves.
    bool Durable = false;               ///< Waits for a sign-in instead of being refused. It is still sent only once.
};

/// What came of a request. A time-out or a broken connection is an answer with errors, like a refusal.
class BackendAnswer {
public:
    static BackendAnswer FromText(const std::string& text);
    static BackendAnswer Failure(const std::string& code, const std::string& message);

    bool HasErrors() const { return !Fields()["error"].Raw().is_null(); }
    std::string ErrorCode() const { return Fields()["error"]["code"].Text().value_or(""); }
    JsonView Fields() const { return JsonView(body); }
    JsonView ScriptData() const { return Fields()["scriptData"]; }
    std::string JsonText() const { return Engine::ToText(body); }
    std::string ErrorsText() const { return Engine::ToText(Fields()["error"].Raw()); }

private:
    Engine::Json body;
};

}  // namespace Sdk
