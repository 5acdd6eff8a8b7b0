/*
 * Turns a string into a Url with a state machine, and writes a Url back out as text. parseUrl
 * cleans the input into code points, then one Parser walks them: the loop hands the current code
 * point, or an end marker, to the handler of the current state, which gathers text in a shared
 * buffer, fills in the Url and picks the next state. A handler that wants its code point looked at
 * again steps the pointer back, because the loop moves it on after every step. The parts are
 * stored already encoded, so href adds just the delimiters.
 */
#include "tools/encoders/url_parse/url.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "core/text/code_point.h"
#include "tools/encoders/url_parse/percent_sets.h"

namespace quillbarn {
namespace {

// Lies above the last code point, 0x10FFFF, so nothing decoded from the input can equal it.
constexpr char32_t kEof = 0xFFFFFFFF;

struct SpecialScheme {
  std::string_view name;
  int defaultPort;  // -1: none
};

constexpr std::array<SpecialScheme, 6> kSpecialSchemes{
    {{"ftp", 21}, {"file", -1}, {"http", 80}, {"https", 443}, {"ws", 80}, {"wss", 443}}};

const SpecialScheme* findSpecial(std::string_view scheme) {
  for (const SpecialScheme& special : kSpecialSchemes) {
    if (special.name == scheme) return &special;
  }
  return nullptr;
}

// Setting bit 0x20 folds upper case onto lower: "A" (0x41) becomes 0x61. The neighbours stay out,
// as "@" becomes 0x60 and "[" becomes 0x7B, and so does kEof.
bool isAsciiAlpha(char32_t c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
bool isAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }
char32_t asciiLower(char32_t c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

// The code points of `input`, without the leading and trailing C0 controls and spaces and
// without any tab or newline.
std::u32string preprocess(std::string_view input) {
  std::u32string points;
  points.reserve(input.size());
  for (std::size_t at = 0; at < input.size();) {
    const CodePoint c = codePointAt(input, at);
    at += c.length;
    // One bad sequence becomes one U+FFFD here, so the states never meet a surrogate.
    points += isSurrogate(c.value) ? U'\xFFFD' : static_cast<char32_t>(c.value);
  }
  std::size_t begin = 0;
  std::size_t end = points.size();
  while (begin < end && points[begin] <= 0x20) ++begin;
  while (end > begin && points[end - 1] <= 0x20) --end;
  std::u32string kept;
  kept.reserve(end - begin);
  for (std::size_t i = begin; i < end; ++i) {
    if (points[i] != '\t' && points[i] != '\n' && points[i] != '\r') kept += points[i];
  }
  return kept;
}

// Four bytes hold the UTF-8 of any code point. kEof is not one, so callers filter it out first.
void appendEncoded(char32_t c, const PercentEncodeSet& set, std::string& out) {
  char bytes[4];
  percentEncode(std::string_view(bytes, encodeUtf8(c, bytes)), set, out);
}

// Counts the bytes that are not continuation bytes (10xxxxxx): "é" is C3 A9 and counts once.
std::size_t codePointCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

bool equalsLower(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<char>(asciiLower(static_cast<unsigned char>(text[i]))) != lower[i]) {
      return false;
    }
  }
  return true;
}

bool isSingleDot(std::string_view segment) { return segment == "." || equalsLower(segment, "%2e"); }

// The segment comes from the path buffer, where a "%2e" from the input stands as it was typed, so
// the encoded spellings have to be matched too.
bool isDoubleDot(std::string_view segment) {
  return segment == ".." || equalsLower(segment, ".%2e") || equalsLower(segment, "%2e.") ||
         equalsLower(segment, "%2e%2e");
}

bool isWindowsDriveLetter(std::string_view text) {
  return text.size() == 2 && isAsciiAlpha(static_cast<unsigned char>(text[0])) &&
         (text[1] == ':' || text[1] == '|');
}

bool isNormalizedWindowsDriveLetter(std::string_view text) {
  return isWindowsDriveLetter(text) && text[1] == ':';
}

enum class State {
  kSchemeStart,
  kScheme,
  kSpecialAuthoritySlashes,
  kSpecialAuthorityIgnoreSlashes,
  kPathOrAuthority,
  kAuthority,
  kHost,
  kPort,
  kFile,
  kFileSlash,
  kFileHost,
  kPathStart,
  kPath,
  kOpaquePath,
  kQuery,
  kFragment,
};

// One run of the basic URL parser, without a base URL and without a state override.
class Parser {
 public:
  explicit Parser(std::u32string input) : input_(std::move(input)) {}

