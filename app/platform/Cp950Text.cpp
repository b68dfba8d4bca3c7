/*
 * Converts between Qt strings and code page 950 bytes by way of UTF-8.
 */
#include "app/platform/Cp950Text.h"

#include <QCoreApplication>

#include "app/widgets/AppMessageBox.h"

namespace pigmora {

QString FromCp950(const std::string& bytes)
{
    return QString::fromStdString(Cp950ToUtf8(bytes));
}

QString UnmappableMessage(const Cp950Encoding& encoding)
{
    QString characters;
    // Each character that cannot be written is followed by a space, and trimmed removes the last
    // one.
    for (const char32_t c : encoding.unmappable)
        characters += QString::fromUcs4(&c, 1) + QLatin1Char(' ');
    return QCoreApplication::translate("Cp950Text", "文字中含有無法以 Big5 (950) 儲存的字元：\n") + characters.trimmed();
}

std::optional<std::string> ToCp950OrComplain(const QString& text)
{
    Cp950Encoding encoded = Utf8ToCp950(text.toStdString());
    // On failure the characters are reported in an error box and nothing is returned; on success
    // the bytes are moved out.
    if (!encoded.ok()) {
        AppMessageBox(UnmappableMessage(encoded), QString(), MB_OK | MB_ICONERROR);
        return std::nullopt;
    }
    return std::move(encoded.bytes);
}

}  // namespace pigmora
