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
    // The caches a first run fills for good (fonts, the preview window, the settings folder) are
    // filled here, so that the leak check does not take them for the first input's leak.
    static const char warmUp[] = "\x03"
                                 "100"
                                 "1 P (X ^L A) &Zoom ^m ^s \xce\xbc 1-3,all";
    for (std::size_t size : {std::size_t(0), std::size_t(4), sizeof warmUp - 1})
        Target(reinterpret_cast<const std::uint8_t *>(warmUp), size);
    return 0;
}

// Fontconfig keeps what it learns of each new fallback font for good; a text with a character no
// font seen so far has would otherwise count as a leak of that input.
extern "C" const char *__lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size) {
    return Target(Data, Size);
}
