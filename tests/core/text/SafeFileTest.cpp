/*
 * Tests the file helpers: reading a file into bytes, writing a file through a temporary,
 * write-protection checks, removing stale temporaries and the piecewise SafeFileWriter. Each test
 * works in a fresh random folder. Entries() lists that folder so a test can prove no temporary
 * file was left behind after a success, a refusal or an abandoned writer. The read tests also
 * check the ReadProblem kind and that error texts, in Chinese, name the path.
 */
#include "core/text/SafeFile.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <random>

#include "tests/common/NonRegularFiles.h"
#include "tests/common/Unprivileged.h"

namespace pigmora {
namespace {

namespace fs = std::filesystem;
using testing_support::ActAsUnprivilegedUser;
using testing_support::SpecialFile;

class SafeFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A random suffix keeps concurrent runs from sharing the folder.
        folder_ = fs::temp_directory_path() /
                  ("pigmora-safefile-" + std::to_string(std::random_device{}()));
        fs::create_directory(folder_);
    }
    void TearDown() override
    {
        std::error_code ec;
        // Some tests remove permissions from the folder. Owner permissions are added back first,
        // because otherwise remove_all could not delete its contents.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder_, ec);
    }

    // Writes the bytes first, then sets the mode, so even a read-only file can be prepared.
    static void Put(const fs::path& path, const std::string& bytes, fs::perms perms)
    {
        std::ofstream(path, std::ios::binary) << bytes;
        fs::permissions(path, perms);
    }
    static std::string Get(const fs::path& path)
    {
        std::string bytes;
        EXPECT_TRUE(ReadFileBytes(path, bytes));
        return bytes;
    }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        return names;
    }
    static fs::perms Perms(const fs::path& path) { return fs::status(path).permissions(); }

    fs::path folder_;
};

// The explicit length keeps the NUL, which a literal alone would end at. The bytes also hold CRLF,
// a backslash trail byte and 0xFF, all of which must survive unchanged.
const std::string kBytes("line\r\n\0\xBB\\\xFF", 10);

TEST_F(SafeFileTest, WritesNewFileWithUmaskedMode)
{
    // umask can only be read by setting it, so the old mask is put back at once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const fs::path path = folder_ / "new.ini";
    std::string error;
    ASSERT_TRUE(WriteFileSafely(path, kBytes, &error)) << error;
    EXPECT_EQ(Get(path), kBytes);
    // A new file must get 0666 minus the umask; with mask 022 that is 0644.
    EXPECT_EQ(static_cast<unsigned>(Perms(path)), 0666u & ~static_cast<unsigned>(mask));
    EXPECT_EQ(Entries(), std::vector<std::string>{"new.ini"});
}

// Replacing a file must keep its existing mode (owner read and write) rather than apply the
// new-file default.
TEST_F(SafeFileTest, ReplacesExistingFileKeepingItsMode)
{
    const fs::path path = folder_ / "config.ini";
    Put(path, "old content that is longer than the new", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteFileSafely(path, kBytes));
    EXPECT_EQ(Get(path), kBytes);
    EXPECT_EQ(Perms(path), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Entries(), std::vector<std::string>{"config.ini"});
}

// A file without owner write permission must be refused. The error names the path, and the content
// and folder stay as they were.
TEST_F(SafeFileTest, RefusesWriteProtectedFile)
{
    const fs::path path = folder_ / "config.ini";
    Put(path, "old", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::string error;
    EXPECT_FALSE(WriteFileSafely(path, kBytes, &error));
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_EQ(Get(path), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"config.ini"});
}

