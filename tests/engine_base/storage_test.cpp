/*
 * Checks that saved data outlives crashes, damage, full disks and second processes, with short
 * checks of JSON, Base64, UTF-8 and the clock at the end. The Settings tests share one path:
 * construct the store on a file, let it compare that file with its ".last-good" copy, then read
 * values and look at what lies on disk. A LogCapture made just before the store is constructed
 * collects the warnings and errors of that start, so its place in the test decides which messages
 * count. Damaged files are expected under ".damaged-N" names, with N rising while earlier ones
 * remain in the folder. The Files and FileLock tests cover what lies beneath, with pipes, links,
 * devices and a forked process in place of plain files.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/settings.h"
#include "engine/base/utf8.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The first object is still alive when the second one reads the file, so each change must be on
// disk when its setter returns, not when the object is destroyed.
TEST(Settings, SurviveARestartInAPrivateFile) {
    const Testing::TempFolder folder;
    Settings written(folder / "settings.json");
    written.SetFloat("volume", -3);
    written.SetString("empty", "");
    written.SetInt("gone", 1);
    written.DeleteKey("gone");

    const Settings read(folder / "settings.json");
    EXPECT_EQ(read.GetFloat("volume"), -3);
    EXPECT_EQ(read.GetString("empty"), "");
    // A stored empty string and an absent key must stay apart: one gives "", the other nullopt.
    EXPECT_EQ(read.GetString("absent"), std::nullopt);
    EXPECT_EQ(read.GetInt("gone", 7), 7);
    EXPECT_EQ(fs::status(folder / "settings.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Five starts in a row, each with the settings file missing or cut short while the copy is sound.
// Every start must give the old value, put the file back byte for byte and warn once, without an
// error.
TEST(Settings, ADamagedOrMissingFileIsRestoredFromItsLastGoodCopy) {
    const Testing::TempFolder folder;
    const fs::path file = folder / "settings.json";
    Settings(file).SetString("GameSparksDeviceId", "the-key-to-progress");
    const std::string good = ReadFile(file);
    EXPECT_EQ(ReadFile(folder / "settings.json.last-good"), good);

    // A cut before the final line end damages it; one that keeps "}" does not.
    for (const std::optional<size_t> length : {std::optional<size_t>(), {0}, {1}, {20}, {good.size() - 2}}) {
        // No length stands for a missing file; a number is how many bytes of the good text are
        // left, from an empty file up to one that lacks just its closing brace and line end.
        if (length) {
            WriteFileAtomically(file, good.substr(0, *length));
        } else {
            fs::remove(file);
        }
        const Testing::LogCapture log;
        EXPECT_EQ(Settings(file).GetString("GameSparksDeviceId"), "the-key-to-progress");
        EXPECT_EQ(ReadFile(file), good);
        EXPECT_THAT(log.Warnings, testing::ElementsAre(testing::HasSubstr("last good copy took their place")));
        EXPECT_THAT(log.Errors, testing::IsEmpty());
    }
    // The missing file left nothing to set aside, so the other four rounds took the numbers 1 to
    // 4, and the last of them holds the longest cut.
    EXPECT_EQ(ReadFile(folder / "settings.json.damaged-4"), good.substr(0, good.size() - 2));

    // A damaged copy beside a sound file is simply renewed.
    WriteFileAtomically(folder / "settings.json.last-good", "{");
    // Constructing the store is enough to renew the copy; no setter has to run first.
    EXPECT_EQ(Settings(file).GetString("GameSparksDeviceId"), "the-key-to-progress");
    EXPECT_EQ(ReadFile(folder / "settings.json.last-good"), good);

    // One that is no file at all is set aside first, as it would refuse every save; what a link leads to is kept.
    const fs::path copy = folder / "settings.json.last-good";
    // The folder is kept between the two kinds, so the pipe is set aside as number 1 and the link
    // as number 2. Opening the pipe in the ordinary blocking way would hang, and reading the
    // device would never end.
    for (const char* kind : {"pipe", "link to a device"}) {
        fs::remove(copy);
        if (kind == std::string_view("pipe")) {
            ASSERT_EQ(mkfifo(copy.c_str(), 0600), 0);
        } else {
            fs::create_symlink("/dev/zero", copy);
        }
        const Testing::LogCapture log;
        Settings settings(file);
        EXPECT_EQ(settings.GetString("GameSparksDeviceId"), "the-key-to-progress") << kind;
        // The save has to reach both the file and the copy, which works only if the odd entry has
        // already left the copy's name.
        settings.SetInt("saved", 1);
        EXPECT_TRUE(settings.IsSaved()) << kind;
        EXPECT_THAT(log.Warnings, testing::ElementsAre(testing::HasSubstr("was no file, so it was set aside"))) << kind;
        EXPECT_THAT(log.Errors, testing::IsEmpty()) << kind;
        // symlink_status looks at the entry itself. With plain status a link to a regular file
        // would pass as well.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(copy))) << kind;
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder / "settings.json.last-good.damaged-1")));
    // The link was renamed, not followed, so it still names its old target.
    EXPECT_EQ(fs::read_symlink(folder / "settings.json.last-good.damaged-2"), "/dev/zero");
}

// With neither file usable the store starts empty, logs one error that ends with the new names,
// and keeps the old bytes under them for a rescue by hand.
TEST(Settings, OnlyWhenNoGoodCopyIsLeftDoTheyStartAnewAndSayWhereTheDamagedFilesWent) {
    // A missing File or Copy means that it is not on disk at the start. Said is a format pattern
    // in which {0} becomes the path of the settings file.
    struct Case {
        std::optional<std::string> File, Copy;
        const char* Said;
    };
    const Case cases[] = {
        {"{\"id\": \"secret", "[1]", "the damaged files were set aside as {0}.damaged-1 and {0}.last-good.damaged-1."},
        {"{\"id\": \"secret", std::nullopt, "the damaged file was set aside as {0}.damaged-1."},
        {std::nullopt, "{\"a\": true}", "the damaged file was set aside as {0}.last-good.damaged-1."},
    };
    for (const Case& test : cases) {
        const Testing::TempFolder folder;
        const fs::path file = folder / "s";
        if (test.File) WriteFileAtomically(file, *test.File);
        if (test.Copy) WriteFileAtomically(folder / "s.last-good", *test.Copy);
        const Testing::LogCapture log;
        Settings settings(file);
        EXPECT_FALSE(settings.HasKey("id"));
        // The copy in the third row is a well-formed JSON object and is refused all the same, so
        // being parsable is not enough to be taken over.
        EXPECT_FALSE(settings.HasKey("a"));
        EXPECT_THAT(log.Errors, testing::ElementsAre(testing::AllOf(
                                    testing::HasSubstr("the old progress could not be found"),
                                    testing::EndsWith(fmt::format(fmt::runtime(test.Said), file.string())))));
        if (test.File) {
            EXPECT_EQ(ReadFile(folder / "s.damaged-1"), *test.File);
        }
        if (test.Copy) {
            EXPECT_EQ(ReadFile(folder / "s.last-good.damaged-1"), *test.Copy);
        }
    }
}

// The second constructor argument names a key that must hold a usable device name. Once the copy
// has such a name, a file without one counts as damaged even if it is valid JSON.
TEST(Settings, ThoseThatNameNoDeviceOrAnotherAreDamagedBesideACopyThatNamesOne) {
    const Testing::TempFolder folder;
    const fs::path file = folder / "settings.json";
    const auto load = [&] { return Settings(file, "id"); };
    load().SetString("id", "3f1c-device");
    const std::string good = ReadFile(file);

    // Doubled braces are literal ones in a format string, so this gives {"id": "xxx..."} with 10
    // MiB of x, well-formed but far too long for a name.
    const std::string huge = fmt::format(R"({{"id": "{}"}})", std::string(10 << 20, 'x'));
    int asides = 0;
    // The first five are contents to write. The last is a link target, for a file that never ends.
    const std::vector<std::string> damaged = {"{}", R"({"id": 42})", R"({"id": ""})", R"({"id": "a b"})",
                                              huge, "/dev/zero"};
    for (const std::string& text : damaged) {
        fs::remove(file);
        if (text == "/dev/zero") {
            fs::create_symlink(text, file);
        } else {
            WriteFileAtomically(file, text);
        }
        const Testing::LogCapture log;
        // The message is cut to 30 characters so that a failure does not print the 10 MiB text.
        EXPECT_EQ(load().GetString("id"), "3f1c-device") << text.substr(0, 30);
        EXPECT_THAT(log.Warnings, testing::ElementsAre(testing::HasSubstr("last good copy took their place")));
        EXPECT_EQ(ReadFile(file), good);
        EXPECT_EQ(ReadFile(folder / "settings.json.last-good"), good);
        // Nothing is cleared between rounds, so the six bad files end as damaged-1 to damaged-6.
        EXPECT_TRUE(fs::exists(fmt::format("{}.damaged-{}", file.string(), ++asides)));
    }

    // Before the device has a name nothing is lost, and a copy without one is no reason to doubt the settings.
    const Testing::TempFolder fresh;
    // Neither file names a device here, so the bare object is accepted and copied instead of being
    // set aside.
    WriteFileAtomically(fresh / "s", "{}");
    EXPECT_TRUE(Settings(fresh / "s", "id").IsSaved());
    EXPECT_TRUE(fs::exists(fresh / "s.last-good"));
    // Now the file has a name and its copy still holds {}. The file wins and the copy is brought
    // up to date.
    WriteFileAtomically(fresh / "s", R"({"id": "named-now"})");
    EXPECT_EQ(Settings(fresh / "s", "id").GetString("id"), "named-now");
    EXPECT_EQ(ReadFile(fresh / "s.last-good"), R"({"id": "named-now"})");
}

// The copy belongs to another player, first through a link and then as a plain file. The sound
// settings must win both times, and saving them must not write into the other player's file.
TEST(Settings, SoundOnesAreNeverReplacedByTheirCopyNorWrittenThroughOneThatLeadsElsewhere) {
    const Testing::TempFolder folder;
    const fs::path file = folder / "settings.json";
    const fs::path copy = folder / "settings.json.last-good";
    const auto load = [&] { return Settings(file, "id"); };
    fs::create_directory(folder / "other");
    const std::string others = R"({"id": "other-player"})";
    WriteFileAtomically(folder / "other/settings.json", others);

    for (const bool linked : {true, false}) {
        // Both old files go, so that the next load starts a new account. The files set aside stay,
        // which is why the second round expects number 2.
        for (const fs::path& old : {file, copy}) fs::remove(old);
        load().SetString("id", "this-player");
        const std::string mine = ReadFile(file);
        // Saving the id also made a copy, and a link cannot be created under a name that is taken.
        fs::remove(copy);
        if (linked) {
            fs::create_symlink(folder / "other/settings.json", copy);
        } else {
            WriteFileAtomically(copy, others);
        }
        const Testing::LogCapture log;
        Settings settings = load();
        EXPECT_EQ(settings.GetString("id"), "this-player") << linked;
        // This save renews the copy too. If the link were still in place and were followed, it
        // would overwrite the other player's settings.
        settings.SetInt("volume", 3);
        EXPECT_THAT(log.Warnings, testing::ElementsAre(testing::HasSubstr(
                                      linked ? "copy of the settings was no file, so it was set aside as"
                                             : "was of another account than the settings, so it was set aside as")));
        EXPECT_EQ(ReadFile(folder / "other/settings.json"), others) << "the other player's file is left alone";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(copy)));
        EXPECT_EQ(ReadFile(copy), ReadFile(file));
        const fs::path aside =
            folder / (linked ? "settings.json.last-good.damaged-1" : "settings.json.last-good.damaged-2");
        // In the linked round this reads through the renamed link, in the other it reads the moved
        // file; both must lead to the other account.
        EXPECT_EQ(ReadFile(aside), others) << "the other account can still be reached";
        EXPECT_NE(mine, "");
    }
}

// Three kinds of damage are each applied to the file and to the copy. In all six pairs the sound
// one supplies the settings, and both end up equal again.
TEST(Settings, OneUnreadableCopyGivesWayToTheOther) {
    const auto unreadable = [](const fs::path& place) {
        WriteFileAtomically(place, "{}");
        fs::permissions(place, fs::perms::none);
    };
    // The folder has something inside it, so it cannot be removed like an empty one. The looping
    // link points at its own name, so following it fails with an error instead of reporting a
    // missing file.
    const std::pair<const char*, std::function<void(const fs::path&)>> damages[] = {
        {"a folder", [](const fs::path& place) { fs::create_directories(place / "inside"); }},
        {"a loop of links", [](const fs::path& place) { fs::create_symlink(place.filename(), place); }},
        {"unreadable", unreadable},
    };
    for (const auto& [kind, damage] : damages) {
        for (const char* damaged : {"settings.json", "settings.json.last-good"}) {
            const Testing::TempFolder folder;
            const fs::path file = folder / "settings.json";
            Settings(file, "id").SetString("id", "the-player");
            const std::string good = ReadFile(file);
            fs::remove(folder / damaged);
            damage(folder / damaged);
            if (geteuid() == 0 && kind == std::string_view("unreadable")) continue;  // Root reads anything.

            const Testing::LogCapture log;
            // One log spans both starts: the first repairs and warns, the second must find nothing
            // left to say.
            for (int start = 0; start < 2; ++start) {
                Settings settings(file, "id");
                EXPECT_EQ(settings.GetString("id"), "the-player") << kind << " " << damaged;
                settings.SetInt("volume", start);
                EXPECT_TRUE(settings.IsSaved()) << kind << " " << damaged;
            }
            EXPECT_EQ(log.Warnings.size(), 1U) << kind << " " << damaged << ": once, and then all is well";
            EXPECT_THAT(log.Errors, testing::IsEmpty()) << kind << " " << damaged;
            // The entry itself is asked about, because following the looping link would throw.
            EXPECT_TRUE(fs::exists(fs::symlink_status(folder / (std::string(damaged) + ".damaged-1"))));
            EXPECT_EQ(ReadFile(file), ReadFile(folder / "settings.json.last-good"));
            EXPECT_NE(good, "");
        }
    }
}

// The link leads to a file that does not exist yet, so the first save has to create it there. The
// second proves that the link survived the first, as renaming a draft onto the link's own name
// would have replaced it.
TEST(Settings, KeptInAnotherFolderStayLinkedThere) {
    const Testing::TempFolder folder;
    fs::create_directory(folder / "dotfiles");
    fs::create_symlink("dotfiles/vexel.json", folder / "settings.json");  // Not there yet.
    Settings(folder / "settings.json").SetInt("a", 1);
    Settings(folder / "settings.json").SetInt("a", 2);
    EXPECT_TRUE(fs::is_symlink(folder / "settings.json"));
    EXPECT_EQ(Settings(folder / "dotfiles/vexel.json").GetInt("a"), 2);
}

// The limit is inclusive: ten bytes pass with a limit of 10 and fail with 9.
TEST(Files, ReadsStopAtTheLimitOfTheirKind) {
    const Testing::TempFolder folder;
    WriteFileAtomically(folder / "f", "0123456789");
    EXPECT_EQ(ReadFile(folder / "f", 10), "0123456789");
    EXPECT_THAT([&] { ReadFile(folder / "f", 9); },
                testing::ThrowsMessage<FileTooLarge>(fmt::format(
                    "Cannot read {}, as it holds more than the 9 bytes that it may.", (folder / "f").string())));
    // A device reports no useful size, so the limit has to be enforced while reading, not by
    // asking for the size first.
    EXPECT_THROW(ReadFile("/dev/zero", 1 << 20), FileTooLarge);
}

// A save follows a chain of links, second to first to kept/target, and replaces only the file at
// its end.
TEST(Files, ASaveReachesTheEndOfALinkAndRefusesWhatIsNoRegularFile) {
    const Testing::TempFolder folder;
    fs::create_directory(folder / "kept");
    fs::create_symlink("kept/target", folder / "first");
    fs::create_symlink(folder / "first", folder / "second");
    WriteFileAtomically(folder / "second", "one");
    WriteFileAtomically(folder / "second", "two");
    EXPECT_TRUE(fs::is_symlink(folder / "second"));
    EXPECT_TRUE(fs::is_symlink(folder / "first"));
    EXPECT_EQ(ReadFile(folder / "kept/target"), "two");
    // Exactly one entry means that the two saves left no draft beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "kept"), fs::directory_iterator()), 1);

    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    // A write to this device fails for lack of space, so the message expected below shows that the
    // save was refused for the file's kind before any data was sent.
    fs::create_symlink("/dev/full", folder / "full");
    fs::create_symlink("loop", folder / "loop");
    const std::pair<fs::path, std::string> refused[] = {
        {folder / "pipe", fmt::format("Cannot write {}, as it is not a regular file.", (folder / "pipe").string())},
        {folder / "full", fmt::format("Cannot write {}, which links to /dev/full, as it is not a regular file.",
                                      (folder / "full").string())},
        {folder / "kept", fmt::format("Cannot write {}, as it is not a regular file.", (folder / "kept").string())},
        {folder / "loop",
         fmt::format("Cannot write {}: Too many levels of symbolic links", (folder / "loop").string())},
    };
    for (const auto& [file, said] : refused) {
        // The whole message is compared. It names the path that the caller gave, and for the link
        // also where it leads.
        EXPECT_THAT([&] { WriteFileAtomically(file, "x"); }, testing::ThrowsMessage<std::system_error>(said));
    }
    EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
    EXPECT_TRUE(fs::is_symlink(folder / "full"));
}

// The second attempt comes from the same process and must still fail, so the lock belongs to the
// open file and not to the process.
TEST(FileLock, IsHeldByOneOpenFileAtATimeAndDiesWithItsProcess) {
    const Testing::TempFolder folder;
    const fs::path file = folder / "lock";
    {
        const auto first = FileLock::TryTake(file);
        ASSERT_TRUE(first);
        EXPECT_FALSE(FileLock::TryTake(file));
    }
    // The block above released the lock, and this temporary releases its own at once. The parent
    // therefore holds nothing that the child could inherit in the fork.
    EXPECT_TRUE(FileLock::TryTake(file));

    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const auto held = FileLock::TryTake(file);
        const char taken = held ? 'y' : 'n';
        // The byte tells the parent that the child has made its attempt. Without it the parent
        // could try the lock first and win it.
        if (write(ready[1], &taken, 1) != 1) _exit(1);
        pause();
        // _exit skips the destructors and exit handlers of the test runner that the child copied.
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    EXPECT_EQ(taken, 'y');
    EXPECT_FALSE(FileLock::TryTake(file));
    // SIGKILL gives the child no chance to clean up, so only the system can free the lock. Waiting
    // for the child makes sure that its files are closed before the last attempt.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(FileLock::TryTake(file));
    close(ready[0]);
    close(ready[1]);
}

TEST(Files, BoundedReadsTakeNoMoreThanAsked) {
    const Testing::TempFolder folder;
    WriteFileAtomically(folder / "f", "0123456789");
    EXPECT_EQ(ReadFileHead(folder / "f", 4), "0123");
    EXPECT_EQ(ReadFileTail(folder / "f", 4), "6789");
    // Asking for more than there is gives the whole file.
    EXPECT_EQ(ReadFileTail(folder / "f", 40), "0123456789");
    // An endless source still yields exactly the 1048576 bytes asked for.
    EXPECT_EQ(ReadFileHead("/dev/zero", 1 << 20).size(), 1U << 20);
}

TEST(Files, APipeInPlaceOfAFileEndsAtOnceWithoutAWriterAndIsWaitedForWithOne) {
    const Testing::TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    // An ordinary blocking open of a named pipe for reading waits until a writer comes. Here none
    // ever does, so the read must return empty at once.
    EXPECT_EQ(ReadFile(folder / "pipe"), "");

    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    // The pause lets the read start on a pipe that is open for writing but still empty, which must
    // not be taken for the end. Closing the write end is what ends the read.
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(write(ends[1], "late", 4), 4);
        close(ends[1]);
    });
    std::string text;
    // Catching an exception here matters, as leaving the test before the join would destroy a
    // running thread and end the whole program.
    EXPECT_NO_THROW(text = ReadFile(fmt::format("/proc/self/fd/{}", ends[0])));
    writer.join();
    EXPECT_EQ(text, "late");
    close(ends[0]);
}

// Six bytes are in the file and the limit is 8, so only "se" of the second line fits before the
// write fails. The append must then cut the file back to six bytes.
TEST(Files, AnAppendThatRunsOutOfRoomLeavesNoTornLine) {
    const Testing::TempFolder folder;
    AppendToFile(folder / "f", "first\n");
    // A limit on file size stands in for a full disk: the write takes what fits, then fails.
    rlimit limits{};
    getrlimit(RLIMIT_FSIZE, &limits);
    const rlimit almostFull{8, limits.rlim_max};
    // The signal sent on passing the limit would kill the process by default. Ignored, it lets the
    // write fail with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &almostFull);
    EXPECT_THROW(AppendToFile(folder / "f", "second\n"), std::system_error);
    // The limit holds for the whole process, so it is lifted before anything else is written. Only
    // the soft limit was lowered, which is why it may be raised again.
    setrlimit(RLIMIT_FSIZE, &limits);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(ReadFile(folder / "f"), "first\n");
    AppendToFile(folder / "f", "second\n");
    EXPECT_EQ(ReadFile(folder / "f"), "first\nsecond\n");
}

// A draft is a regular file called after one of the named files, then a dot, digits and ".tmp".
// The kept names each miss one part of that: no number, a letter in it, an empty one, or extra
// text before or after.
TEST(Files, OnlyTheDraftsOfTheFilesNamedAreSwept) {
    const Testing::TempFolder folder;
    // Someone else's drafts, and names that are no drafts, beside drafts of the files named.
    const std::vector<std::string> kept = {"settings.json",
                                           "notes.2025.tmp",
                                           "settings.json.tmp",
                                           "settings.json.12a.tmp",
                                           "settings.json..tmp",
                                           "xsettings.json.12.tmp",
                                           "settings.json.last-good.7.tmpx"};
    for (const std::string& name : kept) AppendToFile(folder / name, "k");
    // A folder stays even though its name fits the pattern, and so does what is inside.
    fs::create_directory(folder / "settings.json.99.tmp");
    AppendToFile(folder / "settings.json.99.tmp/inside", "k");
    AppendToFile(folder / "settings.json.4242.tmp", "{\"half");
    AppendToFile(folder / "settings.json.last-good.7.tmp", "{");
    AppendToFile(folder / "settings.json.7.tmp.7.tmp", "{");  // A draft's own draft.
    std::vector<std::string> expected = kept;
    expected.emplace_back("settings.json.99.tmp");
    if (geteuid() == 0) {
        // Only root can make another user's file here, and only root could remove it from a shared folder.
        constexpr uid_t kNobody = 65534;
        AppendToFile(folder / "settings.json.5.tmp", "theirs");
        ASSERT_EQ(chown((folder / "settings.json.5.tmp").c_str(), kNobody, kNobody), 0);
        expected.emplace_back("settings.json.5.tmp");
    }

    const std::string_view written[] = {"settings.json", "settings.json.last-good"};
    // The three are number 4242, the copy's number 7 and the draft of a draft.
    EXPECT_EQ(RemoveDrafts(folder.Path(), written), 3);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.Path())) left.push_back(entry.path().filename().string());
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(expected));
}

TEST(FileLock, AHeldFolderKeepsOutASecondHolderWhateverHappensToItsFiles) {
    const Testing::TempFolder folder;
    const auto held = FileLock::TryTakeFolder(folder.Path());
    ASSERT_TRUE(held);
    EXPECT_FALSE(FileLock::TryTakeFolder(folder.Path()));
    // The same folder under another spelling is refused too, so the lock goes with the folder and
    // not with the text of its path.
    EXPECT_FALSE(FileLock::TryTakeFolder(folder / "."));
}

// The parent folder is missing at first, so the save fails, is logged and leaves the store marked
// as unsaved.
TEST(Settings, AFailedWriteIsReportedAndMadeUpFor) {
    const Testing::TempFolder folder;
    Testing::LogCapture log;
    Settings settings(folder / "later/s");
    settings.SetInt("a", 1);
    EXPECT_FALSE(settings.IsSaved());
    EXPECT_THAT(log.Errors, testing::ElementsAre(testing::HasSubstr("Cannot write")));

    fs::create_directory(folder / "later");
    // The value is the same as before, yet it must be written: skipping unchanged values would
    // lose it after a failed save.
    settings.SetInt("a", 1);
    EXPECT_EQ(Settings(folder / "later/s").GetInt("a"), 1);
}

TEST(Json, RefusesDeepNestingAndHugeNumbers) {
    // Brackets nested 100000 deep are well-formed, but a parser that recurses for each one could
    // run out of stack.
    EXPECT_TRUE(TryParseJson(std::string(100000, '[') + std::string(100000, ']')).is_discarded());
    // The number is beyond the range of a double, which ends near 1.8e308, and is refused instead
    // of becoming infinity.
    EXPECT_TRUE(TryParseJson("1e999").is_discarded());
    EXPECT_EQ(ToText(ParseJson("{\"b\": 1, /* kept in order */ \"a\": 2}")), R"({"b":1,"a":2})");
}

