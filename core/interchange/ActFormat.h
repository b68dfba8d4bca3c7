#pragma once
// ACT: a colour table of red, green, blue bytes. Up to 256 colours it is the
// 772-byte table other programs expect: 256 entries (unused ones black), then the
// number of colours and FF FF for "no transparent colour", both big-endian words.

#include <string>
#include <string_view>

#include "core/interchange/PaletteData.h"

namespace pigmora {

constexpr std::size_t kActTableColors = 256;
constexpr std::size_t kActFileSize = kActTableColors * 3 + 4;

// No colours: an empty file. More than 256: the plain 3 x N table, noted.
std::string WriteActPalette(const ExportSource& source, ExchangeNotes& notes);
// A 772-byte file takes its count (1..256, otherwise all 256) from the trailer and
// never reads the trailer as colours; any other length is a plain table, refused
// when it ends inside a colour.
bool ReadActPalette(std::string_view bytes, ImportedItems& out);

}  // namespace pigmora
