// Whole deflate streams turned into segments and joined with a final stream inflate
// to their inputs end to end, whatever blocks they hold; data that are no whole
// stream are refused.
#include <zlib.h>

#include <QtTest>
#include <string>
#include <vector>

#include "app/tools/DeflateSegment.h"

using namespace pigmora;

namespace {

enum class Blocks { Stored, Fixed, Dynamic };

// A whole raw deflate stream of `input` made of the given kind of blocks.
std::vector<unsigned char> WholeStream(const std::string& input, Blocks blocks)
{
    z_stream stream{};
    const int level = blocks == Blocks::Stored ? 0 : 6;
    const int strategy = blocks == Blocks::Fixed ? Z_FIXED : Z_DEFAULT_STRATEGY;
    if (deflateInit2(&stream, level, Z_DEFLATED, -15, 8, strategy) != Z_OK)
        return {};
    std::vector<unsigned char> out(deflateBound(&stream, input.size()) + 16);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return done ? out : std::vector<unsigned char>{};
}

// Inflates a raw deflate stream; empty with `ok` false when it is not one whole stream.
std::string Inflate(const std::vector<unsigned char>& data, bool& ok)
{
    z_stream stream{};
    inflateInit2(&stream, -15);
    std::string out;
    std::vector<unsigned char> buffer(1 << 16);
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
    }
    ok = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return out;
}

// Text with repeats, as a filtered screen picture has, and bytes that do not repeat.
std::string Screenish(std::size_t size, unsigned seed)
{
    std::string out;
    unsigned state = seed;
    while (out.size() < size) {
        state = state * 1103515245u + 12345u;
        if (state % 3 == 0)
            out += std::string(1 + (state >> 20) % 300, static_cast<char>(state >> 8));
        else
            out += static_cast<char>(state >> 16);
    }
    out.resize(size);
    return out;
}

}  // namespace

class DeflateSegmentTest : public QObject {
    Q_OBJECT

private slots:
    void segmentsJoinedWithAFinalStreamInflateToTheirInputs_data()
    {
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("size");
        QTest::newRow("empty, fixed block") << int(Blocks::Fixed) << 0;
        QTest::newRow("one byte, fixed block") << int(Blocks::Fixed) << 1;
        QTest::newRow("fixed blocks") << int(Blocks::Fixed) << 40000;
        QTest::newRow("one stored block") << int(Blocks::Stored) << 1000;
        QTest::newRow("several stored blocks") << int(Blocks::Stored) << 200000;
        QTest::newRow("one dynamic block") << int(Blocks::Dynamic) << 5000;
        QTest::newRow("several dynamic blocks") << int(Blocks::Dynamic) << 600000;
    }
    void segmentsJoinedWithAFinalStreamInflateToTheirInputs()
    {
        QFETCH(int, blocks);
        QFETCH(int, size);
        const auto kind = static_cast<Blocks>(blocks);
        std::vector<unsigned char> joined;
        std::string expected;
        // Each opened segment ends at a different bit of its last byte.
        for (unsigned seed = 1; seed <= 3; ++seed) {
            const std::string input = Screenish(static_cast<std::size_t>(size) + seed, seed);
            std::vector<unsigned char> stream = WholeStream(input, kind);
            QVERIFY(!stream.empty());
            const std::size_t whole = stream.size();
            stream.resize(whole + kDeflateSegmentEndBytes);
            const std::size_t opened = OpenDeflateStream(stream.data(), whole, stream.size());
            QVERIFY(opened > whole && opened <= whole + kDeflateSegmentEndBytes);
            joined.insert(joined.end(), stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(opened));
            expected += input;
        }
        const std::string last = Screenish(777, 9);
        const std::vector<unsigned char> final = WholeStream(last, Blocks::Dynamic);
        joined.insert(joined.end(), final.begin(), final.end());
        expected += last;

        bool ok = false;
        const std::string inflated = Inflate(joined, ok);
        QVERIFY(ok);
        QCOMPARE(inflated.size(), expected.size());
        QVERIFY(inflated == expected);
    }

    void dataThatAreNoWholeStreamAreRefused()
    {
        const std::vector<unsigned char> stream = WholeStream(Screenish(30000, 4), Blocks::Dynamic);
        QVERIFY(FindDeflateStreamEnd(stream.data(), stream.size()).has_value());
        // Cut short anywhere, the final block's end is missing.
        for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, stream.size() / 2, stream.size() - 1})
            QVERIFY2(!FindDeflateStreamEnd(stream.data(), cut), qPrintable(QString::number(cut)));
        // A block type deflate does not have (binary 11).
        const unsigned char reserved[] = {0x07, 0x00};
        QVERIFY(!FindDeflateStreamEnd(reserved, sizeof reserved));
        // A stored block whose length and its complement disagree.
        const unsigned char stored[] = {0x01, 0x04, 0x00, 0xFB, 0xFE, 'a', 'b', 'c', 'd'};
        QVERIFY(!FindDeflateStreamEnd(stored, sizeof stored));
        const unsigned char storedSound[] = {0x01, 0x04, 0x00, 0xFB, 0xFF, 'a', 'b', 'c', 'd'};
        QVERIFY(FindDeflateStreamEnd(storedSound, sizeof storedSound).has_value());
        // No room for the stored block that opens the stream.
        std::vector<unsigned char> copy = stream;
        QCOMPARE(OpenDeflateStream(copy.data(), copy.size(), copy.size() + 3), std::size_t{0});
    }
};

QTEST_GUILESS_MAIN(DeflateSegmentTest)
#include "DeflateSegmentTest.moc"
