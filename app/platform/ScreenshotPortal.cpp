/*
 * Asks the desktop portal's Screenshot method over the session bus and waits for the Response
 * signal of the request object that the call creates. PortalRequest first asks without
 * interaction, under a timeout. A refusal other than a user's cancel is retried once
 * interactively. Whatever happens, Finish runs the callback once, and only while the context
 * object still exists, then schedules the request's own deletion. RequestPortalScreenshot creates
 * a request and starts it non-interactively.
 */
#include "app/platform/ScreenshotPortal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

namespace pigmora::platform {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
// Response codes of org.freedesktop.portal.Request.
constexpr uint kSuccess = 0;
// A user's cancel is never retried; it ends the request with a null picture.
constexpr uint kCancelledByUser = 1;
// A non-interactive request the portal neither answers nor refuses counts as no portal.
constexpr int kNonInteractiveTimeoutMs = 15000;

// One Screenshot call and its Request object's Response signal; deletes itself
// once it has finished.
class PortalRequest : public QObject {
    Q_OBJECT

public:
    PortalRequest(QObject* context, std::function<void(QImage)> finished)
        : context_(context), finished_(std::move(finished)), bus_(QDBusConnection::sessionBus())
    {
        timeout_.setSingleShot(true);
        // Only the non-interactive attempt starts this timer; when it fires, the picture is null.
        connect(&timeout_, &QTimer::timeout, this, [this] { Finish({}); });
    }

    void Start(bool interactive)
    {
        interactive_ = interactive;
        if (!bus_.isConnected()) {
            // Later, as from a real portal, so the caller sees one way of answering.
            QTimer::singleShot(0, this, [this] { Finish({}); });
            return;
        }
        // A random token keeps two requests from this connection from sharing one request path.
        const QString token = QStringLiteral("pigmora%1").arg(QRandomGenerator::global()->generate());
        // The portal names the request object after the caller and the token; listen
        // there before asking, so a quick answer is not missed.
        QString sender = bus_.baseService().mid(1);
        // A unique bus name such as ":1.42" becomes "1_42" in the request path.
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        Listen(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));

        QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kScreenshotInterface,
                                                           QStringLiteral("Screenshot"));
        // The first argument is the parent window identifier, left empty.
        call << QString() << QVariantMap{{QStringLiteral("handle_token"), token},
                                         {QStringLiteral("interactive"), interactive}};
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* answered) {
            answered->deleteLater();
            // A failed call ends the request. If the reply names a different path, listening moves
            // there so the Response is not lost.
            const QDBusPendingReply<QDBusObjectPath> reply = *answered;
            if (reply.isError()) {
                Finish({});
                return;
            }
            // Older portals choose the request object themselves.
            if (reply.value().path() != requestPath_)
                Listen(reply.value().path());
        });
        // An interactive attempt waits for the user with no time limit.
        if (!interactive)
            timeout_.start(kNonInteractiveTimeoutMs);
    }

private slots:
    void Response(uint response, const QVariantMap& results)
    {
        Forget();
        if (response == kSuccess) {
            const QUrl uri(results.value(QStringLiteral("uri")).toString());
            // Only a local file URI is loaded; any other URI gives a null image.
            Finish(uri.isLocalFile() ? QImage(uri.toLocalFile()) : QImage());
        } else if (!interactive_ && response != kCancelledByUser) {
            // For example, a portal that refuses non-interactive requests answers with another
            // code and gets a second, interactive call. The timer is stopped so it cannot end that
            // retry.
            timeout_.stop();
            Start(true);
        } else {
            Finish({});
        }
    }

private:
    void Listen(const QString& path)
    {
        // Drops the previous subscription first, so at most one path is listened to at a time.
        Forget();
        requestPath_ = path;
        bus_.connect(kPortalService, requestPath_, kRequestInterface, QStringLiteral("Response"), this,
                     SLOT(Response(uint, QVariantMap)));
    }

    void Forget()
    {
        if (requestPath_.isEmpty())
            return;
        bus_.disconnect(kPortalService, requestPath_, kRequestInterface, QStringLiteral("Response"), this,
                        SLOT(Response(uint, QVariantMap)));
        requestPath_.clear();
    }

    void Finish(QImage image)
    {
        // Guards against a second finish, such as the timeout firing and a Response arriving in
        // the same pass.
        if (done_)
            return;
        done_ = true;
        Forget();
        timeout_.stop();
        // The QPointer becomes null once the context is destroyed; the callback is then skipped,
        // but the request still deletes itself.
        if (context_)
            finished_(std::move(image));
        // deleteLater rather than delete, because Finish is called from this object's own slots
        // and lambdas.
        deleteLater();
    }

    QPointer<QObject> context_;
    std::function<void(QImage)> finished_;
    QDBusConnection bus_;
    QString requestPath_;
    QTimer timeout_;
    bool interactive_ = false;
    bool done_ = false;
};

}  // namespace

void RequestPortalScreenshot(QObject* context, std::function<void(QImage)> finished)
{
    // The request has no parent and owns itself; it ends through the deleteLater in Finish.
    auto* request = new PortalRequest(context, std::move(finished));
    request->Start(false);
}

}  // namespace pigmora::platform

#include "ScreenshotPortal.moc"
