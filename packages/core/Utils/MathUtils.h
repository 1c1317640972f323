#pragma once
#include "packages/core/Utils/BigInteger.h"

namespace Ostrel::Core {

class MathUtils {
public:
    // f multiplied into 1, p times; p <= 0 gives 1.
    static BigInteger PowBigInt(const BigInteger& f, int p) { return BigInteger::Pow(f, p); }
};

}  // namespace Ostrel::Core
