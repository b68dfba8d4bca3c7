// The screen picker on a desktop whose screen cannot be read directly (Wayland): the
// picture comes from the desktop portal's Screenshot interface on the session bus.
// The test runs its own session bus (dbus-daemon) and a stand-in portal on it that
// speaks the portal's interface: Screenshot returns a request object, whose Response
// signal carries the picture's uri.
#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include "app/capture/ScreenPicker.h"
#include "app/platform/ScreenCapture.h"
#include "app/widgets/AppMessageBox.h"
#include "app/widgets/ColorPanel.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"

using namespace pigmora;
using pigmora::testing::MainWindowFixture;
using pigmora::testing::ScriptedMessageBoxes;

namespace {

// The desktop the portal's picture shows: 400 x 300 logical pixels, 800 x 600 device pixels.
const QRect kDesktop(0, 0, 400, 300);

QRgb PortalPixel(int x, int y)
{
    return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8));
}

// org.freedesktop.portal.Screenshot as xdg-desktop-portal offers it.
class StandInPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    StandInPortal(QDBusConnection bus, QString pictureUri) : bus_(std::move(bus)), pictureUri_(std::move(pictureUri))
    {
    }

    QList<uint> responses;         // answers still to give; success when none is left
    QList<bool> interactiveAsked;  // the "interactive" option of each request

public slots:
    QDBusObjectPath Screenshot(const QString& parentWindow, const QVariantMap& options, const QDBusMessage& call)
    {
        Q_UNUSED(parentWindow);
        interactiveAsked.append(options.value(QStringLiteral("interactive")).toBool());
        QString sender = call.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        const uint response = responses.isEmpty() ? 0 : responses.takeFirst();
        // The answer comes after the request object's path has gone back, as from the
        // real portal once the desktop has taken the picture.
        QTimer::singleShot(10, this, [this, path, response] {
            QDBusMessage signal =
                QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            QVariantMap results;
            if (response == 0)
                results.insert(QStringLiteral("uri"), pictureUri_);
            signal << response << results;
            bus_.send(signal);
        });
        return QDBusObjectPath(path);
    }

private:
    QDBusConnection bus_;
    QString pictureUri_;
};

// A stand-in portal on its own connection to the bus, offered under the portal's
// name while it lives (or only made, when `offered` is false).
class PortalOnBus {
public:
    PortalOnBus(const QString& address, const QString& pictureUri, QList<uint> responses, bool offered = true)
        : bus_(QDBusConnection::connectToBus(address, QStringLiteral("portal"))), portal(bus_, pictureUri)
    {
        portal.responses = std::move(responses);
        if (offered) {
            offered_ = bus_.registerObject(kObjectPath, &portal, QDBusConnection::ExportAllSlots) &&
                       bus_.registerService(kService);
        }
    }
    ~PortalOnBus()
    {
        bus_.unregisterService(kService);
        bus_.unregisterObject(kObjectPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    }
    bool Offered() const { return offered_; }

private:
    inline static const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
    inline static const QString kObjectPath = QStringLiteral("/org/freedesktop/portal/desktop");
    QDBusConnection bus_;
    bool offered_ = false;

public:
    StandInPortal portal;
};

}  // namespace

class ScreenshotPortalTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        bus_.setProgram(QStringLiteral("dbus-daemon"));
        bus_.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        bus_.start();
        QVERIFY2(bus_.waitForStarted(5000), "dbus-daemon did not start");
        QString address;
        for (int tries = 0; tries < 50 && !address.contains(QLatin1Char('\n')); ++tries) {
            bus_.waitForReadyRead(100);
            address += QString::fromLocal8Bit(bus_.readAllStandardOutput());
        }
        address = address.trimmed();
        QVERIFY2(!address.isEmpty(), "dbus-daemon gave no address");
        // Before anything asks for the session bus, so the program's code finds this one.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toLocal8Bit());
        address_ = address;
        QVERIFY(QDBusConnection::sessionBus().isConnected());

        QImage picture(800, 600, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, PortalPixel(x, y));
        picturePath_ = files_.filePath(QStringLiteral("Screenshot.png"));
        QVERIFY(picture.save(picturePath_));

        // The direct read gives nothing, as on Wayland.
        platform::SetScreenCaptureHandler([] { return platform::ScreenPicture{QImage(), kDesktop}; });
    }

    void cleanupTestCase()
    {
        platform::SetScreenCaptureHandler({});
        bus_.terminate();
        if (!bus_.waitForFinished(3000))
            bus_.kill();
    }

    void pickTakesThePortalsPixel_data()
    {
        QTest::addColumn<QList<uint>>("responses");
        QTest::addColumn<QList<bool>>("interactive");
        QTest::newRow("answers at once") << QList<uint>{} << QList<bool>{false};
        QTest::newRow("asks the user after refusing the quiet request") << QList<uint>{2} << QList<bool>{false, true};
    }
    void pickTakesThePortalsPixel()
    {
        QFETCH(QList<uint>, responses);
        QFETCH(QList<bool>, interactive);
        PortalOnBus stand(address_, QUrl::fromLocalFile(picturePath_).toString(), responses);
        QVERIFY(stand.Offered());

        MainWindowFixture f;
        f.Find<QAction>("N49")->trigger();  // single point
        QTRY_VERIFY_WITH_TIMEOUT(Form2->isVisible(), 5000);
        QCOMPARE(stand.portal.interactiveAsked, interactive);
        QCOMPARE(Form2->size(), kDesktop.size());

        // Logical (100, 50) is device pixel (200, 100) of the portal's picture.
        QWidget* picture = Form2->findChild<QWidget*>(QStringLiteral("Image1"));
        QMouseEvent move(QEvent::MouseMove, QPointF(100, 50), picture->mapToGlobal(QPointF(100, 50)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &move);
        const QRgb pixel = PortalPixel(200, 100);
        const ColorInt color = MakeColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
        QCOMPARE(Form2->findChild<ColorPanel*>(QStringLiteral("Panel2"))->Color(), color);
        QCOMPARE(Form2->findChild<QLabel*>(QStringLiteral("LabelXY"))->text(), QStringLiteral("X : 200 , Y : 100"));
        QTest::mouseClick(picture, Qt::LeftButton, {}, {100, 50});
        QCOMPARE(f.Window().MainColor.GetColor(), color);
        QVERIFY(!Form2->isVisible());
        QVERIFY(f.Window().isVisible());
    }

    void withoutAPictureThePickerSaysSoAndGoesBack_data()
    {
        QTest::addColumn<bool>("portalPresent");
        QTest::addColumn<QList<uint>>("responses");
        QTest::newRow("no portal on the bus") << false << QList<uint>{};
        QTest::newRow("the user cancels") << true << QList<uint>{1};
        QTest::newRow("refused both ways") << true << QList<uint>{2, 2};
    }
    void withoutAPictureThePickerSaysSoAndGoesBack()
    {
        QFETCH(bool, portalPresent);
        QFETCH(QList<uint>, responses);
        PortalOnBus stand(address_, QUrl::fromLocalFile(picturePath_).toString(), responses, portalPresent);
        QCOMPARE(stand.Offered(), portalPresent);

        MainWindowFixture f;
        f.Window().MainColor.SetColor(12345);
        ScriptedMessageBoxes boxes;
        f.Find<QAction>("N49")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.Shown().size(), 1, 5000);
        QCOMPARE(boxes.Shown()[0].flags, unsigned(MB_OK | MB_ICONERROR));
        QVERIFY(boxes.Shown()[0].text.contains(QStringLiteral("無法螢幕取色")));
        QVERIFY(!Form2->isVisible());
        QVERIFY(f.Window().isVisible());
        QCOMPARE(f.Window().MainColor.GetColor(), 12345);
    }

private:
    QProcess bus_;
    QString address_;
    QTemporaryDir files_;
    QString picturePath_;
};

QTEST_MAIN(ScreenshotPortalTest)
#include "ScreenshotPortalTest.moc"
