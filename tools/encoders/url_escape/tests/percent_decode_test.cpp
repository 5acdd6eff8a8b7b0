// The wide percent-decoder against the portable one, and both against a plain reading of the
// rule: an escape is "%" and two hex digits, and escaped bytes from 0x80 up must form whole
// UTF-8 sequences of escapes that follow one another directly.

#include "tools/encoders/url_escape/percent_decode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/quoted.h"
#include "tools/encoders/common/hex_digit.h"
#include "tools/encoders/tests/escaping_references.h"

namespace quillbarn {
namespace {

using Decoder = char* (*)(const char*, const char*, char*, EscapedBytesCheck&);

// Runs one decoder the way its contract asks: the output gets exactly as many bytes as the input,
// the most that decoding can need. A nullptr from the decoder and a failed check both become
// nullopt, so the tests compare whether an input is accepted and what it gives, not which rule
// refused it.
std::optional<std::string> decodeWith(Decoder decode, std::string_view input) {
  std::string out(input.size(), '\0');
  EscapedBytesCheck check;
  const char* const end = decode(input.data(), input.data() + input.size(), out.data(), check);
  // valid() has to come after decoding, because it checks the bytes still waiting in the buffer
  // and a sequence cut at their end.
  if (end == nullptr || !check.valid()) return std::nullopt;
  out.resize(static_cast<std::size_t>(end - out.data()));
  return out;
}

// Escape by escape: a lead byte from 0x80 up takes as many escaped continuation bytes as its
// sequence needs, the second one in the range that rules out overlong forms, surrogates and
// values past U+10FFFF.
std::optional<std::string> plainPercentDecode(std::string_view input) {
  // The value of the escape at a position, or -1 when it is cut by the end, lacks its "%" or has a
  // bad digit. As -1 lies below every lower bound used further on, the range test for continuation
  // bytes refuses it too.
  const auto escaped = [&input](std::size_t at) {
    if (at + 3 > input.size() || input[at] != '%') return -1;
    const int high = hexDigitValue(input[at + 1]);
    const int low = hexDigitValue(input[at + 2]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
  };
  std::string out;
  for (std::size_t at = 0; at < input.size();) {
    // Unescaped bytes are copied unchecked, even from 0x80 up: the UTF-8 rule covers escaped bytes
    // only.
    if (input[at] != '%') {
      out += input[at++];
      continue;
    }
    const int lead = escaped(at);
    if (lead < 0) return std::nullopt;
    // The bounds are for the second byte and are narrowed for four leads. After 0xED it may reach
    // only 0x9F, so "%ED%A0%80", the surrogate U+D800, is refused.
    int length = 1, low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    // Leads 0x80 to 0xC1 and 0xF5 to 0xFF match none of the lengths above and start no sequence,
    // so "%C0%AF" fails at its first escape.
    if (lead >= 0x80 && length == 1) return std::nullopt;
    out += static_cast<char>(lead);
    for (int i = 1; i < length; ++i) {
      // Each continuation must start exactly three characters after the escape before it; a plain
      // character in between makes this -1.
      const int byte = escaped(at + 3 * i);
      if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) return std::nullopt;
      out += static_cast<char>(byte);
    }
    at += 3 * length;
  }
  return out;
}

class PercentDecoders : public testing::TestWithParam<InputFamily> {};

TEST_P(PercentDecoders, AgreeWithThePlainReading) {
  for (const std::string& input : GetParam().inputs()) {
    const std::optional<std::string> expected = plainPercentDecode(input);
    ASSERT_EQ(decodeWith(percentDecodePortable, input), expected) << quoted(input);
#if QUILLBARN_HAVE_AVX512_PATH
    // Without the instructions the wide decoder cannot run, so such a machine tests the portable
    // one alone.
    if (cpuHasAvx512()) {
      ASSERT_EQ(decodeWith(percentDecodeAvx512, input), expected) << quoted(input);
    }
#endif
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PercentDecoders,
    testing::Values(InputFamily{"every escaped byte, alone and before each lead",
                                [] {
                                  std::vector<std::string> inputs;
                                  const char* const hex = "0123456789ABCDEF";
                                  for (int c = 0; c < 256; ++c) {
                                    const std::string escape = {'%', hex[c >> 4], hex[c & 15]};
                                    for (const char* lead : {"", "%C3", "%E4%B8", "%F0%9F%98"}) {
                                      // The padding makes the input at least 128 bytes long, the
                                      // least for which the wide loop runs. The first escape
                                      // starts at lane 60 and the next at lane 63, whose digits
                                      // lie in the following block.
                                      inputs.push_back(std::string(60, 'x') + lead + escape +
                                                       "%41" + std::string(70, 'y'));
                                    }
                                  }
                                  return inputs;
                                }},
                    InputFamily{"escapes and text mixed",
                                [] {
                                  // Neighbours can complete each other: "%E4%B8" before "%AD" is a
                                  // whole character, and "%4" before "a" is the escape of "J".
                                  return randomTexts(
                                      {"a", "bc", "%20", "%41", "%e4%b8%ad", "%E4%B8", "%AD",
                                       "%C3%A9", "%F0%9F%98%80", "%ED%A0%80", "%C0%AF", "%", "%4",
                                       "%G1", "\xE4\xB8\xAD", "+", "%25"},
                                      600, 120);
                                }},
                    InputFamily{"valid escapes only",
                                [] {
                                  // These pieces are accepted in whatever order they come, so here
                                  // the decoded bytes are compared and not just a refusal.
                                  return randomTexts({"a", "%20", "%e4%b8%ad", "%C3%A9",
                                                      "%F0%9F%98%80", "%7F", "\xC3\xA9", "xyz"},
                                                     600, 150);
                                }},
                    InputFamily{"escapes at every place of three blocks", [] {
                                  // A cut sequence, then its last byte escaped after some text; bad
                                  // escapes.
                                  std::vector<std::string> inputs;
                                  // With 62 bytes before it, an escape has one digit in the last
                                  // lane of its block and the other in the first lane of the next.
                                  for (std::size_t before = 0; before <= 200; ++before) {
                                    for (const char* escapes :
                                         {"%E4%B8%AD", "%C3%A9", "%E4%B8", "%41%42", "%4G",
                                          "%G0%9F%98%80", "%"}) {
                                      for (const std::size_t after : {0, 1, 2, 3, 70}) {
                                        const std::string text = std::string(before, 'a') +
                                                                 escapes + std::string(after, 'b');
                                        inputs.push_back(text);
                                        // After "%E4%B8" this is accepted only when no text stands
                                        // between: "%E4%B8%AD" is whole, "%E4%B8b%AD" is not.
                                        inputs.push_back(text + "%AD");
                                      }
                                    }
                                  }
                                  return inputs;
                                }}));

}  // namespace
}  // namespace quillbarn
