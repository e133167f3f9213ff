#include <cstdlib>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "fuzz/fuzz_targets.h"

// vexel-fuzz takes libFuzzer's arguments. VEXEL_FUZZ_TARGET names the target, and the first argument the folder of its
// inputs, into which the seeds are written.
namespace {

const Fuzz::Target* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    const char* name = std::getenv("VEXEL_FUZZ_TARGET");
    for (const Fuzz::Target& candidate : Fuzz::Targets()) {
        if (name && std::string_view(name) == candidate.Name) target = &candidate;
    }
    if (!target) {
        Engine::Log::Error("Set VEXEL_FUZZ_TARGET to one of the targets in tests/fuzz/fuzz_targets.cpp.");
        std::exit(EXIT_FAILURE);
    }

    Engine::Log::SetConsoleThreshold(std::nullopt);
    if (*argc < 2 || !std::filesystem::is_directory((*argv)[1])) return 0;
    int number = 0;
    for (const std::string& seed : target->Seeds()) {
        Engine::WriteFileAtomically(std::filesystem::path((*argv)[1]) / ("seed-" + std::to_string(++number)), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
