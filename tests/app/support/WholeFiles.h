#pragma once
// Whole files as bytes: the fixtures a test writes and what a job left behind.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>
#include <filesystem>

namespace pigmora::testing {

// The file's bytes, or none when it cannot be read.
inline QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray ReadWholeFile(const std::filesystem::path& path)
{
    return ReadWholeFile(QString::fromStdString(path.string()));
}

inline void WriteWholeFile(const std::filesystem::path& path, const QByteArray& bytes)
{
    WriteWholeFile(QString::fromStdString(path.string()), bytes);
}

// An empty file, with the folders leading to it.
inline void TouchFile(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    WriteWholeFile(file, QByteArray());
}

}  // namespace pigmora::testing
