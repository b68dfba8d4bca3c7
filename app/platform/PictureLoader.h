#pragma once
// Reading picture files for the windows: regular files only, damaged pictures and
// pictures beyond the memory the program allows refused with a reason in Chinese.

#include <QImage>
#include <QString>

namespace pigmora::platform {

// Qt refuses pictures above 128 MB of pixels by default, which an ordinary phone
// photo (8000 x 6000) exceeds. Raises the limit to a quarter of physical memory.
void RaisePictureAllocationLimit();

// The picture in the file, or false and why not: not found, not a file, damaged
// or cut short, an unknown format, or too large for the allocation limit.
bool LoadPictureFile(const QString& path, QImage& picture, QString& reason);

}  // namespace pigmora::platform
