#include "app/capture/PictureReadJob.h"

#include <QThread>
#include <utility>

#include "app/capture/PictureOrMetafile.h"

namespace pigmora {

PictureReadJob::PictureReadJob(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {}

PictureReadJob::~PictureReadJob()
{
    if (thread_) {
        Cancel();
        thread_->wait();
    }
}

void PictureReadJob::Start()
{
    // The thread writes picture_, error_ and warning_ only; they are read after it finished.
    thread_ = QThread::create([this] { picture_ = ReadPictureOrMetafile(path_, &error_, &cancel_, &warning_); });
    thread_->setParent(this);
    connect(thread_, &QThread::finished, this, [this] { emit Done(picture_, error_, cancel_, warning_); });
    thread_->start();
}

}  // namespace pigmora
