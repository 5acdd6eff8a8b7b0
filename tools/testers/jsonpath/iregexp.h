#pragma once

// Interoperable regular expressions (RFC 9485), the dialect of JSONPath's match() and search().

#include <unicode/uversion.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace quillbarn::jsonpath {

// The I-Regexp `pattern` in the syntax of ICU's engine: every character literal, "." as any
// character but a line feed or carriage return, ^ and $ as the start and the end of the text.
// nullopt when `pattern` is not an I-Regexp.
std::optional<std::string> translateIRegexp(std::string_view pattern);

class IRegexp {
 public:
  // nullopt when `pattern` is not a valid I-Regexp.
  static std::optional<IRegexp> compile(std::string_view pattern);

  IRegexp(IRegexp&&) noexcept;
  IRegexp& operator=(IRegexp&&) noexcept;
  ~IRegexp();

  enum class Outcome : std::uint8_t { kMatch, kNoMatch, kTimedOut };
  // Whether the whole of `subject` matches (wholly) or some part of it does; a match that runs
  // for seconds is abandoned.
  Outcome test(std::string_view subject, bool wholly) const;

 private:
  explicit IRegexp(std::unique_ptr<icu::RegexPattern> pattern);
  std::unique_ptr<icu::RegexPattern> pattern_;
};

}  // namespace quillbarn::jsonpath
