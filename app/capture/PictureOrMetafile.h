#pragma once
// Picture files for the image picker: the kinds offered in the open dialog, and
// reading one, EMF and WMF through the metafile reader and the rest through Qt.

#include <QImage>
#include <QString>
#include <atomic>

class QMimeData;

namespace pigmora {

// "圖檔 (...)" with the patterns of every kind that can be read here.
QString PictureOrMetafileFilter();
// Whether the file's extension is one of those kinds (letter case ignored).
bool IsPictureOrMetafileName(const QString& path);
// The one local file of a drop when it is named as one of those kinds; empty otherwise.
QString DroppedPictureFile(const QMimeData* mime);

// The picture, chosen by the file's extension as the picker always has; a null
// image and the reason in *error when it cannot be read. Safe to call off the
// interface thread; setting *cancel stops a metafile between records and commands
// (other pictures are read whole, and the result then dropped by the caller).
// *warning, when given, tells what of a metafile was left out as undrawable.
QImage ReadPictureOrMetafile(const QString& path, QString* error, const std::atomic<bool>* cancel = nullptr,
                             QString* warning = nullptr);

}  // namespace pigmora
