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
// These come from this side of the connection, not from the backend.
inline constexpr const char* kTimeout = "TIMEOUT";          ///< No answer came in time.
inline constexpr const char* kUnreachable = "UNREACHABLE";  ///< The connection failed or broke.
inline constexpr const char* kNotSent = "NOT_SENT";         ///< The request never left, so nothing was carried out.
inline constexpr const char* kBadAnswer = "BAD_ANSWER";     ///< What came back was not an answer.
inline constexpr const char* kUntrustedCertificate = "UNTRUSTED_CERTIFICATE";  ///< `host` names the server.
inline constexpr const char* kInsecureAddress =
    "INSECURE_ADDRESS";  ///< Plain HTTP to another machine; `host` names it.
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
    /// `host` names the server where the failure is about it, such as a certificate that it showed.
    static BackendAnswer Failure(const std::string& code, const std::string& message, const std::string& host = {});

    bool HasErrors() const { return !Fields()["error"].Raw().is_null(); }
    std::string ErrorCode() const { return Fields()["error"]["code"].Text().value_or(""); }
    /// The backend's own sentence for its refusal; empty when it gave none.
    std::string ErrorMessage() const { return Fields()["error"]["message"].Text().value_or(""); }
    std::string ErrorHost() const { return Fields()["error"]["host"].Text().value_or(""); }
    JsonView Fields() const { return JsonView(body); }
    JsonView ScriptData() const { return Fields()["scriptData"]; }
    std::string JsonText() const { return Engine::ToText(body); }
    std::string ErrorsText() const { return Engine::ToText(Fields()["error"].Raw()); }

private:
    Engine::Json body;
};

}  // namespace Sdk
