/*
 * Checks the swatch folder helpers against a real temporary tree. ListSubfolders lists subfolders
 * in a fixed order, skipping files and directory links. ProposeNewFolderName proposes the first
 * unused numbered name for a new folder, and CheckFolderRename vets a rename with its checks in a
 * fixed order. DeleteSwatchFolder deletes a folder only when it really lies inside the colours
 * folder. Links back to the root and out to the file system root are built so the helpers must not
 * follow them.
 */
#include "core/swatch/SwatchFolders.h"

#include <gtest/gtest.h>

#include "tests/common/TempFolder.h"

namespace pigmora {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

TEST(SwatchFoldersTest, ListsRealFoldersInTreeOrder)
{
    const TempFolder root;
    for (const char* name : {"b", "A", "a", "新目錄 1", "C"})
        fs::create_directory(root / name);
    TempFolder::Put(root / "set.color", "");
    fs::create_directory_symlink(root.Path(), root / "loop");  // would go round forever
    fs::create_directory_symlink("/", root / "outside");
    // Uppercase comes before its lowercase twin and both before the next letter, so the order
    // ignores case first and uses it only on ties; the non-ASCII name comes last, and neither link
    // nor the file appears.
    EXPECT_EQ(ListSubfolders(root.Path()), (std::vector<std::string>{"A", "a", "b", "C", "新目錄 1"}));
    // A missing root gives an empty list rather than an error.
    EXPECT_TRUE(ListSubfolders(root / "missing").empty());
}

TEST(SwatchFoldersTest, ProposesTheFirstFreeNumber)
{
    const TempFolder root;
    EXPECT_EQ(ProposeNewFolderName(root.Path()), "新目錄 1");
    fs::create_directory(root / "新目錄 1");
    TempFolder::Put(root / "新目錄 2", "a file takes the name too");
    // A plain file already holding number 2 blocks that number just as a folder does, so 3 is
    // proposed.
    EXPECT_EQ(ProposeNewFolderName(root.Path()), "新目錄 3");
    for (int n = 3; n <= 100; ++n)
        fs::create_directory(root / ("新目錄 " + std::to_string(n)));
    // With every number from 1 to 100 taken, the proposal still stops at 100 instead of running
    // on.
    EXPECT_EQ(ProposeNewFolderName(root.Path()), "新目錄 100");
}

// One rename attempt on the folder named old: the suffix for the test name, the new name and the
// answer expected.
struct RenameCase {
    const char* name;
    std::string newName;
    FolderNameCheck expected;
};

class FolderRenameTest : public testing::TestWithParam<RenameCase> {};

TEST_P(FolderRenameTest, AnswersInOrder)
{
    const TempFolder root;
    fs::create_directory(root / "old");
    fs::create_directory(root / "sibling");
    TempFolder::Put(root / "file", "");
    // Every case runs against the same three entries, so Exists covers a sibling folder and a
    // plain file alike.
    EXPECT_EQ(CheckFolderRename(root.Path(), "old", GetParam().newName), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderRenameTest,
    testing::Values(RenameCase{"empty", "", FolderNameCheck::Empty},
                    RenameCase{"colon", "a:b", FolderNameCheck::ForbiddenCharacter},
                    RenameCase{"slash", "a/b", FolderNameCheck::ForbiddenCharacter},
                    RenameCase{"backslash", "a\\b", FolderNameCheck::ForbiddenCharacter},
                    RenameCase{"pipeNotCp950", "\xED\x95\x9C|", FolderNameCheck::ForbiddenCharacter},
                    RenameCase{"hangul", "\xED\x95\x9C", FolderNameCheck::NotCp950},  // 한 is not in code page 950
                    RenameCase{"tooLong", std::string(256, 'x'), FolderNameCheck::TooLong},
                    RenameCase{"longest", std::string(255, 'x'), FolderNameCheck::Ok},
                    RenameCase{"same", "old", FolderNameCheck::Unchanged},
                    RenameCase{"sibling", "sibling", FolderNameCheck::Exists},
                    RenameCase{"file", "file", FolderNameCheck::Exists},
                    RenameCase{"dot", ".", FolderNameCheck::Exists},
                    RenameCase{"dotdot", "..", FolderNameCheck::Exists},
                    RenameCase{"caseDiffers", "Old", FolderNameCheck::Ok},
                    RenameCase{"chinese", "藍色系", FolderNameCheck::Ok}),
    [](const testing::TestParamInfo<RenameCase>& info) { return info.param.name; });

TEST(SwatchFoldersTest, DeletesOnlyRealFoldersInsideColors)
{
    const TempFolder app;
    const fs::path colors = app / "colors";
    fs::create_directories(colors / "a" / "b");
    TempFolder::Put(colors / "a" / "set.color", "255\r\n");
    TempFolder::Put(colors / "a" / "b" / "deep.color", "");
    fs::create_directory(app / "precious");
    TempFolder::Put(app / "precious" / "keep.color", "");
    fs::create_directory_symlink(app / "precious", colors / "link");
    fs::create_directory_symlink(app / "precious", colors / "a" / "inner-link");

    // Deletion is refused for the colours folder itself, for a link even when it points to a
    // folder, for paths whose .. parts lead back to colours or out of it, and for missing folders.
    EXPECT_FALSE(DeleteSwatchFolder(colors, colors));
    EXPECT_FALSE(DeleteSwatchFolder(colors, colors / "link"));
    EXPECT_FALSE(DeleteSwatchFolder(colors, colors / "a" / ".."));
    EXPECT_FALSE(DeleteSwatchFolder(colors, colors / ".." / "precious"));
    EXPECT_FALSE(DeleteSwatchFolder(colors, colors / "link" / ".."));
    EXPECT_FALSE(DeleteSwatchFolder(colors, colors / "missing"));
    EXPECT_TRUE(fs::exists(app / "precious" / "keep.color"));
    EXPECT_TRUE(fs::exists(colors / "a" / "set.color"));

    // Removal is recursive and takes the nested folder b and its files along with a.
    EXPECT_TRUE(DeleteSwatchFolder(colors, colors / "a"));
    EXPECT_FALSE(fs::exists(colors / "a"));
    EXPECT_TRUE(fs::exists(colors));
    EXPECT_TRUE(fs::exists(app / "precious" / "keep.color"));  // the link inside went, not its target
}

TEST(SwatchFoldersTest, ColorsReachedThroughALinkStillDeletes)
{
    const TempFolder app;
    fs::create_directories(app / "real" / "colors" / "x");
    fs::create_directory_symlink(app / "real", app / "via");
    // A link above the colours folder does not block deletion, unlike a link that is itself the
    // target.
    EXPECT_TRUE(DeleteSwatchFolder(app / "via" / "colors", app / "via" / "colors" / "x"));
    EXPECT_FALSE(fs::exists(app / "real" / "colors" / "x"));
}

}  // namespace
}  // namespace pigmora