  Expected<Url> run() {
    for (;; ++pointer_) {
      const char32_t c = at(pointer_);
      if (Expected<> stepped = step(c); !stepped) return failure(stepped.error());
      // A state may step back from the end to look at the last code point again.
      if (pointer_ >= static_cast<std::ptrdiff_t>(input_.size())) return std::move(url_);
    }
  }

 private:
  // Looking ahead past the last code point gives kEof instead of reading out of bounds.
  char32_t at(std::ptrdiff_t i) const {
    return i >= 0 && static_cast<std::size_t>(i) < input_.size() ? input_[i] : kEof;
  }
  bool remainingStartsWith(char32_t c) const { return at(pointer_ + 1) == c; }
  bool special() const { return special_ != nullptr; }
  // The end of an authority, host or port: EOF, "/", "?", "#", or "\" in a special URL.
  bool endsAuthority(char32_t c) const {
    return c == kEof || c == '/' || c == '?' || c == '#' || (special() && c == '\\');
  }
  // Goes to `next`, which then looks at the same code point again.
  void reprocessIn(State next) {
    state_ = next;
    // Cancels the increment that the loop in run() makes after this step.
    --pointer_;
  }
  // After a slash, `next`; otherwise the path, from this code point on.
  void slashOrPath(bool slash, State next) {
    if (slash) {
      state_ = next;
    } else {
      reprocessIn(State::kPath);
    }
  }
  void appendToBuffer(char32_t c) {
    if (c != kEof) appendUtf8(c, buffer_);
  }

  Expected<> step(char32_t c) {
    switch (state_) {
      case State::kSchemeStart:
        // Empty input arrives here as kEof and fails in the same way.
        if (!isAsciiAlpha(c)) return failure("缺少协议（scheme）");
        buffer_ += static_cast<char>(asciiLower(c));
        state_ = State::kScheme;
        return {};
      case State::kScheme:
        return schemeStep(c);
      case State::kSpecialAuthoritySlashes:
        if (c == '/' && remainingStartsWith('/')) {
          state_ = State::kSpecialAuthorityIgnoreSlashes;
          ++pointer_;
        } else {
          reprocessIn(State::kSpecialAuthorityIgnoreSlashes);
        }
        return {};
      case State::kSpecialAuthorityIgnoreSlashes:
        if (c != '/' && c != '\\') reprocessIn(State::kAuthority);
        return {};
      case State::kPathOrAuthority:
        slashOrPath(c == '/', State::kAuthority);
        return {};
      case State::kAuthority:
        return authorityStep(c);
      case State::kHost:
        return hostStep(c);
      case State::kPort:
        return portStep(c);
      case State::kFile:
        url_.scheme = "file";
        url_.host = Host{HostKind::kEmpty, ""};
        slashOrPath(c == '/' || c == '\\', State::kFileSlash);
        return {};
      case State::kFileSlash:
        slashOrPath(c == '/' || c == '\\', State::kFileHost);
        return {};
      case State::kFileHost:
        return fileHostStep(c);
      case State::kPathStart:
        pathStartStep(c);
        return {};
      case State::kPath:
        pathStep(c);
        return {};
      case State::kOpaquePath:
        opaquePathStep(c);
        return {};
      case State::kQuery:
        queryStep(c);
        return {};
      case State::kFragment:
        if (c != kEof) appendEncoded(c, kFragmentSet, *url_.fragment);
        return {};
    }
    return {};
  }

  Expected<> schemeStep(char32_t c) {
    if (isAsciiAlpha(c) || isAsciiDigit(c) || c == '+' || c == '-' || c == '.') {
      buffer_ += static_cast<char>(asciiLower(c));
      return {};
    }
    // Without a base URL, what is not a scheme followed by ":" cannot be parsed.
    if (c != ':') return failure("缺少协议（scheme）");
    // Empties the buffer as well, because the states that follow share it.
    url_.scheme = std::exchange(buffer_, {});
    // Stays null for other schemes. From here on it decides whether "\" counts as a slash, which
    // port is the default and how the host is parsed.
    special_ = findSpecial(url_.scheme);
    // "file" is special too, so it must be tested before special(), or it would go to the states
    // that insist on a host.
    if (url_.scheme == "file") {
      state_ = State::kFile;
    } else if (special()) {
      state_ = State::kSpecialAuthoritySlashes;
    } else if (remainingStartsWith('/')) {
      state_ = State::kPathOrAuthority;
      ++pointer_;
    } else {
      // Having a value at all, even an empty one, is what marks the path as opaque for pathname()
      // and href().
      url_.opaquePath.emplace();
      state_ = State::kOpaquePath;
    }
    return {};
  }

