#pragma once
// The user's copy templates in config.ini, in a section of their own:
//   [CodeTemplates]
//   Count=2
//   Name1=...   Text1=...   (code page 950, like every value of the file)

#include <string>
#include <vector>

#include "core/color/CodeTemplates.h"
#include "core/text/IniFile.h"

namespace pigmora {

inline constexpr char kCodeTemplateSection[] = "CodeTemplates";

// The templates in order; entries without a text, or with a problem (a hand-edited
// file), are left out.
std::vector<CodeTemplate> ReadCodeTemplates(const IniFile& ini);

// Replaces the section's keys with the list. False, with the file untouched, when a
// name or text holds characters code page 950 cannot write or a line end.
bool WriteCodeTemplates(IniFile& ini, const std::vector<CodeTemplate>& templates);

}  // namespace pigmora
