/*
 * Drives PaletteExchange through a fake host, since the exchange reaches the open set only through
 * its Host callbacks. It exports the host's items by format name to a path, or imports a file into
 * the open set or a new one. Each test gets a temporary folder, a host holding MixedSet and a
 * small set file on disk. Tests read the outcome from the host and from LastError, Refusal and
 * Notes, which a later call replaces. Parameterized tests send every readable format through
 * export and reading back, and through every truncation of an exported file.
 */
#include "core/interchange/PaletteExchange.h"

#include <gtest/gtest.h>

#include "core/interchange/PaletteFormats.h"
#include "tests/common/TempFolder.h"
#include "tests/core/interchange/PaletteTestSupport.h"

namespace pigmora {
namespace {

using namespace testing_support;
using Items = std::vector<std::string>;
namespace fs = std::filesystem;

// A stand-in for the main window: one open set (or none) and a scripted new-set dialog.
struct FakeHost {
    // These two fields script IsSetOpen and whether NewSet succeeds; newSetAsked counts NewSet
    // calls so tests can tell whether a new set was requested.
    bool setOpen = true;
    bool acceptNewSet = true;
    int newSetAsked = 0;
    Items items;
    fs::path setFile;

    // Every callback captures this, so the host must outlive any use of the exchange. The fixture
    // declares host before exchange, so the host is destroyed after it.
    void Attach(PaletteExchange& exchange)
    {
        exchange.Host.IsSetOpen = [this] { return setOpen; };
        // Declining leaves the current set and its items untouched. Accepting opens an empty set,
        // so imported items become its only content.
        exchange.Host.NewSet = [this] {
            ++newSetAsked;
            if (!acceptNewSet)
                return false;
            setOpen = true;
            items.clear();
            return true;
        };
        exchange.Host.Items = [this] { return items; };
        exchange.Host.OpenSetFile = [this] { return setFile; };
        exchange.Host.SetName = [] { return std::string("Set"); };
        // Imported items go after the existing ones, in file order.
        exchange.Host.AppendItems = [this](const Items& more) { items.insert(items.end(), more.begin(), more.end()); };
        // A fixed date keeps exported headers the same on every run.
        exchange.Host.Today = [] { return std::string("2026/12/16"); };
    }
};

class PaletteExchangeTest : public testing::Test {
protected:
    void SetUp() override
    {
        host.items = MixedSet();
        host.setFile = folder / "Set.color";
        // The set file on disk is what COLOR export copies, rather than writing from items.
        TempFolder::Put(host.setFile, "-\r\n255\r\nSky \r\n16711680\r\n");
        host.Attach(exchange);
    }

