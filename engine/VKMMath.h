#pragma once
// The engine's number type and its small shared helpers.
//
// Everything in the engine computes in Extended, the 80-bit x87 extended type (64-bit
// significand). An overflow of the extended range is reported as EMathOverflow, so that a command
// can abandon its calculation and show the text to the user.

#include "VKMExtended.h"

#include <stdexcept>
#include <string>

// The tolerance below which a value counts as practically zero. It is the double nearest to 1E-5,
// which lies slightly above 1E-5 (so an Extended 0.00001 counts as zero).
constexpr double ZeroTolerance = 0.00001;

// Thrown where a calculation leaves the extended range.
class EMathOverflow : public std::overflow_error {
public:
    explicit EMathOverflow(const std::string &what) : std::overflow_error(what) {}
};

// B when B >= A, otherwise A.
Extended MaxFloat(Extended A, Extended B);

// True when |X| < ZeroTolerance (strictly).
bool FloatIsZero(Extended X);

// Base raised to a whole exponent by repeated squaring; 1 for Exponent 0 whatever the base, the
// reciprocal of the positive power for a negative Exponent. Throws EMathOverflow when the power
// leaves the extended range.
Extended IntegerPower(Extended Base, int Exponent);
