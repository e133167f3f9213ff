/*
 * Turns what came back, or why nothing did, into one kind of answer: text that is no JSON object
 * becomes a failure under "error", where HasErrors looks for any answer.
 */
#include "sdk/backend/backend_message.h"

namespace Sdk {

BackendAnswer BackendAnswer::FromText(const std::string& text) {
    BackendAnswer answer;
    answer.body = Engine::TryParseJson(text);
    return answer.body.is_object() ? answer : Failure(ErrorCode::kBadAnswer, "The answer is not a JSON object.");
}

BackendAnswer BackendAnswer::Failure(const std::string& code, const std::string& message, const std::string& host) {
    BackendAnswer answer;
    answer.body["error"] = {{"code", code}, {"message", message}};
    if (!host.empty()) answer.body["error"]["host"] = host;
    return answer;
}

}  // namespace Sdk
