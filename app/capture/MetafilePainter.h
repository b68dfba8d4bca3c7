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

// What the user is told when a metafile shows without parts of it that exceed
// what can be drawn; empty when nothing was left out.
QString MetafileSkippedText(std::size_t skipped);

}  // namespace pigmora
