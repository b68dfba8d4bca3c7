#include <optional>

#include "app/cli/SimulateInBands.h"
#include "app/platform/ProgramModule.h"

int main(int argc, char* argv[])
{
    // A picture that goes in bands is converted before the window libraries load.
    if (const std::optional<int> status = pigmora::cli::SimulateInBands(argc, argv))
        return *status;
    return pigmora::platform::RunProgramModule(argc, argv);
}
