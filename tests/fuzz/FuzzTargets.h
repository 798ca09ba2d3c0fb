#pragma once
// The parsers of outside text, each as a fuzz target: a function that takes any bytes, feeds them
// to the parser the way the program would, and checks what the parser promises. A crash, a
// sanitizer report or a broken promise (FUZZ_CHECK, which aborts with the failed condition) is a
// finding. The same targets run in two harnesses: fuzz_replay (any compiler, under CTest: the
// committed corpus, then a short seeded random run) and one libFuzzer program per target (clang,
// for long runs).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "broken promise: %s (%s:%d)\n", #condition, __FILE__, __LINE__);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

using TFuzzTarget = int (*)(const std::uint8_t *Data, std::size_t Size);

struct TNamedFuzzTarget {
    const char *name; // also the target's folder under tests/fuzz/corpus
    TFuzzTarget run;
};

// The conversion routines: every reader on the text in one of several locales, every writer on
// numbers made of the bytes.
int FuzzConvert(const std::uint8_t *Data, std::size_t Size);
// The report setup's page selection text.
int FuzzPages(const std::uint8_t *Data, std::size_t Size);
// The settings file as the program reads it at start: the stored preferences and their colours.
int FuzzSettings(const std::uint8_t *Data, std::size_t Size);
// The caret and ampersand markup of captions, parsed, laid out and drawn in relief.
int FuzzCaption(const std::uint8_t *Data, std::size_t Size);
// The preview window's zoom and page fields, typed and left.
int FuzzPreviewFields(const std::uint8_t *Data, std::size_t Size);
// The expression reader behind every number field and the command line.
int FuzzExpression(const std::uint8_t *Data, std::size_t Size);
// The history file as the program reads it at start (FuzzHistory.cpp).
int FuzzHistory(const std::uint8_t *Data, std::size_t Size);

const std::vector<TNamedFuzzTarget> &FuzzTargets();

// What the targets need before the first input: an application object on the offscreen platform
// and settings in a folder of their own, never the user's. Call once, with the program's
// arguments.
void PrepareFuzzing(int &argc, char **argv);
