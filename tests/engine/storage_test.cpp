/*
 * Checks that saved data survives kills, full disks and damaged files, and that secrets stay
 * unreadable on disk. Each storage test works in its own temporary folder and usually reopens a
 * store, so that values come from the files and not from memory. The kill test forks a child that
 * saves without end and reports each commit through a pipe, which the parent then compares with
 * what it finds on disk. Disk failures are simulated by a limit on file size that lasts as long as
 * a scoped object.
 */
#include <csignal>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/credentials.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preferences.h"
#include "engine/storage/secrets.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;

class StorageTest : public testing::Test {
protected:
    pelmora::test::CapturedLog m_Log;
    pelmora::test::TemporaryFolder m_Temporary;
    // Initialized from m_Temporary, so it must stay declared after it.
    const std::string m_Folder = m_Temporary.Path();
};

/// While it exists no file can be written, as on a full disk.
class FullDisk {
public:
    // Lowers only the soft limit. The hard limit stays as it was, so the destructor can raise the
    // soft one again without privileges.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        const rlimit none{0, m_Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    // Lifts the limit before restoring the handler, so that no write can meet the limit while the
    // signal would still end the process.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    // SIGXFSZ kills the process by default; ignored, it lets the write fail with an error. As a
    // member initializer this runs before the constructor body sets the limit.
    sighandler_t m_Handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit m_Limit{};
};

constexpr int kKeysPerSave = 100;

// Ends in the save's number, so texts mixed from two saves would show: Filling(7) is 200 times x,
// then 7.
std::string Filling(int save) {
    return std::string(200, 'x') + std::to_string(save);
}

/// Saves for ever, and writes each save's number to the pipe once it is committed.
[[noreturn]] void SaveUntilKilled(const std::string& folder, int pipe) noexcept {
    const FolderLock lock(folder);
    Preferences store(folder);
    // Continues from the stored number, so numbers keep rising from one killed child to the next.
    for (int save = store.GetInt("save") + 1;; ++save) {
        store.SetInt("save", save);
        for (int key = 0; key < kKeysPerSave; ++key) store.SetText(std::to_string(key), Filling(save));
        store.Commit();
        // Leaves with _exit so that the forked copy of the test program runs no exit handlers or
        // destructors.
        if (write(pipe, &save, sizeof save) != sizeof save) _exit(1);
    }
}

/// The last save that a child process had committed when it was killed, that long after its first.
int KillWhileSaving(const std::string& folder, int microseconds) {
    int ends[2];
    if (pipe(ends) != 0) return 0;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        SaveUntilKilled(folder, ends[1]);
    }
    // The parent must drop its own write end, or the draining loop below would never reach the end
    // of the pipe.
    close(ends[1]);
    int committed = 0;
    // Blocks until the first commit, so the delay counts from there. If fork failed, no writer is
    // left and read returns 0, which keeps kill from being called with -1, meaning every process
    // it may signal.
    if (read(ends[0], &committed, sizeof committed) > 0) {
        usleep(microseconds);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    while (read(ends[0], &committed, sizeof committed) > 0) continue;
    close(ends[0]);
    return committed;
}

TEST_F(StorageTest, AKillAtAnyMomentLeavesTheLastCommittedSaveWholeAndTheFolderFree) {
    for (int round = 0; round < 200; ++round) {
        // The delay grows from 0 to 4577 microseconds, so the kills land at different points of a
        // save.
        const int committed = KillWhileSaving(m_Folder, round * 23);
        ASSERT_GT(committed, 0);

        const FolderLock lock(m_Folder);
        const Preferences store(m_Folder);
        const int save = store.GetInt("save");
        // The kill may fall between a commit and its report: if the pipe ends with 7, the store
        // may already hold 8, but nothing else.
        ASSERT_THAT(save, testing::AnyOf(committed, committed + 1));
        for (int key = 0; key < kKeysPerSave; ++key) ASSERT_EQ(store.GetText(std::to_string(key)), Filling(save));
    }
}

TEST_F(StorageTest, OnlyWhatWasCommittedComesBackAndKeepsItsType) {
    // Four Arabic letters of two bytes each, a quote, a zero byte and a byte that is invalid in
    // UTF-8 make 11. The length is given because the text would otherwise end at the zero byte.
    const std::string awkward("سلام'\0\xff", 11);
    {
        Preferences store(m_Folder);
        store.SetInt("number", -7);
        store.SetText("digits", "007");
        store.SetText("awkward", awkward);
        store.SetText("empty", "");
        store.Commit();
        // Never committed, so -7 must come back.
        store.SetInt("number", 8);
    }
    const Preferences store(m_Folder);
    EXPECT_EQ(store.GetInt("number"), -7);
    EXPECT_EQ(store.GetText("digits"), "007");
    EXPECT_EQ(store.GetText("awkward"), awkward);
    EXPECT_EQ(store.GetText("empty", "fallback"), "");
    // A value of the other type counts as missing: "007" is not read as 7, and the fallback is
    // returned.
    EXPECT_EQ(store.GetInt("digits", 3), 3);
    EXPECT_EQ(store.GetText("number", "fallback"), "fallback");
}

