/*
 * Names the folder with a random_device number and creates it in the constructor, so each object
 * gets its own folder. The destructor walks every entry and adds owner read, write and execute, so
 * remove_all can also clear read-only subfolders. Both steps take an error_code, so teardown never
 * throws. Put and Get are static, so they work on paths both inside and outside the folder.
 */
#pragma once
// A fresh folder under the system temp folder, removed with everything in it
// (write-protected entries included) when the object goes.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/text/SafeFile.h"

namespace pigmora::testing_support {

class TempFolder {
public:
    // create_directory without an error_code throws on failure, so a test never runs without its
    // folder.
    TempFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("pigmora-test-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directory(path_);
    }
    ~TempFolder()
    {
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ec))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    static void Put(const std::filesystem::path& file, const std::string& bytes)
    {
        // The temporary stream is flushed and closed at the end of the statement, so a following
        // Get sees the bytes.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string Get(const std::filesystem::path& file)
    {
        std::string bytes;
        ReadFileBytes(file, bytes);
        return bytes;
    }

private:
    std::filesystem::path path_;
};

}  // namespace pigmora::testing_support