  // Reads up to the end of the authority, since just the last "@" tells where the credentials
  // stop. What follows that "@" is then read a second time as host and port.
  Expected<> authorityStep(char32_t c) {
    if (c == '@') {
      // Another "@" shows that the previous one belonged to the credentials. For "a@b@c" the
      // username is "a" after the first; at the second the buffer "b" becomes "%40b", giving
      // "a%40b".
      if (atSignSeen_) buffer_.insert(0, "%40");
      atSignSeen_ = true;
      for (const char byte : buffer_) {
        // Only the first ":" divides the name from the password, and the flag outlasts this call:
        // "a b:c:d" gives "a%20b" and "c%3Ad".
        if (byte == ':' && !passwordTokenSeen_) {
          passwordTokenSeen_ = true;
          continue;
        }
        percentEncode(std::string_view(&byte, 1), kUserinfoSet,
                      passwordTokenSeen_ ? url_.password : url_.username);
      }
      buffer_.clear();
      return {};
    }
    if (endsAuthority(c)) {
      // Credentials need a host after them, whatever the scheme. Without an "@" an empty buffer
      // passes, and the host state decides.
      if (atSignSeen_ && buffer_.empty()) return failure("缺少主机名");
      pointer_ -= static_cast<std::ptrdiff_t>(codePointCount(buffer_) + 1);
      buffer_.clear();
      state_ = State::kHost;
      return {};
    }
    appendToBuffer(c);
    return {};
  }

  Expected<> setHost() {
    Expected<Host> host = parseHost(buffer_, !special());
    if (!host) return failure(host.error());
    url_.host = std::move(*host);
    buffer_.clear();
    return {};
  }

  Expected<> hostStep(char32_t c) {
    // Colons inside brackets belong to an IPv6 address such as "[::1]" and do not start a port.
    if (c == ':' && !insideBrackets_) {
      if (buffer_.empty()) return failure("缺少主机名");
      state_ = State::kPort;
      return setHost();
    }
    if (endsAuthority(c)) {
      if (special() && buffer_.empty()) return failure("缺少主机名");
      reprocessIn(State::kPathStart);
      return setHost();
    }
    if (c == '[') insideBrackets_ = true;
    if (c == ']') insideBrackets_ = false;
    appendToBuffer(c);
    return {};
  }

  Expected<> portStep(char32_t c) {
    if (isAsciiDigit(c)) {
      // Leading zeros are allowed; past 65535 the value only has to stay too large.
      port_ = std::min<std::uint32_t>(port_ * 10 + (c - '0'), 0x10000);
      buffer_ += static_cast<char>(c);
      return {};
    }
    if (!endsAuthority(c)) return failure("端口只能是数字");
    if (!buffer_.empty()) {
      if (port_ > 0xFFFF) return failure("端口超出范围");
      if (static_cast<int>(port_) != defaultPort()) {
        url_.port = static_cast<std::uint16_t>(port_);
      }
      buffer_.clear();
    }
    reprocessIn(State::kPathStart);
    return {};
  }

  int defaultPort() const { return special() ? special_->defaultPort : -1; }

  Expected<> fileHostStep(char32_t c) {
    if (c != kEof && c != '/' && c != '\\' && c != '?' && c != '#') {
      appendToBuffer(c);
      return {};
    }
    // "file://C|/" is a drive letter, not a host: the buffer goes on as the first segment.
    if (isWindowsDriveLetter(buffer_)) {
      // The host stays the empty one set in the file state, and the path state finds "C|" in the
      // buffer when it reads this slash.
      reprocessIn(State::kPath);
      return {};
    }
    reprocessIn(State::kPathStart);
    if (buffer_.empty()) {
      url_.host = Host{HostKind::kEmpty, ""};
      return {};
    }
    if (Expected<> set = setHost(); !set) return set;
    // Compared after parsing, so upper-case spellings of the name match too.
    if (url_.host->serialized == "localhost") url_.host = Host{HostKind::kEmpty, ""};
    return {};
  }

  // "?" starts the query and "#" the fragment; false for any other code point.
  bool startsQueryOrFragment(char32_t c) {
    if (c == '?') {
      // Creates an empty value, so a bare "?" or "#" is remembered and href can write it back.
      url_.query.emplace();
      state_ = State::kQuery;
    } else if (c == '#') {
      url_.fragment.emplace();
      state_ = State::kFragment;
    } else {
      return false;
    }
    return true;
  }