TEST_F(StorageTest, UnreadableStoresAreSetAsideUntouchedAndTheLastGoodSaveComesBack) {
    const std::string path = m_Folder + "/preferences.db", filling(50000, 'x');
    {
        Preferences store(m_Folder);
        store.SetText("long", filling);
        store.Commit();
    }
    const std::string cutShort = ReadFile(path)->substr(0, 9000);
    const std::string noStore(5000, '?');
    // Each pass damages the main file, expects the previous pass's number and commits the next: 0,
    // 1 and 2 are read, 1, 2 and 3 written. The copy used for recovery must therefore keep up with
    // every commit.
    for (int save = 0; const std::string& damaged : {cutShort, noStore, std::string()}) {
        ReplaceFile(path, damaged);
        Preferences store(m_Folder);
        EXPECT_TRUE(store.GetText("long") == filling);
        EXPECT_EQ(store.GetInt("save"), save);
        store.SetInt("save", ++save);
        store.Commit();
    }
    EXPECT_TRUE(ReadFile(path + ".unreadable-1") == cutShort);
    EXPECT_TRUE(ReadFile(path + ".unreadable-2") == noStore);
    EXPECT_TRUE(m_Log.Has("set aside as " + path + ".unreadable-2"));

    // With the spare damaged too, nothing is left to recover, so the store starts empty and the 3
    // saved last reads as 0.
    for (const char* file : {"/preferences.db", "/preferences.spare.db"}) ReplaceFile(m_Folder + file, noStore);
    EXPECT_EQ(Preferences(m_Folder).GetInt("save"), 0);
    EXPECT_TRUE(ReadFile(m_Folder + "/preferences.spare.db.unreadable-1") == noStore);
}

TEST_F(StorageTest, AFailedWriteIsLoggedAndMadeGoodByTheNextSave) {
    {
        Preferences store(m_Folder);
        Credentials credentials(m_Folder);
        {
            const FullDisk full;
            store.SetInt("coins", 5);
            store.Commit();
            credentials.Set("password", "secret");
        }
        EXPECT_TRUE(m_Log.Has("Saving failed"));
        EXPECT_TRUE(m_Log.Has("could not be written"));
        // The failed commit kept its changes pending, so committing again is enough, without
        // setting the coins anew.
        store.Commit();
        credentials.Set("password", "secret");
    }
    EXPECT_EQ(Preferences(m_Folder).GetInt("coins"), 5);
    EXPECT_EQ(Credentials(m_Folder).Get("password"), "secret");
}

TEST_F(StorageTest, AFullDiskAtTheStartIsNoReasonToSetAGoodStoreAside) {
    {
        Preferences store(m_Folder);
        store.SetInt("coins", 5);
        store.Commit();
    }
    {
        const FullDisk full;
        // Failing to open must throw here, and must leave the file in place for the next start.
        EXPECT_THROW(Preferences{m_Folder}, std::runtime_error);
    }
    EXPECT_EQ(Preferences(m_Folder).GetInt("coins"), 5);
}

TEST_F(StorageTest, CredentialsAreEncryptedPrivateAndSetAsideWhenTamperedWith) {
    namespace fs = std::filesystem;
    const std::string path = m_Folder + "/credentials.bin";
    Credentials(m_Folder).Set("password", "open sesame");
    EXPECT_EQ(Credentials(m_Folder).Get("password"), "open sesame");
    // Looks at every file in the folder, whatever its name, for the plain text and for access by
    // anyone but the owner.
    for (const auto& file : fs::directory_iterator(m_Folder)) {
        EXPECT_THAT(*ReadFile(file.path()), Not(HasSubstr("sesame")));
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }

    std::string bytes = *ReadFile(path);
    // One flipped bit is enough to have the whole file rejected, and the password then reads as if
    // never set.
    bytes.back() ^= 1;
    ReplaceFile(path, bytes);
    Credentials credentials(m_Folder);
    EXPECT_EQ(credentials.Get("password"), "");
    credentials.Set("password", "another");
    EXPECT_EQ(Credentials(m_Folder).Get("password"), "another");
    EXPECT_EQ(ReadFile(path + ".unreadable-1"), bytes);
}

TEST_F(StorageTest, ASecondGameIsRefusedUntilTheFirstHasEnded) {
    const std::string folder = m_Folder + "/not/yet/there";
    {
        const FolderLock first(folder);
        // The lock is refused even within the same process, for as long as the first object lives.
        EXPECT_THAT([&] { FolderLock{folder}; },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(FolderLock{folder});
}

TEST(Secrets, AHashIsSaltedAndAcceptsOnlyItsPassword) {
    const std::string hash = HashPassword("رمز ۱۲۳");
    EXPECT_THAT(hash, testing::StartsWith("$argon2id$"));
    EXPECT_NE(hash, HashPassword("رمز ۱۲۳"));
    EXPECT_TRUE(VerifyPassword(hash, "رمز ۱۲۳"));
    EXPECT_FALSE(VerifyPassword(hash, "رمز ۱۲۴"));
    // Each string is offered as its own password, so falling back to a plain comparison would
    // wrongly accept it.
    for (const std::string& noHash : {std::string(), std::string("plain"), std::string(500, 'x')}) {
        EXPECT_FALSE(VerifyPassword(noHash, noHash));
    }
}

}  // namespace
}  // namespace engine
