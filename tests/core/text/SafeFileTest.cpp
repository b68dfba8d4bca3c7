#include "core/text/SafeFile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace pigmora {
namespace {

namespace fs = std::filesystem;

class SafeFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("pigmora-safefile-" + std::to_string(std::random_device{}()));
        fs::create_directory(folder_);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder_, ec);
    }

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

const std::string kBytes("line\r\n\0\xBB\\\xFF", 10);

TEST_F(SafeFileTest, WritesNewFileWithUmaskedMode)
{
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const fs::path path = folder_ / "new.ini";
    std::string error;
    ASSERT_TRUE(WriteFileSafely(path, kBytes, &error)) << error;
    EXPECT_EQ(Get(path), kBytes);
    EXPECT_EQ(static_cast<unsigned>(Perms(path)), 0666u & ~static_cast<unsigned>(mask));
    EXPECT_EQ(Entries(), std::vector<std::string>{"new.ini"});
}

TEST_F(SafeFileTest, ReplacesExistingFileKeepingItsMode)
{
    const fs::path path = folder_ / "config.ini";
    Put(path, "old content that is longer than the new", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteFileSafely(path, kBytes));
    EXPECT_EQ(Get(path), kBytes);
    EXPECT_EQ(Perms(path), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Entries(), std::vector<std::string>{"config.ini"});
}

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

TEST_F(SafeFileTest, RefusesWriteProtectedFolder)
{
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(WriteFileSafely(folder_ / "new.ini", kBytes, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(Entries().empty());
}

TEST_F(SafeFileTest, RefusesMissingFolder)
{
    std::string error;
    EXPECT_FALSE(WriteFileSafely(folder_ / "missing" / "new.ini", kBytes, &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_TRUE(Entries().empty());
}

TEST_F(SafeFileTest, ReportsMissingFileOnRead)
{
    std::string bytes = "untouched";
    std::string error;
    EXPECT_FALSE(ReadFileBytes(folder_ / "absent.ini", bytes, &error));
    EXPECT_EQ(bytes, "untouched");
    EXPECT_NE(error.find("absent.ini"), std::string::npos) << error;
}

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

} // namespace
} // namespace pigmora
