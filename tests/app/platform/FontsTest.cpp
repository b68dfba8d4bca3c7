// The interface face the program carries is cut down to the interface's characters;
// any other character must look as the full Noto Sans CJK TC draws it, not in the
// Japanese or Simplified form another face would give.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QtTest>

#include "app/platform/Fonts.h"

using namespace pigmora;

namespace {

QImage Drawn(const QString& family, const QString& text)
{
    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(family, 24));
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

}  // namespace

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        platform::InstallInterfaceFace();
        platform::InstallFontSubstitutions();
    }

    void theCarriedFaceIsRegistered()
    {
        QVERIFY(QFontDatabase::families().contains(platform::InterfaceFamily()));
    }

    void charactersBeyondTheFaceLookAsTheFullFaceDrawsThem_data()
    {
        QTest::addColumn<QString>("text");
        // Han characters whose Traditional Chinese form differs from the Japanese or
        // Simplified one, none of them in the interface's texts.
        QTest::newRow("bone") << QStringLiteral("骨");
        QTest::newRow("tell, room") << QStringLiteral("述房");
    }
    void charactersBeyondTheFaceLookAsTheFullFaceDrawsThem()
    {
        QFETCH(QString, text);
        QFile file(QStringLiteral(":/fonts/PigmoraInterface.otf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QRawFont face(file.readAll(), 12);
        for (const QChar c : text) QVERIFY(!face.supportsCharacter(c));
        const QImage full = Drawn(QStringLiteral("Noto Sans CJK TC"), text);
        QVERIFY(full != Drawn(QStringLiteral("Noto Sans CJK JP"), text) ||
                full != Drawn(QStringLiteral("Noto Sans CJK SC"), text));  // the forms do differ
        QCOMPARE(Drawn(platform::InterfaceFamily(), text), full);
    }
};

QTEST_MAIN(FontsTest)
#include "FontsTest.moc"
