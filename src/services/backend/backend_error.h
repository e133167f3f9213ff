#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

namespace Sdk {
class BackendAnswer;
}

namespace Brimvale {

/// Why a backend operation did not do what it asked. The futures of `IBackend` fail with it, so that the menus can
/// tell the player the real cause: a refusal reads as the server's own sentence, and only a lost connection reads as
/// one.
struct BackendError : std::runtime_error {
    enum class Kind {
        Refused,               ///< The server answered and said no. `what()` is its sentence, `Code` its code.
        ConnectionLost,        ///< No answer came: a time-out, a broken connection, a server that is down.
        UntrustedCertificate,  ///< The server's certificate is not one that this device trusts. `Host` names it.
        InsecureAddress,       ///< The server is on another machine and was given as plain HTTP. `Host` names it.
        Fault,                 ///< The server failed inside, or its answer could not be read.
    };

    BackendError(Kind kind, std::string code, const std::string& sentence, std::string host = {})
        : std::runtime_error(sentence),
          ErrorKind(kind),
          names(std::make_shared<const Names>(Names{std::move(code), std::move(host)})) {}

    /// What the answer to a failed request says of its failure.
    static BackendError FromAnswer(const Sdk::BackendAnswer& answer);

    /// Whether sending the same request again soon can succeed. A refusal stands, and so does a certificate or an
    /// address, until the player or the operator changes something.
    bool RetryCanHelp() const;

    /// The server's code, such as "IMPOSSIBLE_RESULT"; empty when no server answered.
    const std::string& Code() const { return names->Code; }
    /// The server's host name, where it helps to name it.
    const std::string& Host() const { return names->Host; }

    Kind ErrorKind;

private:
    struct Names {
        std::string Code;
        std::string Host;
    };
    /// Shared, so that copying the error, as throwing it may, cannot throw.
    std::shared_ptr<const Names> names;
};

/// The backend error that a future failed with, or null when it failed otherwise. Reading it observes the fault.
inline const BackendError* AsBackendError(const std::exception_ptr& fault) {
    if (!fault) return nullptr;
    try {
        std::rethrow_exception(fault);
    } catch (const BackendError& error) {
        // The exception object lives as long as the exception_ptr that holds it.
        return &error;
    } catch (...) {
        return nullptr;
    }
}

}  // namespace Brimvale
