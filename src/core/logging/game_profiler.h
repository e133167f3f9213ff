#pragma once

#include <memory>
#include <string_view>

namespace Brimvale::Utils {

/// Base of profiler providers. The game marks its expensive stages with ProfilerFrame; the marks are compiled to
/// nothing, so wiring in a real profiler starts at BeginFrame and EndFrame.
class GameProfiler {
public:
    virtual ~GameProfiler() = default;

    static void BeginFrame(std::string_view /*description*/) {}
    static void EndFrame() {}

    static std::unique_ptr<GameProfiler>& ProfilerProvider();

    virtual void BeginFrameImpl(std::string_view description) = 0;
    virtual void EndFrameImpl() = 0;
};

class DummyGameProfiler final : public GameProfiler {
public:
    void BeginFrameImpl(std::string_view /*description*/) override {}
    void EndFrameImpl() override {}
};

inline std::unique_ptr<GameProfiler>& GameProfiler::ProfilerProvider() {
    static std::unique_ptr<GameProfiler> provider = std::make_unique<DummyGameProfiler>();
    return provider;
}

/// Keeps a profiler frame open for its own lifetime.
class ProfilerFrame {
public:
    explicit ProfilerFrame(std::string_view description) { GameProfiler::BeginFrame(description); }
    ~ProfilerFrame() { GameProfiler::EndFrame(); }
    ProfilerFrame(const ProfilerFrame&) = delete;
    ProfilerFrame& operator=(const ProfilerFrame&) = delete;
};

}  // namespace Brimvale::Utils

namespace Brimvale {

/// The provider that the game installs at start-up.
class ClientGameProfiler final : public Utils::GameProfiler {
public:
    static void Use() { ProfilerProvider() = std::make_unique<ClientGameProfiler>(); }

    void BeginFrameImpl(std::string_view /*description*/) override {}
    void EndFrameImpl() override {}
};

}  // namespace Brimvale
