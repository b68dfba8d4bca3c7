/*
 * Finds the program's own path through /proc/self/exe and builds two candidate places for the
 * module. The first is beside the program; the second is reached from it through
 * PIGMORA_MODULE_FOLDER_FROM_PROGRAM. A missing candidate is skipped. One that exists but fails to
 * load, or lacks the entry symbol, stops the search with that reason. The first good entry runs as
 * main; every failure is printed to standard error and returns 1.
 */
#include "app/platform/ProgramModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace pigmora::platform {

int RunProgramModule(int argc, char* argv[])
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "pigmora: cannot find its own program file: %s\n", error.message().c_str());
        return 1;
    }
    const std::filesystem::path folder = program.parent_path();
    const std::filesystem::path places[] = {
        folder / PIGMORA_PROGRAM_MODULE,
        (folder / PIGMORA_MODULE_FOLDER_FROM_PROGRAM / PIGMORA_PROGRAM_MODULE).lexically_normal(),
    };
    std::string failure;
    for (const std::filesystem::path& place : places) {
        // An error while checking counts as the module being absent.
        if (!std::filesystem::exists(place, error))
            continue;
        // Symbols are bound as they are first called: most of the module's calls are
        // never made in one run.
        void* module = ::dlopen(place.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (module == nullptr) {
            // dlerror describes the dlopen failure just above.
            failure = ::dlerror();
            break;
        }
        using Entry = int (*)(int, char**);
        const auto entry = reinterpret_cast<Entry>(::dlsym(module, kProgramModuleEntry));
        if (entry == nullptr) {
            failure = place.string() + " has no " + kProgramModuleEntry;
            break;
        }
        // The entry's return value becomes the program's exit status; the module stays loaded
        // while it runs.
        return entry(argc, argv);
    }
    // failure is still empty only when neither place exists.
    if (failure.empty())
        failure = places[0].string() + " and " + places[1].string() + " are missing";
    std::fprintf(stderr, "pigmora: cannot load the program's windows and commands: %s\n", failure.c_str());
    return 1;
}

}  // namespace pigmora::platform