    // Members are built in this order: folder before host, host before exchange. SetUp then wires
    // them together.
    TempFolder folder;
    FakeHost host;
    PaletteExchange exchange;
};

TEST_F(PaletteExchangeTest, FormatNamesAreExact)
{
    // Format names must match exactly: lower-case act is rejected before any file is written, and
    // AI, an export-only format, cannot import.
    EXPECT_TRUE(exchange.Export("ACT", folder / "a.act"));
    EXPECT_FALSE(exchange.Export("act", folder / "b.act"));
    EXPECT_FALSE(fs::exists(folder / "b.act"));
    EXPECT_FALSE(exchange.Import("AI", folder / "a.act", true));
}

TEST_F(PaletteExchangeTest, ColorExportCopiesTheSetFile)
{
    ASSERT_TRUE(exchange.Export("COLOR", folder / "copy.color"));
    // COLOR export is a byte-for-byte copy of the open set's file; when that file is missing, the
    // export fails.
    EXPECT_EQ(TempFolder::Get(folder / "copy.color"), TempFolder::Get(host.setFile));
    host.setFile = folder / "missing.color";
    EXPECT_FALSE(exchange.Export("COLOR", folder / "other.color"));
}

TEST_F(PaletteExchangeTest, FailedWriteKeepsTheOldTarget)
{
    const fs::path target = folder / "old.aco";
    TempFolder::Put(target, "precious");
    // Without owner write permission the write fails, so the old content must survive and
    // LastError must hold a message.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_FALSE(exchange.Export("ACO", target));
    EXPECT_FALSE(exchange.LastError().empty());
    EXPECT_EQ(TempFolder::Get(target), "precious");
    // A target in a folder that does not exist also fails.
    EXPECT_FALSE(exchange.Export("ACO", folder / "no-such-folder" / "x.aco"));
}

TEST_F(PaletteExchangeTest, ImportAppendsToTheOpenSet)
{
    TempFolder::Put(folder / "in.act", Bytes("01 02 03 04 05 06"));
    // Appending into the open set puts the two ACT colours after the existing four items, and no
    // new set is asked for.
    ASSERT_TRUE(exchange.Import("ACT", folder / "in.act", true));
    EXPECT_EQ(host.newSetAsked, 0);
    EXPECT_EQ(host.items, (Items{"-", Color(255, 0, 0), TextItemText("Sky"), Color(0, 0, 255), Color(1, 2, 3),
                                 Color(4, 5, 6)}));
}

TEST_F(PaletteExchangeTest, AppendWithoutAnOpenSetAsksForANewOne)
{
    TempFolder::Put(folder / "in.act", Bytes("01 02 03"));
    // With no set open, appending asks for a new set once, and the imported colour is its only
    // item.
    host.setOpen = false;
    ASSERT_TRUE(exchange.Import("ACT", folder / "in.act", true));
    EXPECT_EQ(host.newSetAsked, 1);
    EXPECT_EQ(host.items, Items{Color(1, 2, 3)});
}

TEST_F(PaletteExchangeTest, DecliningTheNewSetImportsNothing)
{
    TempFolder::Put(folder / "in.act", Bytes("01 02 03"));
    host.acceptNewSet = false;
    // False asks for a new set even when one is open; declining returns false and leaves the items
    // alone.
    EXPECT_FALSE(exchange.Import("ACT", folder / "in.act", false));
    EXPECT_EQ(host.newSetAsked, 1);
    EXPECT_EQ(host.items, MixedSet());
}

TEST_F(PaletteExchangeTest, RefusedFileCreatesNoSetAndSaysWhy)
{
    // The file is read before a new set is asked for, so a refused file never creates one. Refusal
    // tells NotThisFormat from CutShort.
    TempFolder::Put(folder / "in.acf", "ACF 1.0\r\n65535 0 0\r\n");
    EXPECT_FALSE(exchange.Import("ACF", folder / "in.acf", false));
    EXPECT_EQ(exchange.Refusal(), ImportRefusal::NotThisFormat);
    // The header promises five blocks but holds only a group end.
    TempFolder::Put(folder / "in.ase", Bytes("41 53 45 46 00 01 00 00 00 00 00 05 00 02 00 00 00 00"));
    EXPECT_FALSE(exchange.Import("ASE", folder / "in.ase", false));
    EXPECT_EQ(exchange.Refusal(), ImportRefusal::CutShort);
    EXPECT_EQ(host.newSetAsked, 0);
    EXPECT_EQ(host.items, MixedSet());

    TempFolder::Put(folder / "in.act", Bytes("01 02 03"));
    // A successful import clears the last refusal and asks for the new set once.
    ASSERT_TRUE(exchange.Import("ACT", folder / "in.act", false));
    EXPECT_EQ(exchange.Refusal(), std::nullopt);
    EXPECT_EQ(host.newSetAsked, 1);
}

TEST_F(PaletteExchangeTest, MissingFileFails)
{
    // A missing file fails with a message before any new set is asked for.
    EXPECT_FALSE(exchange.Import("ACO", folder / "missing.aco", false));
    EXPECT_FALSE(exchange.LastError().empty());
    EXPECT_EQ(host.newSetAsked, 0);
}

TEST_F(PaletteExchangeTest, NotesWhatTheFormatDrops)
{
    // MixedSet's caption and separator have no place in CSS, one note each. HTML shows both, and
    // its export keeps no note from the CSS run.
    ASSERT_TRUE(exchange.Export("CSS", folder / "a.css"));
    EXPECT_EQ(exchange.Notes(), (ExchangeNotes{{ExchangeNoteKind::CaptionsDropped, 1},
                                               {ExchangeNoteKind::SeparatorsDropped, 1}}));
    ASSERT_TRUE(exchange.Export("HTML", folder / "a.html"));
    EXPECT_TRUE(exchange.Notes().empty());

    // Counted as reading the file back would give the set again.
    struct Case {
        const char* format;
        Items items;
        ExchangeNotes notes;
    };
    // Two headings, each a caption followed by a separator and two colours.
    const Items headings = {TextItemText("Tints"), "-", Color(1, 1, 1), Color(2, 2, 2),
                            TextItemText("Shades"), "-", Color(3, 3, 3), Color(4, 4, 4)};
    const Case cases[] = {
        // Names carry a separator that ends a caption's group, not one between unnamed colours.
        {"ACO", {TextItemText("Cap"), Color(1, 1, 1), "-", Color(2, 2, 2), "-", Color(3, 3, 3)},
         {{ExchangeNoteKind::SeparatorsDropped, 1}}},
        // Headings above a separator stand over no colour's name.
        {"ACO", headings, {{ExchangeNoteKind::CaptionsDropped, 2}, {ExchangeNoteKind::SeparatorsDropped, 2}}},
        {"USL", headings, {{ExchangeNoteKind::CaptionsDropped, 2}, {ExchangeNoteKind::SeparatorsDropped, 2}}},
        {"GPL", headings, {{ExchangeNoteKind::CaptionsDropped, 2}, {ExchangeNoteKind::SeparatorsDropped, 2}}},
        // Groups keep them, but a separator between two colours outside groups is not kept.
        {"ASE", headings, {}},
        {"ASE", {Color(1, 1, 1), "-", Color(2, 2, 2)}, {{ExchangeNoteKind::SeparatorsDropped, 1}}},
        {"ACT", headings, {{ExchangeNoteKind::CaptionsDropped, 2}, {ExchangeNoteKind::SeparatorsDropped, 2}}},
        {"ACF", headings, {{ExchangeNoteKind::CaptionsDropped, 2}, {ExchangeNoteKind::SeparatorsDropped, 2}}},
        // A caption over a second caption's colours is not told apart from it.
        {"GPL", {TextItemText("Red"), Color(1, 1, 1), TextItemText("Red"), Color(2, 2, 2)},
         {{ExchangeNoteKind::CaptionsDropped, 1}}},
    };
    // Each export replaces the notes, so every case is compared on its own.
    for (const Case& c : cases) {
        host.items = c.items;
        ASSERT_TRUE(exchange.Export(c.format, folder / "notes.out"));
        EXPECT_EQ(exchange.Notes(), c.notes) << c.format;
    }
}

TEST_F(PaletteExchangeTest, FileNamesInHeadersStayOneLineOfCodePage950)
{
    // The file name holds a newline and a four-byte UTF-8 character. In the ACF header the newline
    // becomes a space and the character a question mark, and the first note records it.
    ASSERT_TRUE(exchange.Export("ACF", folder / "two\nlines \xF0\x9F\x8E\xA8.acf"));
    const std::string acf = TempFolder::Get(folder / "two\nlines \xF0\x9F\x8E\xA8.acf");
    EXPECT_TRUE(acf.starts_with("ACF 1.0\r\ntwo lines ?.acf\r\nLibraryVersion: 1.0\r\n")) << acf.substr(0, 40);
    EXPECT_EQ(exchange.Notes().front(), (ExchangeNote{ExchangeNoteKind::FileNameNotInCp950, 1}));
    ASSERT_TRUE(exchange.Export("AI", folder / "a\rb.ai"));
    // In the AI title a CR likewise becomes a space.
    EXPECT_NE(TempFolder::Get(folder / "a\rb.ai").find("\r\n%%Title: a b.ai\r\n"), std::string::npos);
}

// Every format that reads: export, import, same colours in the same order.
class RoundTripTest : public testing::TestWithParam<std::string_view> {};

TEST_P(RoundTripTest, ColorsComeBackInOrder)
{
    // 300 colours go past ACT's 256-entry table. The multipliers 7, 13 and 29 make the three
    // channels differ from one another.
    const PaletteFormat* format = FindPaletteFormat(GetParam());
    ASSERT_NE(format, nullptr);
    Items colors;
    for (int i = 0; i < 300; ++i)
        colors.push_back(Color((i * 7) % 256, (i * 13) % 256, (i * 29) % 256));
    ExchangeNotes notes;
    ImportedItems out;
    // Reads the exported bytes directly, with no file involved.
    ASSERT_TRUE(format->read(ExportPalette(*format, SourceOf(colors), notes), out));
    EXPECT_EQ(out.items, colors);
}

// A file cut anywhere reads without running past its end and gives no more colours.
TEST_P(RoundTripTest, EveryCutOfAFileReadsSafely)
{
    const PaletteFormat* format = FindPaletteFormat(GetParam());
    const Items items = {TextItemText("Warm"), Color(200, 100, 0), "-", Color(1, 2, 3), Color(255, 255, 255)};
    ExchangeNotes notes;
    const std::string bytes = ExportPalette(*format, SourceOf(items), notes);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // A copy of exactly that length, so a read past it is a read past the allocation.
        const std::string cut = bytes.substr(0, length);
        ImportedItems out;
        // The result is ignored: what matters is that reading stays inside the bytes and adds no
        // colours.
        format->read(cut, out);
        int colors = 0;
        for (const std::string& item : out.items)
            colors += KindOf(item) == SwatchItemKind::Color;
        // An ACT table cut short is a plain table of its whole triples (black padding included).
        const std::size_t most = format->name == "ACT" ? length / 3 : 3;
        EXPECT_LE(static_cast<std::size_t>(colors), most) << "cut at " << length;
    }
}

std::vector<std::string_view> ReadableFormats()
{
    // Formats without a reader are export-only and left out, so any format that gains a reader
    // joins these tests.
    std::vector<std::string_view> names;
    for (const PaletteFormat& format : PaletteFormats())
        if (format.read != nullptr)
            names.push_back(format.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTripTest, testing::ValuesIn(ReadableFormats()),
                         [](const auto& info) { return std::string(info.param); });

TEST(PaletteFormatsTest, ExtensionsChooseFormatsWhateverTheirCase)
{
    // Matching ignores the case of the extension and the folder part; an unknown extension, or
    // none at all, gives nullptr.
    EXPECT_EQ(PaletteFormatOfPath("x/y.ACO")->name, "ACO");
    EXPECT_EQ(PaletteFormatOfPath("y.color")->name, "COLOR");
    EXPECT_EQ(PaletteFormatOfPath("y.gpl")->name, "GPL");
    EXPECT_EQ(PaletteFormatOfPath("y.txt"), nullptr);
    EXPECT_EQ(PaletteFormatOfPath("noextension"), nullptr);
}

}  // namespace
}  // namespace pigmora
