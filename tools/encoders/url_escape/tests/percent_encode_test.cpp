// The wide percent-encoder against the portable one, and both against plain byte-by-byte
// escaping, on inputs that reach every byte value, every place in a vector block and the end of
// the input at every place of a block.

#include "tools/encoders/url_escape/percent_encode.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/quoted.h"
#include "tools/encoders/tests/escaping_references.h"

namespace quillbarn {
namespace {

using Encoder = char* (*)(const unsigned char*, const unsigned char*, char*);

// Three output bytes per input byte is the worst case, with every byte escaped. The slack takes
// the fixed-size stores that run past the end of the output, and the resize to the returned end
// cuts them off again.
std::string encodeWith(Encoder encode, std::string_view input) {
  std::string out(3 * input.size() + kPercentEncodeSlack, '\0');
  const auto* p = reinterpret_cast<const unsigned char*>(input.data());
  out.resize(static_cast<std::size_t>(encode(p, p + input.size(), out.data()) - out.data()));
  return out;
}

// Encoding has no failing input and treats each byte by itself, so the families may hold bytes
// that are not UTF-8.
class PercentEncoders : public testing::TestWithParam<InputFamily> {};

TEST_P(PercentEncoders, AgreeWithPlainEscaping) {
  for (const std::string& input : GetParam().inputs()) {
    const std::string expected = plainUrlEscape(input);
    ASSERT_EQ(encodeWith(percentEncodePortable, input), expected) << quoted(input);
#if QUILLBARN_HAVE_AVX512_PATH
    // The wide encoder needs the processor's support; elsewhere only the portable one is compared.
    if (cpuHasAvx512()) {
      ASSERT_EQ(encodeWith(percentEncodeAvx512, input), expected) << quoted(input);
    }
#endif
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PercentEncoders,
    testing::Values(InputFamily{"each byte alone, and all in a row",
                                [] {
                                  std::vector<std::string> inputs{everyByte() + everyByte()};
                                  // A single byte leaves 63 lanes of the wide encoder's block
                                  // empty; they read as zero and must not come out as "%00". The
                                  // zero byte itself must.
                                  for (int c = 0; c < 256; ++c)
                                    inputs.emplace_back(1, static_cast<char>(c));
                                  return inputs;
                                }},
                    InputFamily{"random bytes", [] { return randomTexts(everyByte(), 400, 300); }},
                    InputFamily{"mostly letters",
                                [] { return randomTexts("abcdefghijXYZ019-~ /%\xE4", 400, 300); }},
                    InputFamily{"every length to three blocks", [] {
                                  std::vector<std::string> inputs;
                                  // Lengths 64, 128 and 192 end on a full block, while 65 leaves
                                  // one byte for a masked load.
                                  for (std::size_t n = 0; n <= 200; ++n) {
                                    std::string text;
                                    // The five bytes repeat, so the input ends in turn on a kept
                                    // byte and on an escaped one; four bytes give "a%20b%C3".
                                    for (std::size_t i = 0; i < n; ++i)
                                      text += "a b\xC3\xA9"[i % 5];
                                    inputs.push_back(text);
                                  }
                                  return inputs;
                                }}));

}  // namespace
}  // namespace quillbarn