TEST(Base64, RoundTripsAndRefusesMalformedText) {
    // Lengths from 0 to 3 cover every padding: one byte ends in two "=", two bytes in one, three
    // in none.
    for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>{}, {0}, {0, 255}, {1, 2, 0}}) {
        EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes);
    }
    // In turn: a length that is no multiple of four, a letter after the padding, too much padding,
    // a space, and a character outside the alphabet.
    for (const char* text : {"A", "AA=A", "A===", " AAA", "AA*A"}) EXPECT_FALSE(DecodeBase64(text)) << text;
}

TEST(Utf8, CutsOnCharactersAndRepairsInvalidBytes) {
    // The limit counts characters, not bytes: the three that are kept take 2, 3 and 4 bytes.
    EXPECT_EQ(Utf8::Truncate("é€🏁x", 3), "é€🏁");
    // Each invalid byte becomes its own replacement character, also the two that begin a longer
    // character which never ends.
    EXPECT_EQ(Utf8::Truncate("a\xc0\xaf\xe2\x82", 9), "a\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Clock, CanBeReplacedForAScope) {
    VirtualClock clock(0);
    {
        const ScopedClock scope(clock);
        clock.Advance(32 * 86400);
        // Advance takes seconds. 32 days after the first of January is the 33rd day, as days count
        // from 1.
        EXPECT_EQ(Clock().LocalDayOfYear(), 33);
    }
    // Leaving the scope brings the real clock back, which is far beyond 32 days after 1970.
    EXPECT_GT(Clock().UtcMs(), clock.UtcMs());
}

}  // namespace
}  // namespace Engine
