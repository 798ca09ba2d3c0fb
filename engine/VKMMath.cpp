#include "VKMMath.h"

#include <cmath>

Extended MaxFloat(Extended A, Extended B) {
    return B >= A ? B : A;
}

bool FloatIsZero(Extended X) {
    return std::fabs(X) < static_cast<Extended>(ZeroTolerance);
}

Extended IntegerPower(Extended Base, int Exponent) {
    // Work with the magnitude of the exponent in a wider type: -INT_MIN does not fit an int.
    long long e = Exponent;
    const bool reciprocal = e < 0;
    if (reciprocal)
        e = -e;
    Extended result = 1;
    Extended square = Base;
    while (e != 0) {
        if (e & 1)
            result = result * square;
        e >>= 1;
        // Square only while bits remain, so that a needless last square cannot overflow.
        if (e != 0)
            square = square * square;
        if (std::isinf(result) || std::isinf(square))
            throw EMathOverflow("Floating point overflow: a power is too large to calculate.");
    }
    if (reciprocal) {
        if (result == 0)
            throw EMathOverflow("Floating point overflow: a power is too large to calculate.");
        result = 1 / result;
    }
    return result;
}
