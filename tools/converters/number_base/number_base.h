#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/rows.h"

namespace quillbarn {

// Most digits (leading zeros aside) a number may have: conversion time grows faster than the
// length, and a limit keeps the answer within a second or so.
inline constexpr std::size_t kMaxBaseDigits = 4000000;

// Reads the integer at the start of `text` in `base` (2, 8, 10 or 16) and shows it exactly in
// bases 2, 8, 10 and 16. The reading: an optional sign, for base 16 an optional 0x, then the
// longest run of the base's digits; the rest of the text is ignored. Messages: "请输入数字",
// "无效的数字格式", and one naming kMaxBaseDigits for a longer number.
Expected<std::vector<Row>> convertNumberBase(std::string_view text, int base);

}  // namespace quillbarn
