// One fuzz target under libFuzzer (clang), chosen when the program is built
// (ZEVIRA_FUZZ_TARGET, a name of FuzzTargets()).

#include "FuzzTargets.h"

#include <cstring>

namespace {

TFuzzTarget Target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    PrepareFuzzing(*argc, *argv);
    for (const TNamedFuzzTarget &target : FuzzTargets())
        if (std::strcmp(target.name, ZEVIRA_FUZZ_TARGET) == 0)
            Target = target.run;
    FUZZ_CHECK(Target != nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size) {
    return Target(Data, Size);
}
