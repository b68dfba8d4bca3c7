/*
 * Holds the checks and shared steps of a picture conversion job. CheckPictureJob tests the source
 * and output with stat before any work, and StartPictureJob adds removing stale temporary files
 * from the output's folder. CommitPictureOutput ends a job by committing the writer unless a
 * cancel came first. PiecesInOrder writes the output in sequence through the same SafeFileWriter,
 * starting write-out after each megabyte.
 */
#include "app/tools/PictureJob.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/text/SafeFile.h"

namespace pigmora {

namespace {

// Detail for SourceNotAFile; regular files never get here.
std::string KindOfFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

}  // namespace

std::string FileSuffix(const std::string& path)
{
    // Only a dot after the last '/' counts: "a.b/c" gives "", "x.tar.gz" gives "gz", "name." gives
    // "".
    const std::size_t name = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (name != std::string::npos && dot < name))
        return {};
    return path.substr(dot + 1);
}

std::string OwnOutputFormat(const std::string& output)
{
    std::string suffix = FileSuffix(output);
    // Lowered so that "out.PNG" gives "png"; "out.jpg" gives "".
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return suffix == "bmp" || suffix == "png" ? suffix : std::string();
}

PictureJobResult CheckPictureJob(const std::string& source, const std::string& output,
                                 const std::string& format)
{
    // Checks run in order and return the first failure. An output that does not exist yet passes
    // the same-file test.
    struct stat sourceInfo {};
    if (::stat(source.c_str(), &sourceInfo) != 0)
        return {PictureJobStatus::MissingSource, source};
    if (!S_ISREG(sourceInfo.st_mode))
        return {PictureJobStatus::SourceNotAFile, KindOfFile(sourceInfo.st_mode)};
    if (format.empty())
        return {PictureJobStatus::UnknownFormat, FileSuffix(output)};
    struct stat outputInfo {};
    if (::stat(output.c_str(), &outputInfo) == 0 && outputInfo.st_dev == sourceInfo.st_dev &&
        outputInfo.st_ino == sourceInfo.st_ino)
        return {PictureJobStatus::SameFile, output};
    return {};
}

PictureJobResult StartPictureJob(const std::string& source, const std::string& output,
                                 const std::string& format)
{
    PictureJobResult check = CheckPictureJob(source, output, format);
    // Cleanup runs only for a job that may start; if the path cannot be made absolute, cleanup is
    // skipped but the job still starts.
    if (check.status == PictureJobStatus::Done) {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::absolute(output, error).parent_path();
        if (!error)
            RemoveStaleTemporaryFiles(folder);
    }
    return check;
}

bool Cancelled(const ConversionControl& control)
{
    // A null cancel flag means the job cannot be cancelled.
    return control.cancel != nullptr && control.cancel->load();
}

PictureJobResult TooLarge(std::int64_t width, std::int64_t height)
{
    return {PictureJobStatus::TooLarge, std::to_string(width) + " x " + std::to_string(height) + " pixels"};
}

PictureJobResult CommitPictureOutput(SafeFileWriter& writer, const ConversionControl& control)
{
    // The cancel is looked for after the BeforeRename hook, so a cancel raised inside the hook is
    // honoured; after the rename, no cancel is looked for.
    if (control.atCommit)
        control.atCommit(CommitPoint::BeforeRename);
    if (Cancelled(control))
        return {PictureJobStatus::Cancelled, {}};  // the writer drops its temporary file
    std::string error;
    if (!writer.Commit(&error))
        return {PictureJobStatus::CannotSave, error};
    if (control.atCommit)
        control.atCommit(CommitPoint::AfterRename);
    return {};
}

void PiecesInOrder::Put(std::string_view piece)
{
    // Each piece goes at the running offset. Once at least 1 << 20 bytes have gathered since the
    // last flush, that range is flushed: with 300,000-byte pieces, the fourth piece brings the
    // offset to 1,200,000, bytes 0 to 1,200,000 start flushing, and flushed becomes 1,200,000.
    writer.WriteAt(offset, piece);  // a failure is reported by the commit
    offset += piece.size();
    constexpr std::uint64_t kFlushStep = std::uint64_t{1} << 20;
    if (offset - flushed >= kFlushStep) {
        writer.StartFlushing(flushed, offset - flushed);
        flushed = offset;
    }
}

}  // namespace pigmora
