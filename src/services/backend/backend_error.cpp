/*
 * Sorts a failed answer into a kind by its error code alone, then settles which sentence, code and
 * host the BackendError carries. RetryCanHelp later judges by that stored kind and code.
 */
#include "services/backend/backend_error.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "sdk/backend/backend_message.h"

namespace Brimvale {
namespace {

namespace ErrorCode = Sdk::ErrorCode;

constexpr std::array<std::string_view, 3> kLostCodes = {ErrorCode::kTimeout, ErrorCode::kUnreachable,
                                                        ErrorCode::kNotSent};
/// The backend's own failures, which say nothing about the request.
constexpr std::array<std::string_view, 3> kFaultCodes = {ErrorCode::kInternal, ErrorCode::kDiskFull,
                                                         ErrorCode::kBadAnswer};

// A code that none of the tests knows counts as a refusal, while an empty one counts as a lost
// connection.
BackendError::Kind KindOf(const std::string& code) {
    using enum BackendError::Kind;
    if (code.empty() || std::ranges::find(kLostCodes, code) != kLostCodes.end()) return ConnectionLost;
    if (std::ranges::find(kFaultCodes, code) != kFaultCodes.end()) return Fault;
    if (code == ErrorCode::kUntrustedCertificate) return UntrustedCertificate;
    if (code == ErrorCode::kInsecureAddress) return InsecureAddress;
    return Refused;
}

}  // namespace

BackendError BackendError::FromAnswer(const Sdk::BackendAnswer& answer) {
    const std::string code = answer.ErrorCode();
    const Kind kind = KindOf(code);
    std::string sentence = answer.ErrorMessage();
    // Without a message, a refusal with the code "X1" reads "The server refused the request
    // (X1).", and the other kinds show the bare code.
    if (sentence.empty()) sentence = kind == Kind::Refused ? "The server refused the request (" + code + ")." : code;
    // A lost connection drops its code, because Code promises to be empty when no server answered.
    return {kind, kind == Kind::ConnectionLost ? std::string() : code, sentence, answer.ErrorHost()};
}

bool BackendError::RetryCanHelp() const {
    // A session that has ended, and could not be renewed, is renewed by the next sign-in.
    return ErrorKind == Kind::ConnectionLost || ErrorKind == Kind::Fault || Code() == ErrorCode::kNoSession;
}

}  // namespace Brimvale
