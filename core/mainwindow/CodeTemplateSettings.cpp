/*
 * Reads and writes the user's copy templates as numbered NameN/TextN pairs under a Count key. It
 * converts between the UTF-8 the templates use and the code page 950 bytes the ini file holds.
 */
#include "core/mainwindow/CodeTemplateSettings.h"

#include "core/text/Cp950.h"

namespace pigmora {

namespace {
// Key("Name", 3) gives "Name3"; numbering starts at 1.
std::string Key(const char* what, std::size_t number) { return what + std::to_string(number); }
}  // namespace

std::vector<CodeTemplate> ReadCodeTemplates(const IniFile& ini)
{
    std::vector<CodeTemplate> templates;
    const int count = ini.ReadInteger(kCodeTemplateSection, "Count", 0);
    // Count is followed only up to 1000 entries. Skipped entries are dropped, so the next write
    // numbers the rest without gaps.
    for (int i = 1; i <= count && i <= 1000; ++i) {
        const auto number = static_cast<std::size_t>(i);
        CodeTemplate entry{Cp950ToUtf8(ini.ReadString(kCodeTemplateSection, Key("Name", number), "")),
                           Cp950ToUtf8(ini.ReadString(kCodeTemplateSection, Key("Text", number), ""))};
        if (entry.text.empty() || TemplateProblem(entry.text))
            continue;
        if (entry.name.empty())
            entry.name = entry.text;
        templates.push_back(std::move(entry));
    }
    return templates;
}

bool WriteCodeTemplates(IniFile& ini, const std::vector<CodeTemplate>& templates)
{
    std::vector<std::pair<std::string, std::string>> encoded;
    for (const CodeTemplate& entry : templates) {
        const Cp950Encoding name = Utf8ToCp950(entry.name);
        const Cp950Encoding text = Utf8ToCp950(entry.text);
        // Every entry is encoded and checked before any key changes, so a false return leaves the
        // section as it was.
        if (!name.ok() || !text.ok())
            return false;
        if (name.bytes.find_first_of("\r\n") != std::string::npos || text.bytes.find_first_of("\r\n") != std::string::npos)
            return false;
        encoded.emplace_back(name.bytes, text.bytes);
    }
    // The keys up to the old count are deleted first, so an old Count of 5 and four new templates
    // leave no stale Name5.
    const int oldCount = ini.ReadInteger(kCodeTemplateSection, "Count", 0);
    for (int i = 1; i <= oldCount && i <= 1000; ++i) {
        ini.DeleteKey(kCodeTemplateSection, Key("Name", static_cast<std::size_t>(i)));
        ini.DeleteKey(kCodeTemplateSection, Key("Text", static_cast<std::size_t>(i)));
    }
    ini.WriteInteger(kCodeTemplateSection, "Count", static_cast<int>(encoded.size()));
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        ini.WriteString(kCodeTemplateSection, Key("Name", i + 1), encoded[i].first);
        ini.WriteString(kCodeTemplateSection, Key("Text", i + 1), encoded[i].second);
    }
    return true;
}

}  // namespace pigmora
