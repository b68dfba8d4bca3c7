#pragma once
// The windows and every subcommand are built into a module that the program loads when
// it needs them, so a picture simulated in bands (app/cli/SimulateInBands.h), which
// needs no Qt, does not wait for Qt and the window libraries to load.
//
// The module lies beside the program (a build folder, a copied program folder) or,
// installed, in the program's own library folder; it is looked for by the program's
// real path, never by the environment or the working folder.

namespace pigmora::platform {

// The name of the module's entry: int (int argc, char* argv[]), the program's main.
inline constexpr char kProgramModuleEntry[] = "PigmoraMain";

// Loads the module and runs the program in it; its exit status. A module that cannot
// be loaded is told on standard error (exit status 1).
int RunProgramModule(int argc, char* argv[]);

}  // namespace pigmora::platform
