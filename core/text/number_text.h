#pragma once

#include <string>

namespace quillbarn {

// A double in the number text form the tools write: the shortest decimal digits that read back
// as the same double, written plainly for magnitudes from 1e-6 up to below 1e21 ("0.000001",
// "12345678901234567000") and in exponent form outside that span ("1e+21", "1.5e-7"). Negative
// zero is "0"; infinities are "Infinity" and "-Infinity", NaN is "NaN".
std::string numberText(double value);

}  // namespace quillbarn
