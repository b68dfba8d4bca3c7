#pragma once
// Shows EMF and WMF pictures, which Qt cannot read: the core reader turns the file
// into drawing commands and these are played here with QPainter.

#include <QImage>
#include <QString>
#include <atomic>

#include "core/capture/Metafile.h"

namespace pigmora {

// The picture drawn on white at its own size; a null image when *cancel is set
// (from another thread) before the last command is drawn.
QImage PaintMetafile(const metafile::Picture& picture, const std::atomic<bool>* cancel = nullptr);

// Why a metafile could not be read, in words for the user.
QString MetafileErrorText(metafile::Error error);

}  // namespace pigmora
