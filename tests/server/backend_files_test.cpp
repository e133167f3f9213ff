/*
 * The backend is started on files and disks that it cannot use properly, and must answer with a
 * plain refusal while keeping its data whole. The first test swaps the store key for unusable
 * things and restarts the server each time. The second puts the database on a tiny disk, fills it,
 * and compares the account before and after; a new start on the same path then has to find what
 * was stored.
 */
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "support/test_world.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using BackendFilesTest = BackendTest;

TEST_F(BackendFilesTest, AStoreKeyThatCannotBeUsedRefusesEveryReceiptAndStopsNothing) {
    const std::string order = Engine::ToText({{"orderId", "1"}, {"productId", "PACK"}});
    for (const std::string_view kind : {"blank", "folder", "pipe"}) {
        // Removes whatever the last pass left, be it a file, a folder or a pipe; a path that does
        // not exist is no error.
        std::filesystem::remove_all(folder / "store.key");
        if (kind == "folder") {
            std::filesystem::create_directory(folder / "store.key");
        } else if (kind == "pipe") {
            // Opening a pipe for reading normally blocks until someone writes to it, so a server
            // that simply read this key would hang here.
            ASSERT_EQ(mkfifo((folder / "store.key").c_str(), 0600), 0);
        } else {
            Engine::WriteFileAtomically(folder / "store.key", " \n");
        }
        EXPECT_NO_THROW(Restart());
        ann = SignIn("Ann");
        // With no usable key in place no signature may match, whichever of these the order was
        // signed with.
        for (const char* key : {"", " \n"}) {
            EXPECT_EQ(
                ann.Try("VALIDATERECEIPT", {{"signedData", order}, {"signature", Engine::HmacSha256Hex(key, order)}}),
                "BAD_SIGNATURE");
        }
    }
}

/// A disk of its own, a few hundred kilobytes small, mounted while this lives. Only root may mount one.
class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path path) : path(std::move(path)) {
        std::filesystem::create_directory(this->path);
        // The mount is tried only as root, and a failed one leaves mounted false, which the test
        // takes as its reason to skip.
        mounted = geteuid() == 0 && mount("tmpfs", this->path.c_str(), "tmpfs", 0, "size=512k") == 0;
    }
    // A copy would unmount the disk a second time, possibly while the first object still needs it.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        // The backend outlives this object in the test and may still have its database open.
        // MNT_DETACH takes the disk out of the tree at once, where a plain unmount would be
        // refused as busy.
        if (mounted) umount2(path.c_str(), MNT_DETACH);
    }

    bool Mounted() const { return mounted; }

    /// Takes up every byte that is left.
    void Fill() const {
        const std::string chunk(4096, 'x');
        // The loop has no other end than the exception from a failed append. Each chunk goes to a
        // new file, whose prefix lets Empty find it again.
        for (int file = 0;; ++file) {
            try {
                Engine::AppendToFile(path / ("filler-" + std::to_string(file)), chunk);
            } catch (const std::system_error&) {
                return;
            }
        }
    }
    void Empty() const {
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            // Only the filler goes; the database on the same disk has to stay.
            if (entry.path().filename().string().starts_with("filler-")) std::filesystem::remove(entry.path());
        }
    }

private:
    std::filesystem::path path;
    bool mounted = false;
};

TEST_F(BackendFilesTest, AFullDiskIsCalledSoChangesNothingAndGoesWithRoom) {
    const SmallDisk disk(folder / "disk");
    if (!disk.Mounted()) GTEST_SKIP() << "A small disk of its own needs root to mount.";
    const auto start = [&] {
        backend.emplace(Server::Configuration::Load(folder.Path()), folder / "disk/backend.db", clock,
                        Engine::Random(1));
    };
    start();
    ann = SignIn("Ann");
    const Json account = ann.Account();

    disk.Fill();
    EXPECT_EQ(ann.Try("STARTBATTLE", RawClient::StartData("FREE")), "DISK_FULL");
    // The refused race must leave no trace, and the account must still be readable while the disk
    // is full.
    EXPECT_EQ(ann.Account(), account);
    disk.Empty();
    ann.Race("FREE");
    const Json raced = ann.Account();

    // A start on a full disk is refused in a sentence that says what to do; with room it finds everything again.
    backend.reset();
    disk.Fill();
    // start is passed without being called: the matcher runs it and looks at the message it
    // throws.
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("because the disk is full; free some space")));
    disk.Empty();
    start();
    ann = SignIn("Ann");
    EXPECT_EQ(ann.Account(), raced);
}

}  // namespace
}  // namespace Testing
