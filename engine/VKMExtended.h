#pragma once
// The program's real number type, shared by the engine and the format layer above it, so that a
// value typed into a field reaches the engine without a rounding step between them.
//
// Extended is the 80-bit x87 extended type (64-bit significand) with GCC and Clang on x86-64.

using Extended = long double;