  void pathStartStep(char32_t c) {
    if (special()) {
      slashOrPath(c == '/' || c == '\\', State::kPath);
    } else if (!startsQueryOrFragment(c) && c != kEof) {
      slashOrPath(c == '/', State::kPath);
    }
  }

  // A lone drive letter in a file URL is never removed: "file:c|/a/../.." goes from "c:", "a" to
  // "c:" and stays there.
  void shortenPath() {
    if (url_.scheme == "file" && url_.path.size() == 1 &&
        isNormalizedWindowsDriveLetter(url_.path[0])) {
      return;
    }
    if (!url_.path.empty()) url_.path.pop_back();
  }

  void pathStep(char32_t c) {
    const bool slash = c == '/' || (special() && c == '\\');
    if (!slash && c != kEof && c != '?' && c != '#') {
      appendEncoded(c, kPathSet, buffer_);
      return;
    }
    if (isDoubleDot(buffer_)) {
      shortenPath();
      // Dots that end the path leave an empty segment, which keeps the closing slash: "/a/b/.."
      // becomes "/a/". If a slash follows, the next segment does that job.
      if (!slash) url_.path.emplace_back();
    } else if (isSingleDot(buffer_)) {
      if (!slash) url_.path.emplace_back();
    } else {
      // Just the first segment can be a drive letter. The path set leaves "|" as it is, so "c|" is
      // still two bytes here.
      if (url_.scheme == "file" && url_.path.empty() && isWindowsDriveLetter(buffer_)) {
        buffer_[1] = ':';
      }
      url_.path.push_back(buffer_);
    }
    buffer_.clear();
    startsQueryOrFragment(c);
  }

  void opaquePathStep(char32_t c) {
    if (startsQueryOrFragment(c)) return;
    if (c == ' ' && (remainingStartsWith('?') || remainingStartsWith('#'))) {
      // An opaque path may not end in a bare space, or it would not read back the same.
      *url_.opaquePath += "%20";
    } else if (c != kEof) {
      appendEncoded(c, kC0ControlSet, *url_.opaquePath);
    }
  }

  void queryStep(char32_t c) {
    if (c != '#' && c != kEof) {
      appendUtf8(c, buffer_);
      return;
    }
    // Encoded in one go at the end of the query; the special set also covers "'".
    percentEncode(buffer_, special() ? kSpecialQuerySet : kQuerySet, *url_.query);
    buffer_.clear();
    startsQueryOrFragment(c);
  }

  std::u32string input_;
  // Signed, and counted in code points of input_, because handlers move it backwards.
  std::ptrdiff_t pointer_ = 0;
  State state_ = State::kSchemeStart;
  // Moved out when run() succeeds, so a Parser serves for one run.
  Url url_;
  const SpecialScheme* special_ = nullptr;
  // UTF-8 text shared by the states. Each empties it before handing over, except the file host
  // state when it passes a drive letter on to the path.
  std::string buffer_;
  std::uint32_t port_ = 0;
  bool atSignSeen_ = false;
  bool insideBrackets_ = false;
  bool passwordTokenSeen_ = false;
};

}  // namespace

bool Url::special() const { return findSpecial(scheme) != nullptr; }

// An IPv6 host carries its brackets in the serialised text, so the port's colon stays distinct.
std::string Url::hostAndPort() const {
  if (!host) return "";
  return port ? host->serialized + ":" + std::to_string(*port) : host->serialized;
}

// No segments give "", while one empty segment gives "/".
std::string Url::pathname() const {
  if (opaquePath) return *opaquePath;
  std::string out;
  for (const std::string& segment : path) out += "/" + segment;
  return out;
}

std::string Url::href() const {
  std::string out = scheme + ":";
  if (host) {
    out += "//";
    if (!username.empty() || !password.empty()) {
      out += username;
      if (!password.empty()) out += ":" + password;
      out += "@";
    }
    out += hostAndPort();
  } else if (!opaquePath && path.size() > 1 && path[0].empty()) {
    // Keeps "//" at the start of the path from reading back as an authority.
    out += "/.";
  }
  out += pathname();
  // Tests for presence, not content, unlike search(): "sc:x?#" keeps both marks.
  if (query) out += "?" + *query;
  if (fragment) out += "#" + *fragment;
  return out;
}

Expected<Url> parseUrl(std::string_view input) { return Parser(preprocess(input)).run(); }

}  // namespace quillbarn
