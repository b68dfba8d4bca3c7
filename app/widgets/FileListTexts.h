#pragma once
// The file dialogs' list in the interface's language. Qt's file list writes sizes,
// kinds and dates in the system locale, which on most machines (and under LANG=C)
// gives "12 bytes", "3.4 KiB", "PNG image", "Folder" and "16 Dec" in a Chinese
// dialog; this proxy rewrites those columns in the interface language and leaves
// the names to Qt.

#include <QDateTime>
#include <QIdentityProxyModel>

namespace pigmora {

// "512 位元組", "3.4 KB", "1.2 MB" ...
QString FileSizeText(qint64 bytes);
// "2026/12/16 14:03"
QString FileTimeText(const QDateTime& time);
// "資料夾", "PNG 檔案", "檔案"
QString FileKindText(bool folder, const QString& suffix);

class FileListTexts : public QIdentityProxyModel {
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The columns of Qt's file list; a row's path is the first column's FilePathRole.
    static constexpr int kSizeColumn = 1;
    static constexpr int kKindColumn = 2;
    static constexpr int kDateColumn = 3;

    QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace pigmora