// In a folder the owner cannot write, the write fails with an error and nothing is created.
TEST_F(SafeFileTest, RefusesWriteProtectedFolder)
{
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(WriteFileSafely(folder_ / "new.ini", kBytes, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(Entries().empty());
}

// The error names the missing folder and nothing is created.
TEST_F(SafeFileTest, RefusesMissingFolder)
{
    std::string error;
    EXPECT_FALSE(WriteFileSafely(folder_ / "missing" / "new.ini", kBytes, &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_TRUE(Entries().empty());
}

// On failure the output string must stay untouched, and the error names the file.
TEST_F(SafeFileTest, ReportsMissingFileOnRead)
{
    std::string bytes = "untouched";
    std::string error;
    EXPECT_FALSE(ReadFileBytes(folder_ / "absent.ini", bytes, &error));
    EXPECT_EQ(bytes, "untouched");
    EXPECT_NE(error.find("absent.ini"), std::string::npos) << error;
}

// Only the owner write bit counts, so group and others write bits do not help. An absent path is
// not protected. The folder itself is protected only after its owner write bit is removed.
TEST_F(SafeFileTest, WriteProtectionFollowsOwnerWriteBit)
{
    const fs::path writable = folder_ / "writable";
    const fs::path readOnly = folder_ / "read-only";
    Put(writable, "", fs::perms::owner_read | fs::perms::owner_write);
    Put(readOnly, "", fs::perms::owner_read | fs::perms::group_write | fs::perms::others_write);
    EXPECT_FALSE(IsWriteProtected(writable));
    EXPECT_TRUE(IsWriteProtected(readOnly));
    EXPECT_FALSE(IsWriteProtected(folder_ / "absent"));
    EXPECT_FALSE(IsWriteProtected(folder_));
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_TRUE(IsWriteProtected(folder_));
}

class SafeFileReadTest : public SafeFileTest, public testing::WithParamInterface<SpecialFile> {};

// A named pipe used to block forever in open() and a link to /dev/zero grew until
// std::bad_alloc ended the program; the alarm turns a hang into a failure.
TEST_P(SafeFileReadTest, RefusesWhatIsNotAnOrdinaryFilePromptly)
{
    const fs::path path = folder_ / "set.color";
    ASSERT_TRUE(MakeSpecialFile(path, GetParam()));
    std::string bytes = "untouched";
    std::string error;
    ReadProblem problem = ReadProblem::None;
    ::alarm(20);
    EXPECT_FALSE(ReadFileBytes(path, bytes, &error, &problem));
    ::alarm(0);
    EXPECT_EQ(bytes, "untouched");
    // The oversized kind must report TooLarge; every other kind reports NotAFile.
    EXPECT_EQ(problem, GetParam() == SpecialFile::Oversized ? ReadProblem::TooLarge : ReadProblem::NotAFile);
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Kinds, SafeFileReadTest, testing::ValuesIn(testing_support::kSpecialFiles),
                         [](const auto& info) { return std::string(SpecialFileName(info.param)); });

TEST_F(SafeFileTest, ReadTellsMissingFromUnreadable)
{
    std::string bytes;
    ReadProblem problem = ReadProblem::None;
    // A missing file is reported as Missing and not as unreadable.
    EXPECT_FALSE(ReadFileBytes(folder_ / "absent", bytes, nullptr, &problem));
    EXPECT_EQ(problem, ReadProblem::Missing);

    const fs::path path = folder_ / "secret.color";
    // Only the owner write bit is set, so the read fails once privileges are dropped.
    Put(path, "255\r\n", fs::perms::owner_write);
    std::string error;
    {
        const ActAsUnprivilegedUser user;
        if (!user.Reason().empty())
            GTEST_SKIP() << user.Reason();
        EXPECT_FALSE(ReadFileBytes(path, bytes, &error, &problem));
    }
    EXPECT_EQ(problem, ReadProblem::Unreadable);
    // The error must mention a permission problem and the path.
    EXPECT_NE(error.find("權限"), std::string::npos) << error;
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
}

TEST_F(SafeFileTest, ReasonsAreInChinese)
{
    const fs::path path = folder_ / "config.ini";
    // Owner read only, so the write is refused.
    Put(path, "old", fs::perms::owner_read);
    std::string error;
    EXPECT_FALSE(WriteFileSafely(path, kBytes, &error));
    EXPECT_NE(error.find("防寫保護"), std::string::npos) << error;
    // SystemErrorText turns errno values into Chinese text.
    EXPECT_EQ(SystemErrorText(ENAMETOOLONG), "檔名太長");
    EXPECT_EQ(SystemErrorText(ENOSPC), "磁碟空間不足");
}

// The temporary file was named after the target plus seven characters, so a name
// near the file system's limit could never be saved.
TEST_F(SafeFileTest, SavesUnderTheLongestLegalName)
{
    // pathconf gives the longest file name this folder allows. A target of exactly that length
    // must save, which rules out naming the temporary by adding characters to the target's name.
    const long limit = ::pathconf(folder_.c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 10);
    const fs::path path = folder_ / std::string(static_cast<std::size_t>(limit), 'n');
    std::string error;
    ASSERT_TRUE(WriteFileSafely(path, kBytes, &error)) << error;
    EXPECT_EQ(Get(path), kBytes);
    EXPECT_EQ(Entries().size(), 1u);
}

// Only names shaped like ".~pigmora-" plus six characters plus ".tmp" that are also old get
// removed, and the return value counts them. The fresh one may belong to a save in progress.
// notes.tmp lacks the prefix, and "toolong" has seven characters.
TEST_F(SafeFileTest, RemovesOnlyStaleTemporaryFiles)
{
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
    Put(folder_ / ".~pigmora-Ab3xZ9.tmp", "left by a crash", rw);
    fs::last_write_time(folder_ / ".~pigmora-Ab3xZ9.tmp", old);
    Put(folder_ / ".~pigmora-fresh1.tmp", "a save in progress", rw);
    Put(folder_ / "notes.tmp", "someone else's", rw);
    fs::last_write_time(folder_ / "notes.tmp", old);
    Put(folder_ / ".~pigmora-toolong.tmp", "not ours", rw);
    fs::last_write_time(folder_ / ".~pigmora-toolong.tmp", old);

    EXPECT_EQ(RemoveStaleTemporaryFiles(folder_), 1);
    std::vector<std::string> left = Entries();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".~pigmora-fresh1.tmp", ".~pigmora-toolong.tmp", "notes.tmp"}));
    EXPECT_TRUE(IsSafeFileTemporaryName(".~pigmora-fresh1.tmp"));
    // A name containing '/' is not accepted as a temporary name.
    EXPECT_FALSE(IsSafeFileTemporaryName(".~pigmora-fr/sh1.tmp"));
}

// Pieces can be written at any offset and in any order. The target keeps its old content until
// Commit replaces it. A writer destroyed without Commit leaves the target as it was, and its
// temporary is removed, as the Entries checks show.
TEST_F(SafeFileTest, WriterFillsPiecesInAnyOrderAndReplacesOnlyOnCommit)
{
    const fs::path path = folder_ / "picture.bmp";
    Put(path, "old", fs::perms::owner_read | fs::perms::owner_write);
    {
        SafeFileWriter writer;
        std::string error;
        ASSERT_TRUE(writer.Open(path, &error)) << error;
        ASSERT_TRUE(writer.WriteAt(6, "world"));
        ASSERT_TRUE(writer.WriteAt(0, "hello "));
        // Flushing of bytes 0 to 11 starts here, before Commit.
        writer.StartFlushing(0, 11);
        EXPECT_EQ(Get(path), "old");  // nothing replaced before the commit
        ASSERT_TRUE(writer.Commit(&error)) << error;
    }
    EXPECT_EQ(Get(path), "hello world");
    EXPECT_EQ(Entries(), std::vector<std::string>{"picture.bmp"});

    {
        SafeFileWriter abandoned;
        ASSERT_TRUE(abandoned.Open(path));
        ASSERT_TRUE(abandoned.WriteAt(0, "half"));
    }  // destroyed without a commit
    EXPECT_EQ(Get(path), "hello world");
    EXPECT_EQ(Entries(), std::vector<std::string>{"picture.bmp"});
}

TEST_F(SafeFileTest, WriterReportsAFailedWriteAtCommitAndKeepsTheOldFile)
{
    const fs::path path = folder_ / "picture.bmp";
    Put(path, "old", fs::perms::owner_read | fs::perms::owner_write);
    // A file size limit makes the system refuse the write, as a full disk would.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes the oversized write return an error instead of ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    SafeFileWriter writer;
    ASSERT_TRUE(writer.Open(path));
    struct rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = writer.WriteAt(0, std::string(4096, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    // Later pieces are still accepted, but the earlier failure is remembered. Commit must then
    // fail with the write error and keep the old file.
    EXPECT_TRUE(writer.WriteAt(0, "later pieces still go in"));

    std::string error;
    EXPECT_FALSE(writer.Commit(&error));
    EXPECT_NE(error.find("無法寫入檔案"), std::string::npos) << error;
    EXPECT_EQ(Get(path), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"picture.bmp"});
}

} // namespace
} // namespace pigmora
