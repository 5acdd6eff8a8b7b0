/*
 * Turns one integer, written in a given base, into its spelling in four bases with GMP.
 * convertNumberBase narrows the text step by step, dropping white space, sign, hex prefix,
 * trailing text and leading zeros, and checks the length before any big-number work starts.
 * BigInteger relies on that: it parses a bare run of digits, while the sign travels beside it as a
 * flag.
 */
#include "tools/converters/number_base/number_base.h"

#include <gmp.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/text/whitespace.h"

namespace quillbarn {
namespace {

bool isDigitOfBase(char c, int base) {
  if (c >= '0' && c <= '9') return c - '0' < base;
  // Setting bit 0x20 folds ASCII capitals to lower case: 'F' (0x46) becomes 'f' (0x66).
  const char lower = static_cast<char>(c | 0x20);
  return base == 16 && lower >= 'a' && lower <= 'f';
}

// Owns one GMP integer.
class BigInteger {
 public:
  BigInteger() { mpz_init(value_); }
  ~BigInteger() { mpz_clear(value_); }
  // A copy would share the same GMP memory, and both destructors would free it.
  BigInteger(const BigInteger&) = delete;
  BigInteger& operator=(const BigInteger&) = delete;

  // `digits`: a non-empty run of digits of `base`.
  void read(const std::string& digits, int base, bool negative) {
    mpz_set_str(value_, digits.c_str(), base);
    // Zero has no sign in GMP, so "-0" comes out as "0".
    if (negative) mpz_neg(value_, value_);
  }

  // Digits in `base`, with "-" when negative; a negative base gives upper-case letters.
  std::string text(int base) const {
    // mpz_sizeinbase counts neither sign nor terminator, hence the 2. It can also be one digit too
    // large when the base is not a power of two, so strlen finds the real end.
    std::string out(mpz_sizeinbase(value_, std::abs(base)) + 2, '\0');
    mpz_get_str(out.data(), base, value_);
    out.resize(std::strlen(out.c_str()));
    return out;
  }

 private:
  mpz_t value_;
};

}  // namespace

Expected<std::vector<Row>> convertNumberBase(std::string_view text, int base) {
  std::string_view rest = trimWhitespace(text);
  if (rest.empty()) return failure("请输入数字");
  const bool negative = rest.front() == '-';
  if (rest.front() == '+' || rest.front() == '-') rest.remove_prefix(1);
  // Works only after the sign is gone: "-0xff" is "0xff" here, then "ff".
  if (base == 16 && (rest.starts_with("0x") || rest.starts_with("0X"))) rest.remove_prefix(2);
  std::size_t length = 0;
  while (length < rest.size() && isDigitOfBase(rest[length], base)) ++length;
  // Reached by "9" in base 8, and by "0x" alone in base 16.
  if (length == 0) return failure("无效的数字格式");
  std::string_view digits = rest.substr(0, length);
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits.size() > kMaxBaseDigits) {
    return failure("数字过长：最多支持 " + std::to_string(kMaxBaseDigits) + " 位");
  }

  BigInteger value;
  value.read(std::string(digits), base, negative);
  return std::vector<Row>{
      {"二进制 (2):", value.text(2)},
      {"八进制 (8):", value.text(8)},
      {"十进制 (10):", value.text(10)},
      {"十六进制 (16):", value.text(-16)},
  };
}

}  // namespace quillbarn
