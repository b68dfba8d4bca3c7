#pragma once
// Reads one picture file on a thread of its own, so that the window stays
// responsive however long the file takes, and can be cancelled. Done is emitted
// on the thread that made the job, once, when the reading is over.

#include <QImage>
#include <QObject>
#include <QString>
#include <atomic>

class QThread;

namespace pigmora {

class PictureReadJob : public QObject {
    Q_OBJECT

public:
    PictureReadJob(QString path, QObject* parent = nullptr);
    // Cancels and waits for the thread: a metafile stops at its next record.
    ~PictureReadJob() override;

    void Start();
    void Cancel() { cancel_ = true; }
    bool Cancelled() const { return cancel_; }

signals:
    // picture is null and error says why when the file could not be read; after a
    // cancel, cancelled is true and the result should be dropped. warning, when
    // not empty, tells what of the picture was left out.
    void Done(const QImage& picture, const QString& error, bool cancelled, const QString& warning);

private:
    QString path_;
    std::atomic<bool> cancel_{false};
    QImage picture_;
    QString error_;
    QString warning_;
    QThread* thread_ = nullptr;
};

}  // namespace pigmora
