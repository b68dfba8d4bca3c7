#pragma once
// The window side of code page 950: item texts and names are bytes in core; the
// interface shows them as Unicode and converts what the user types back.

#include <QString>
#include <optional>
#include <string>

#include "core/text/Cp950.h"

namespace pigmora {

QString FromCp950(const std::string& bytes);

// The message for text that code page 950 cannot hold, naming the characters.
QString UnmappableMessage(const Cp950Encoding& encoding);

// The typed text as code page 950 bytes; when it holds characters code page 950
// cannot write, says so in an error box and gives nothing.
std::optional<std::string> ToCp950OrComplain(const QString& text);

}  // namespace pigmora
