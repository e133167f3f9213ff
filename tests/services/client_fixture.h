/*
 * Runs the client's backend layer with no network and no real time: requests are answered from a
 * map of canned JSON, and the virtual clock moves when a test steps a frame. A call on the backend
 * returns a future, and Await steps frames until it completes, each one advancing the clock before
 * updating the backend. Analytics entries raised on the way are flattened to text and gathered
 * until a test takes them.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "core/logging/host_logger.h"
#include "engine/base/clock.h"
#include "engine/base/settings.h"
#include "sdk/analytics/analytics_kits.h"
#include "sdk/backend/backend_connection.h"
#include "sdk/backend/backend_message.h"
#include "services/backend/service_backend.h"
#include "support/log_capture.h"

namespace Testing {

/// Gives answers written by hand, by request name, and keeps the requests.
struct ScriptedTransport : Sdk::ITransport {
    std::string Exchange(const std::string& request, double /*timeoutSeconds*/) override {
        Requests.push_back(Engine::ParseJson(request));
        // Looks up the request just stored by its "request" field; a name without a scripted
        // answer gets an empty object, not an error.
        const auto answer = Answers.find(Requests.back()["request"]);
        return answer == Answers.end() ? "{}" : answer->second;
    }

    std::map<std::string, std::string> Answers = {
        {"AUTHENTICATE", R"({"userId":"u1","session":"s1","scriptData":{"globalGameConstants":{}}})"}};
    std::vector<Engine::Json> Requests;
};

/// The real client over a scripted transport, on a virtual clock.
class ClientTest : public testing::Test {
protected:
    ClientTest() { Engine::Settings::Shared() = {}; }

    /// Runs frames of a tenth of a second.
    template <typename T>
    Engine::Future<T> Await(Engine::Future<T> future) {
        // Gives up after 200 frames, 20 virtual seconds, so a future that never completes fails
        // the check below instead of hanging.
        for (int frame = 0; frame < 200 && !future.IsCompleted(); ++frame) Frame(0.1);
        EXPECT_TRUE(future.IsCompleted());
        return future;
    }

    void Frame(double seconds = 0) {
        clock.Advance(seconds);
        backend.Update();
    }

    void SignIn() { ASSERT_TRUE(Await(backend.Login(std::nullopt)).Succeeded()); }
    void AnswerScript(const std::string& request, const std::string& scriptData) {
        // The text is pasted in unquoted, so it must itself be JSON: "{}" gives {"scriptData":{}}.
        transport->Answers[request] = R"({"scriptData":)" + scriptData + "}";
    }
    std::string LastData() const { return Engine::ToText(transport->Requests.back()["data"]); }

    /// The analytics events since the last call, each as "service name key=value ...".
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    Engine::VirtualClock clock;
    Engine::ScopedClock scopedClock{clock};
    LogCapture log;
    Brimvale::HostLogger logger;
    // Owned by the connection declared next; this pointer is kept to script answers and read
    // requests.
    ScriptedTransport* transport = new ScriptedTransport;
    Sdk::BackendConnection connection{std::unique_ptr<Sdk::ITransport>(transport), Sdk::Pacing::Lockstep};
    Sdk::AnalyticsKits kits;
    std::vector<std::string> events;
    Engine::Subscription recording = kits.Journal.Recorded.Subscribe([this](const Sdk::JournalEntry& entry) {
        std::string& line = events.emplace_back(entry.Service + " " + entry.Name);
        for (const auto& [key, value] : entry.Parameters) {
            line += " " + key + "=" + std::visit([](const auto& plain) { return fmt::to_string(plain); }, value);
        }
    });
    // Declared last, so it is destroyed first, while the logger, connection and kits it was given
    // still exist.
    Brimvale::ServiceBackend backend{logger, connection, kits};
};

}  // namespace Testing
