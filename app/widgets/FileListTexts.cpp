#include "app/widgets/FileListTexts.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>

namespace pigmora {

namespace {

QLocale InterfaceLocale() { return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan); }

}  // namespace

QString FileSizeText(qint64 bytes)
{
    if (bytes < 1024) return QStringLiteral("%1 位元組").arg(bytes);
    // The units of 1024 as Chinese file managers write them: KB, MB, GB, TB.
    static const char* const kUnits[] = {"KB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes) / 1024;
    int unit = 0;
    for (; value >= 1024 && unit < 3; ++unit) value /= 1024;
    return InterfaceLocale().toString(value, 'f', 1) + QLatin1Char(' ') + QLatin1String(kUnits[unit]);
}

QString FileTimeText(const QDateTime& time)
{
    return InterfaceLocale().toString(time, QStringLiteral("yyyy/MM/dd HH:mm"));
}

QString FileKindText(bool folder, const QString& suffix)
{
    if (folder) return QStringLiteral("資料夾");
    if (suffix.isEmpty()) return QStringLiteral("檔案");
    return suffix.toUpper() + QStringLiteral(" 檔案");
}

QVariant FileListTexts::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || index.column() < kSizeColumn || index.column() > kDateColumn)
        return QIdentityProxyModel::data(index, role);
    const QString path = index.siblingAtColumn(0).data(QFileSystemModel::FilePathRole).toString();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return QIdentityProxyModel::data(index, role);
    if (index.column() == kDateColumn) return FileTimeText(info.lastModified());
    if (index.column() == kKindColumn) return FileKindText(info.isDir(), info.suffix());
    return info.isDir() ? QString() : FileSizeText(info.size());  // folders show no size
}

}  // namespace pigmora
