// The layout digest both programs compute and the simulator compares, so it must match byte for byte.
#pragma once

#include <string>
#include <string_view>

// SHA-256 of the bytes of `tekst` as 64 lower-case hexadecimal digits, two per byte in digest order.
// An empty text gives an empty result (no digest is computed).
std::string LiczSHA256(std::string_view tekst);
