#pragma once
// Says that a settings or set file could not be written, once: a file that keeps
// failing (every edit of a set in a protected folder, the several writes of
// config.ini at exit) shows one message box, not one per write. A later successful
// write of the file arms the message again.

#include <QString>
#include <filesystem>
#include <string>

namespace pigmora {

class IniFile;

// Call after every write of the file: written says whether it worked, error what
// failed. The first failure shows "what", the file and the error in an error box.
void ReportWriteResult(const std::filesystem::path& file, bool written, const std::string& error,
                       const QString& what);

// Whether the file's last write failed and that was reported.
bool WriteFailureReported(const std::filesystem::path& file);

// Writes a settings file (config.ini) and reports a failure as above.
bool SaveSettingsFile(const IniFile& ini);

}  // namespace pigmora
