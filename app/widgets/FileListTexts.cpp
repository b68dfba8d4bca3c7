/*
 * Formats file sizes, times and kinds in the interface language. A proxy over Qt's file list uses
 * these texts for the display of the size, kind and date columns. The locale is US English for an
 * English interface and Taiwan Traditional Chinese otherwise. Other roles and columns, and rows
 * whose path is empty or no longer exists, keep the source model's text.
 */
#include "app/widgets/FileListTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>

#include "app/platform/Language.h"

namespace pigmora {

namespace {

QLocale InterfaceLocale()
{
    if (platform::ActiveInterfaceLanguage() == InterfaceLanguage::English)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
}

}  // namespace

QString FileSizeText(qint64 bytes)
{
    // Below 1024 the exact count is shown, so 512 gives "512 位元組".
    if (bytes < 1024) return QCoreApplication::translate("FileListTexts", "%1 位元組").arg(bytes);
    // The units of 1024 as Chinese (and Windows) file managers write them: KB, MB, GB, TB.
    static const char* const kUnits[] = {"KB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes) / 1024;
    int unit = 0;
    // The value is divided until it is under 1024 or the unit is TB. For example, 1,572,864 bytes
    // gives 1536 KB and then "1.5 MB"; sizes past 1024 TB stay in TB.
    for (; value >= 1024 && unit < 3; ++unit) value /= 1024;
    return InterfaceLocale().toString(value, 'f', 1) + QLatin1Char(' ') + QLatin1String(kUnits[unit]);
}

QString FileTimeText(const QDateTime& time)
{
    return InterfaceLocale().toString(time, QStringLiteral("yyyy/MM/dd HH:mm"));
}

QString FileKindText(bool folder, const QString& suffix)
{
    if (folder) return QCoreApplication::translate("FileListTexts", "資料夾");
    if (suffix.isEmpty()) return QCoreApplication::translate("FileListTexts", "檔案");
    //: The kind of a file by its extension: "PNG 檔案"
    return QCoreApplication::translate("FileListTexts", "%1 檔案").arg(suffix.toUpper());
}

QVariant FileListTexts::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || index.column() < kSizeColumn || index.column() > kDateColumn)
        return QIdentityProxyModel::data(index, role);
    const QString path = index.siblingAtColumn(0).data(QFileSystemModel::FilePathRole).toString();
    const QFileInfo info(path);
    // The exists check covers rows whose file is gone while the list still shows them.
    if (path.isEmpty() || !info.exists()) return QIdentityProxyModel::data(index, role);
    if (index.column() == kDateColumn) return FileTimeText(info.lastModified());
    if (index.column() == kKindColumn) return FileKindText(info.isDir(), info.suffix());
    return info.isDir() ? QString() : FileSizeText(info.size());  // folders show no size
}

}  // namespace pigmora
