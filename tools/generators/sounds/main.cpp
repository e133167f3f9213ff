/*
 * Writes every sound into the folder named by the sole argument. The five writers run in parallel,
 * each with its own copy of the SoundFolder, and any failure ends in a message and a failing exit
 * code.
 */
#include <cstdlib>
#include <future>
#include <iostream>

#include "generators/sounds/sound_folder.h"

int main(int argc, char** argv) try {
    using namespace Sounds;
    if (argc != 2) throw std::runtime_error("Name the folder to write the sounds into.");
    const SoundFolder folder(argv[1]);

    std::vector<std::future<void>> jobs;
    for (const auto write :
         {WriteDrivingSounds, WriteItemSounds, WriteInterfaceSounds, WriteMenuMusic, WriteRaceMusic}) {
        jobs.push_back(std::async(std::launch::async, write, folder));
    }
    // get() rethrows what a writer threw. The futures left over still wait for their writers when
    // `jobs` is destroyed.
    for (auto& job : jobs) job.get();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "generate-sounds: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
