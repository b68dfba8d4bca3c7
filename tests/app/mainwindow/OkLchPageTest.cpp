// The OKLCH page of the main window as a user works it: bars and fields set the
// colour, lightness and hue stay put while the other moves, colours outside sRGB
// are brought in with a note, and the page takes part in history and refreshes.
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include "app/mainwindow/ColorTrackBar.h"
#include "app/mainwindow/OkLchPage.h"
#include "app/widgets/ColorPanel.h"
#include "support/MainWindowFixture.h"

using namespace pigmora;
using pigmora::testing::MainWindowFixture;

namespace {

struct Page {
    MainWindowFixture f;
    OkLchPage* page;

    Page()
    {
        f.Window().show();
        f.Find<QTabWidget>("PageControl1")->setCurrentIndex(MainWindow::kOkLchPageIndex);
        page = f.Window().OkLchEditor();
    }
    RgbHsbColor& Color() { return f.Window().MainColor; }
    // Clicks the bar's strip at the position's column.
    void ClickBar(OkLchBar kind, int position)
    {
        ColorTrackBar* bar = page->Bar(kind);
        QTest::mouseClick(bar->ColorBar(), Qt::LeftButton, {}, QPoint(position, 7));
    }
    void Type(OkLchBar kind, const QString& text)
    {
        QLineEdit* field = page->Field(kind);
        field->selectAll();
        QTest::keyClicks(field, text);
    }
};

OkLch OkLchOf(const RgbHsbColor& c) { return ToOkLch(OkLabFromRgb8(c.Red(), c.Green(), c.Blue())); }

}  // namespace

class OkLchPageTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheCurrentColor()
    {
        Page p;
        QCOMPARE(p.f.Find<QTabWidget>("PageControl1")->tabText(MainWindow::kOkLchPageIndex), QString("OKLCH 調色"));
        p.Color().SetRGB(255, 0, 0);
        QCOMPARE(p.page->Field(OkLchBar::Lightness)->text(), QString("62.8"));
        QCOMPARE(p.page->Field(OkLchBar::Chroma)->text(), QString("0.2577"));
        QCOMPARE(p.page->Field(OkLchBar::Hue)->text(), QString("29.23"));
        QCOMPARE(p.page->Bar(OkLchBar::Lightness)->GetPosition(), 160);
        QVERIFY(!p.page->GamutNote()->isVisible());
    }

    // Lightness moves; the hue and chroma the page holds stay, and the colour that
    // comes out has (nearly) that lightness and hue.
    void lightnessKeepsTheHueAndHueKeepsTheLightness()
    {
        Page p;
        p.Color().SetRGB(40, 110, 180);
        const OkLch start = p.page->Current();
        p.Type(OkLchBar::Lightness, "70");
        QCOMPARE(p.page->Current().h, start.h);
        QCOMPARE(p.page->Current().l, 0.7);
        OkLch now = OkLchOf(p.Color());
        QVERIFY2(std::abs(now.l - 0.7) < 0.01, qPrintable(QString::number(now.l)));
        QVERIFY2(std::abs(now.h - start.h) < 1.5, qPrintable(QString::number(now.h)));

        p.ClickBar(OkLchBar::Hue, 128);  // about 180 degrees
        QCOMPARE(p.page->Current().l, 0.7);
        now = OkLchOf(p.Color());
        QVERIFY2(std::abs(now.l - 0.7) < 0.01, qPrintable(QString::number(now.l)));
        QVERIFY2(std::abs(now.h - OkLchBarValue(OkLchBar::Hue, 128)) < 2, qPrintable(QString::number(now.h)));
        QCOMPARE(p.page->Field(OkLchBar::Hue)->text(), QString::number(OkLchBarValue(OkLchBar::Hue, 128), 'f', 2));
    }

    // The window filters the other colour fields to digits; these take decimals.
    void fieldsTakeDecimals()
    {
        Page p;
        p.Color().SetRGB(40, 110, 180);
        p.Type(OkLchBar::Chroma, "0.05");
        QCOMPARE(p.page->Field(OkLchBar::Chroma)->text(), QString("0.05"));
        QCOMPARE(p.page->Current().c, 0.05);
    }

    void outsideSrgbIsMappedWithANote()
    {
        Page p;
        p.Color().SetRGB(0, 128, 0);
        p.ClickBar(OkLchBar::Chroma, 250);  // far more chroma than any sRGB green of this lightness
        QVERIFY(p.page->GamutNote()->isVisible());
        QVERIFY(!p.page->GamutNote()->text().isEmpty());
        // The page keeps what was asked; the colour is the mapped one, at the same lightness.
        QCOMPARE(p.page->Current().c, OkLchBarValue(OkLchBar::Chroma, 250));
        const OkLch set = OkLchOf(p.Color());
        QVERIFY(set.c < p.page->Current().c - 0.1);
        QVERIFY2(std::abs(set.l - p.page->Current().l) < 0.02, qPrintable(QString::number(set.l)));
        // Back inside: the note goes.
        p.ClickBar(OkLchBar::Chroma, 10);
        QVERIFY(!p.page->GamutNote()->isVisible());
    }

    // The bars mark the columns outside sRGB with the hatch colour, and only those.
    void barsHatchWhatLiesOutsideSrgb()
    {
        Page p;
        p.Color().SetRGB(255, 0, 0);
        const QImage chroma = p.page->Bar(OkLchBar::Chroma)->Gradient();
        QCOMPARE(chroma.width(), kOkLchBarWidth);
        const auto hatched = [&](int x) {
            for (int y = 0; y < chroma.height(); ++y)
                if (chroma.pixel(x, y) == OkLchPage::kOutsideHatch) return true;
            return false;
        };
        QVERIFY(!hatched(10));
        QVERIFY(hatched(250));
        QCOMPARE(chroma.pixel(10, 0), chroma.pixel(10, 14));  // inside: one colour down the column
    }

    // Every pixel of a bar: the column's colour, or the hatch in the two of every six
    // diagonal pixels where the column lies outside sRGB.
    void barPixelsFollowTheColumns()
    {
        const OkLch colors[] = {ToOkLch(OkLabFromRgb8(255, 0, 0)), ToOkLch(OkLabFromRgb8(40, 110, 180)),
                                ToOkLch(OkLabFromRgb8(0, 255, 0)), {0.03, 0.2, 300}, {0.5, 0, 0}, {1, 0.4, 90}};
        for (const OkLch& color : colors) {
            for (const OkLchBar kind : {OkLchBar::Lightness, OkLchBar::Chroma, OkLchBar::Hue}) {
                const QImage image = OkLchPage::PaintBar(kind, color);
                QCOMPARE(image.size(), QSize(kOkLchBarWidth, 15));
                for (int x = 0; x < kOkLchBarWidth; ++x) {
                    const OkLchColumn column = OkLchColumnColor(kind, x, color);
                    for (int y = 0; y < image.height(); ++y) {
                        const bool hatch = column.outside && (x + y) % 6 < 2;
                        const QRgb expected =
                            hatch ? OkLchPage::kOutsideHatch : qRgb(column.rgb.red, column.rgb.green, column.rgb.blue);
                        if (image.pixel(x, y) != expected)
                            QFAIL(qPrintable(QStringLiteral("bar %1 at %2,%3").arg(static_cast<int>(kind)).arg(x).arg(y)));
                    }
                }
            }
        }
    }

    // A bar is repainted only when another component changed; after any sequence of
    // changes each bar still shows the gradient of the page's values.
    void barsShowThePagesValuesAfterEveryChange()
    {
        Page p;
        const auto check = [&] {
            for (const OkLchBar kind : {OkLchBar::Lightness, OkLchBar::Chroma, OkLchBar::Hue})
                QCOMPARE(p.page->Bar(kind)->Gradient(), OkLchPage::PaintBar(kind, p.page->Current()));
        };
        p.Color().SetRGB(200, 40, 40);
        check();
        p.ClickBar(OkLchBar::Lightness, 90);
        check();
        p.ClickBar(OkLchBar::Hue, 200);
        check();
        p.Type(OkLchBar::Chroma, "0.05");
        check();
        p.Color().SetRGB(200, 40, 40);
        check();
    }

    void greyKeepsThePagesHue()
    {
        Page p;
        p.Color().SetRGB(200, 40, 40);
        const double hue = p.page->Current().h;
        p.Color().SetRGB(128, 128, 128);
        QCOMPARE(p.page->Current().c, 0.0);
        QCOMPARE(p.page->Current().h, hue);
    }

    void takesPartInTheHistory()
    {
        Page p;
        p.Color().SetRGB(10, 20, 30);
        int recorded = 0;
        p.f.Window().History.AddFollower([&recorded] { ++recorded; });
        p.Type(OkLchBar::Lightness, "50");
        QVERIFY(recorded > 0);
        // The web-safe indicator follows too: this colour is not web-safe.
        QVERIFY(p.f.Find<ColorPanel>("Panel2")->isVisible());
    }

    void rememberedAsTheLastPage()
    {
        MainWindowFixture f;
        f.Find<QTabWidget>("PageControl1")->setCurrentIndex(MainWindow::kOkLchPageIndex);
        f.Close();
        f.Restart();
        QCOMPARE(f.Find<QTabWidget>("PageControl1")->currentIndex(), MainWindow::kOkLchPageIndex);
    }
};

QTEST_MAIN(OkLchPageTest)
#include "OkLchPageTest.moc"
