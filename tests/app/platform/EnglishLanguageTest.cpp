// The English interface: our catalogue loaded, Qt's own texts left in English.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QtTest>

#include "app/platform/Language.h"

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
    }
};

QTEST_MAIN(EnglishLanguageTest)
#include "EnglishLanguageTest.moc"
