// The English interface: our catalogue loaded for the windows' and core's texts, Qt's
// own texts left in English.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QtTest>

#include "app/platform/Language.h"
#include "core/text/UserText.h"

using namespace pigmora;

class EnglishLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void catalogueLoadsAndQtStaysEnglish()
    {
        QCOMPARE(platform::ActiveInterfaceLanguage(), InterfaceLanguage::TraditionalChinese);
        QVERIFY(platform::InstallTranslations(InterfaceLanguage::English));
        QCOMPARE(platform::ActiveInterfaceLanguage(), InterfaceLanguage::English);
        QFileDialog dialog(nullptr, QString(), QString(), QString());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("Cancel"));
        // Texts core builds reach the windows in English too.
        QCOMPARE(QString::fromStdString(UserText("SafeFile", "找不到檔案")), QString("File not found"));
    }
};

QTEST_MAIN(EnglishLanguageTest)
#include "EnglishLanguageTest.moc"
