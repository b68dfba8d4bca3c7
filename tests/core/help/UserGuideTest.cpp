// The user guide that ships with Pigmora: every page in both languages, every link
// and picture found, every anchor present.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace pigmora {
namespace {

namespace fs = std::filesystem;

// The Chinese pages sit directly in the guide folder and the English ones in its en subfolder, so
// a page's counterpart has the same file name.
const fs::path kChinese = fs::path(PIGMORA_SHIPPED_DATA_DIR) / "guide";
const fs::path kEnglish = kChinese / "en";

// Reads in binary so the bytes are searched as stored, line ends included.
std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The HTML pages of one language, by name.
std::set<std::string> Pages(const fs::path& folder)
{
    std::set<std::string> pages;
    // Only the top level is listed, so the en subfolder adds no pages to the Chinese set.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".html")
            pages.insert(entry.path().filename().string());
    return pages;
}

std::set<std::string> Ids(const std::string& html)
{
    // Matches only double-quoted id attributes that follow whitespace; these are the anchors that
    // links may name.
    static const std::regex id(R"re(\sid="([^"]+)")re");
    std::set<std::string> ids;
    for (std::sregex_iterator it(html.begin(), html.end(), id), end; it != end; ++it) ids.insert((*it)[1]);
    return ids;
}

TEST(UserGuideTest, BothLanguagesHaveTheSamePages)
{
    const std::set<std::string> chinese = Pages(kChinese);
    EXPECT_TRUE(chinese.count("index.html"));
    EXPECT_GE(chinese.size(), 10u);
    // The English set must equal the Chinese one, so a page added in one language only fails here.
    EXPECT_EQ(Pages(kEnglish), chinese);
}

TEST(UserGuideTest, EveryLinkAndPictureIsThere)
{
    // Only double-quoted href and src attributes that follow whitespace are checked.
    static const std::regex reference(R"re(\s(href|src)="([^"]*)")re");
    for (const fs::path& folder : {kChinese, kEnglish}) {
        for (const std::string& page : Pages(folder)) {
            const std::string html = ReadAll(folder / page);
            const std::string where = (folder / page).string();
            EXPECT_NE(html.find("<title>"), std::string::npos) << where;
            EXPECT_EQ(html.find("<script"), std::string::npos) << where << " holds a script";
            int references = 0;
            for (std::sregex_iterator it(html.begin(), html.end(), reference), end; it != end; ++it) {
                ++references;
                const std::string target = (*it)[2];
                // The guide is read offline: only relative links, to its own files.
                ASSERT_FALSE(target.empty()) << where;
                EXPECT_EQ(target.find("://"), std::string::npos) << where << ": " << target;
                EXPECT_NE(target.front(), '/') << where << ": " << target;
                // A target such as "colors.html#mix" splits into a file and an anchor; with no #
                // the whole target is the file.
                const std::size_t hash = target.find('#');
                const std::string file = target.substr(0, hash);
                // An empty file part, as in "#mix", means the page itself; lexically_normal
                // resolves .., so an English page may point into the Chinese folder.
                const fs::path linked = file.empty() ? folder / page : (folder / file).lexically_normal();
                // ASSERT ends the test at the first missing file, whose anchors could not be read
                // anyway.
                ASSERT_TRUE(fs::is_regular_file(linked)) << where << " links to missing " << target;
                if (hash != std::string::npos) {
                    const std::string anchor = target.substr(hash + 1);
                    EXPECT_TRUE(Ids(ReadAll(linked)).count(anchor)) << where << ": no anchor " << target;
                }
            }
            // Every page must link to or show at least one thing.
            EXPECT_GT(references, 0) << where;
        }
    }
}

// Each picture of one language has its counterpart in the other.
TEST(UserGuideTest, PicturesComeInBothLanguages)
{
    std::set<std::string> chinese, english;
    // Every entry counts, not only regular files, and only names are compared, not contents.
    for (const auto& entry : fs::directory_iterator(kChinese / "images"))
        chinese.insert(entry.path().filename().string());
    for (const auto& entry : fs::directory_iterator(kEnglish / "images"))
        english.insert(entry.path().filename().string());
    EXPECT_FALSE(chinese.empty());
    EXPECT_EQ(english, chinese);
}

}  // namespace
}  // namespace pigmora
