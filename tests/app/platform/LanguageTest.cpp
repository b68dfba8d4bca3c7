// Qt's own texts in Traditional Chinese, and the start-up check of code page 950.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QtTest>

#include "app/platform/Language.h"
#include "support/Seams.h"

using namespace pigmora;
using pigmora::testing::ScriptedMessageBoxes;

// Checks Qt's Traditional Chinese catalogue and the prompt that CheckCodePage shows when code page
// 950 is missing.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // The file dialogs and standard buttons were entirely English.
    void standardDialogsSpeakChinese()
    {
        // With no argument InstallTranslations must load Qt's own texts in Chinese. The built-in
        // file dialog's Cancel button then reads 取消.
        QVERIFY(platform::InstallTranslations());
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("尋找於："));
        QFileDialog dialog(nullptr, QString(), QString(), QString());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("取消"));
        QCOMPARE(QCoreApplication::translate("QImageReader", "Unsupported image format"), QString("不支援的影像格式"));
    }

    void missingCodePageIsToldClearly()
    {
        // boxes.Shown() lists the message boxes raised while it lives. CheckCodePage returns the
        // presence flag it is given and raises exactly one box, naming CP950, only when that flag
        // is false.
        ScriptedMessageBoxes boxes;
        QVERIFY(platform::CheckCodePage(true));
        QCOMPARE(boxes.Shown().size(), 0);
        QVERIFY(!platform::CheckCodePage(false));
        QCOMPARE(boxes.Shown().size(), 1);
        QVERIFY2(boxes.Shown()[0].text.contains("CP950"), qPrintable(boxes.Shown()[0].text));
        // With no argument it checks the running machine, which must have the code page.
        QVERIFY(platform::CheckCodePage());  // this machine has it
    }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
