// The palette wizard under the English interface: every page and every format's
// description in English, and what it says after a transfer.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/interchange/PaletteWizard.h"
#include "app/platform/Language.h"
#include "core/swatch/SwatchItem.h"
#include "support/FakeToolHost.h"
#include "support/Seams.h"
#include "support/UntranslatedTexts.h"

using namespace pigmora;
using pigmora::testing::ChineseTextsShownBy;
using pigmora::testing::FakeToolHost;
using pigmora::testing::HoldsChinese;
using pigmora::testing::ScriptedMessageBoxes;

namespace {

// Looks up a child by object name and ends the whole run with qFatal if it is absent. A renamed
// control therefore fails loudly instead of through a null pointer.
template <typename T>
T* Find(const QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no control named %s", name);
    return child;
}

// Runs the wizard over the path to its last page with the format chosen and presses Finish.
void Finish(PaletteWizard& wizard, const QString& format, const QString& path)
{
    wizard.show();
    auto* formats = Find<QListWidget>(wizard, "ListBox1");
    // Selects the row whose text equals format. value(0) gives a null item when no row matches.
    formats->setCurrentItem(formats->findItems(format, Qt::MatchExactly).value(0));
    auto* next = Find<QPushButton>(wizard, "Button2");
    // The first Next leaves the format page, and the path is set on the second page.
    next->click();
    Find<QLineEdit>(wizard, "EditPath")->setText(path);
    next->click();
    // Import has a third page for the import option, so one more click finishes it; export
    // finishes on the second page.
    if (wizard.Exchange.Mode == PaletteExchange::ImportMode)
        next->click();
}

}  // namespace

class PaletteWizardEnglishTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(platform::InstallTranslations(InterfaceLanguage::English)); }

    void everyPageInEnglish_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("pages");
        // Export has two pages and import three, which the page walk below relies on.
        QTest::newRow("export") << int(PaletteExchange::ExportMode) << "Export Swatches Wizard" << 2;
        QTest::newRow("import") << int(PaletteExchange::ImportMode) << "Import Swatches Wizard" << 3;
    }

    void everyPageInEnglish()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(int, pages);
        FakeToolHost host;
        PaletteWizard wizard(host, static_cast<std::int16_t>(mode));
        wizard.show();
        QCOMPARE(wizard.windowTitle(), title);
        auto* formats = Find<QListWidget>(wizard, "ListBox1");
        auto* description = Find<QLabel>(wizard, "StaticText1");
        QVERIFY(formats->count() > 0);
        // Selecting each row updates the description. Every description must begin with "Read by:
        // " and hold no Chinese.
        for (int row = 0; row < formats->count(); ++row) {
            formats->setCurrentRow(row);
            QVERIFY2(description->text().startsWith(QLatin1String("Read by: ")), qPrintable(description->text()));
            QVERIFY2(!HoldsChinese(description->text()), qPrintable(description->text()));
        }
        auto* stack = Find<QStackedWidget>(wizard, "PageControl1");
        auto* next = Find<QPushButton>(wizard, "Button2");
        // Walks each page and scans it for Chinese. Next reads Finish only on the last page, and
        // that page is not clicked.
        for (int page = 0; page < pages; ++page) {
            QCOMPARE(stack->currentIndex(), page);
            const QStringList found = ChineseTextsShownBy(&wizard);
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
            QCOMPARE(next->text(), page + 1 == pages ? QString("Finish") : QString("Next"));
            if (page + 1 < pages)
                next->click();
        }
    }

    // One of a kind and several of a kind read as English does.
    void exportNotesCountInEnglish()
    {
        QTemporaryDir folder;
        ScriptedMessageBoxes boxes;
        FakeToolHost host;
        // The open set holds a colour, a separator, a caption and another separator. ACT keeps
        // neither captions nor separators, so the notes count 1 caption (singular) and 2
        // separators (plural).
        host.openSet = {ColorItemText(MakeColor(255, 0, 0)), "-", TextItemText("Sky"), "-"};
        PaletteWizard wizard(host, PaletteExchange::ExportMode);
        Finish(wizard, QStringLiteral("ACT"), folder.filePath(QStringLiteral("out.act")));
        // The export is accepted despite the notes, which arrive in one box with a line per kind.
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown().front().text,
                 QString("ACT files cannot hold captions: 1 caption of the set was left out.\n"
                         "ACT files cannot hold separators: 2 separators of the set were left out."));
    }

    void importRefusalInEnglish()
    {
        QTemporaryDir folder;
        ScriptedMessageBoxes boxes;
        FakeToolHost host;
        const QString path = folder.filePath(QStringLiteral("in.ase"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file's bytes are not ASE, so the import is refused.
        file.write("nothing");
        file.close();
        PaletteWizard wizard(host, PaletteExchange::ImportMode);
        Finish(wizard, QStringLiteral("ASE"), path);
        // A refused import keeps the wizard open and shows exactly one box.
        QVERIFY(wizard.isVisible());
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown().front().text, QString("Cannot import the file.\nThis file is not in ASE format."));
    }
};

QTEST_MAIN(PaletteWizardEnglishTest)
#include "PaletteWizardEnglishTest.moc"
