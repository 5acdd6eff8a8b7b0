// Reads JSONPath queries by the grammar of RFC 9535, including its typing rules for functions.

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "core/text/code_point.h"
#include "tools/testers/jsonpath/number.h"
#include "tools/testers/jsonpath/query.h"

namespace quillbarn::jsonpath {
namespace {

// Bounds indexes, slice ends and steps in both directions: 9007199254740991 is accepted and
// 9007199254740992 is refused.
constexpr std::int64_t kMaxExactInteger = (std::int64_t{1} << 53) - 1;

// The type of what a function returns or an argument supplies.
enum class Type : std::uint8_t { kValue, kLogical, kNodes };

// One row of the typing rules. The length of params is the exact argument count, and each entry is
// the type required at that position.
struct FunctionSignature {
  std::string_view name;
  FunctionKind kind;
  Type result;
  std::vector<Type> params;
};

// Built once on first use and never changed afterwards, so the pointers and references that
// parseCall and signatureOf take into it stay valid.
const std::vector<FunctionSignature>& functions() {
  static const std::vector<FunctionSignature> table = {
      {"length", FunctionKind::kLength, Type::kValue, {Type::kValue}},
      {"count", FunctionKind::kCount, Type::kValue, {Type::kNodes}},
      {"match", FunctionKind::kMatch, Type::kLogical, {Type::kValue, Type::kValue}},
      {"search", FunctionKind::kSearch, Type::kLogical, {Type::kValue, Type::kValue}},
      {"value", FunctionKind::kValue, Type::kValue, {Type::kNodes}},
  };
  return table;
}

// Looks a call's row up again by kind, so the tree need not store types. parseCall copies the kind
// from a row of this same table, so the loop finds it and the last return only satisfies the
// compiler.
const FunctionSignature& signatureOf(FunctionKind kind) {
  for (const FunctionSignature& signature : functions()) {
    if (signature.kind == kind) return signature;
  }
  return functions().front();
}

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isAlpha(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The ranges leave out the surrogates and end at 0x10FFFF, so the 0xFFFFFFFF that peekCodePoint
// gives for malformed bytes is not a name character and ends a name.
bool isNameFirst(char32_t c) {
  return isAlpha(c) || c == '_' || (c >= 0x80 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0x10FFFF);
}
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A recursive descent parser with one cursor, pos_. Each parse method starts with the cursor on
// its first character and leaves it just past what it read. Optional blanks are given back when
// nothing follows them, and the first error ends the parse by an exception.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Query parseWhole() {
    // The method parseQuery also takes @, which has a meaning only inside a filter, so the whole
    // expression is checked for $ first.
    if (peek() != '$') fail("表达式必须以 $ 开头");
    Query query = parseQuery();
    // The methods below stop at what they cannot use instead of failing, so leftovers surface
    // here. For "$.a b" the cursor stands on the blank at offset 3, and a trailing blank is
    // refused in the same way.
    if (pos_ != text_.size()) fail("此处应为表达式结尾");
    return query;
  }

 private:
  // --- Characters ---

  bool atEnd() const { return pos_ >= text_.size(); }
  // Gives NUL at the end, so callers can compare the next character without a bounds check. A NUL
  // byte in the text looks the same, so code that must tell the two apart asks atEnd().
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }
  bool lookingAt(std::string_view word) const { return text_.substr(pos_).starts_with(word); }

  // Reports the cursor's position, so the cursor must already stand on the offending character.
  // Errors about something already read use failAt with its saved start.
  [[noreturn]] void fail(std::string what) const { throw QuerySyntaxError{pos_, std::move(what)}; }
  [[noreturn]] void failAt(std::size_t offset, std::string what) const {
    throw QuerySyntaxError{offset, std::move(what)};
  }

  void expect(char c) {
    if (peek() != c) fail(std::string("缺少 '") + c + "'");
    ++pos_;
  }

  void skipBlanks() {
    while (!atEnd() && isBlank(text_[pos_])) ++pos_;
  }

  // Decodes the UTF-8 character at the cursor without moving; 0xFFFFFFFF when the bytes are not
  // well-formed UTF-8 (a lone surrogate included).
  char32_t peekCodePoint(std::size_t* length) const {
    // The length is in bytes and is set even for malformed input, but callers advance by it only
    // after accepting the character.
    const CodePoint point = codePointAt(text_, pos_);
    *length = point.length;
    return point.illFormed() || isSurrogate(point.value) ? 0xFFFFFFFF : point.value;
  }

  // --- Nesting ---

  class Nested {
   public:
    // Counts one level for the lifetime of the object; brackets, basic expressions and calls each
    // hold one. A filter such as [?@ therefore costs two levels, one for the bracket and one for
    // its expression. If this constructor throws, the destructor does not run and depth_ stays
    // raised, which no longer matters because the exception ends the parse.
    explicit Nested(Parser& parser) : parser_(parser) {
      if (++parser_.depth_ > kMaxNesting) {
        parser_.fail("嵌套层数过多（超过 " + std::to_string(kMaxNesting) + " 层）");
      }
    }
    ~Nested() { --parser_.depth_; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;

   private:
    Parser& parser_;
  };

  // --- Queries ---

  Query parseQuery() {
    Query query;
    if (peek() == '@') {
      query.relative = true;
    } else if (peek() != '$') {
      fail("查询必须以 $ 或 @ 开头");
    }
    // Steps over $ or @; both are one byte.
    ++pos_;
    for (;;) {
      // Blanks may stand between segments, but they belong to the query only if another segment
      // follows. Otherwise the cursor goes back, so that an error after the query is reported at
      // the first blank and the caller decides whether blanks are allowed there.
      const std::size_t before = pos_;
      skipBlanks();
      if (peek() != '.' && peek() != '[') {
        pos_ = before;
        return query;
      }
      query.segments.push_back(parseSegment());
    }
  }

  Segment parseSegment() {
    Segment segment;
    // parseQuery calls this only on '.' or '[', so whatever is not a bracket here is a dot.
    if (peek() == '[') {
      segment.selectors = parseBracketed();
      return segment;
    }
    ++pos_;  // '.'
    if (peek() == '.') {
      ++pos_;
      segment.descendant = true;
      // A bracket may follow two dots but not one: "$.[0]" falls through to parseMemberName, which
      // refuses the '['.
      if (peek() == '[') {
        segment.selectors = parseBracketed();
        return segment;
      }
    }
    if (peek() == '*') {
      ++pos_;
      // A default Selector is already a wildcard, so nothing needs to be set.
      segment.selectors.emplace_back();
      return segment;
    }
    Selector name;
    name.kind = SelectorKind::kName;
    name.name = parseMemberName();
    segment.selectors.push_back(std::move(name));
    return segment;
  }

  // Reads the unquoted form of a name. Digits are allowed after the first character only, so
  // "$.a1" is a name and "$.1a" is an error. The cursor moves by whole characters, so a multi-byte
  // character is never split.
  std::string parseMemberName() {
    std::size_t length = 0;
    if (atEnd() || !isNameFirst(peekCodePoint(&length))) fail("此处应为成员名、* 或 [");
    const std::size_t start = pos_;
    while (!atEnd()) {
      const char32_t c = peekCodePoint(&length);
      if (!isNameFirst(c) && !isDigit(c)) break;
      pos_ += length;
    }
    return std::string(text_.substr(start, pos_ - start));
  }

  std::vector<Selector> parseBracketed() {
    // Held until the closing bracket, so brackets inside filters add up while brackets that follow
    // one another do not.
    Nested nested(*this);
    expect('[');
    std::vector<Selector> selectors;
    for (;;) {
      skipBlanks();
      // Runs at least once and again after each comma, so both "[]" and "[0,]" fail inside
      // parseSelector for want of a selector.
      selectors.push_back(parseSelector());
      skipBlanks();
      if (peek() == ']') break;
      if (peek() != ',') fail("缺少 ',' 或 ']'");
      ++pos_;
    }
    ++pos_;
    return selectors;
  }

  Selector parseSelector() {
    Selector selector;
    const char c = peek();
    if (c == '\'' || c == '"') {
      selector.kind = SelectorKind::kName;
      selector.name = parseString();
    } else if (c == '*') {
      // The kind is left at its default, the wildcard.
      ++pos_;
    } else if (c == '?') {
      ++pos_;
      skipBlanks();
      selector.kind = SelectorKind::kFilter;
      // The expression reads on until something that is not part of it, normally the ',' or ']'
      // that parseBracketed expects next.
      selector.filter = std::make_unique<LogicalExpr>(parseOr());
    } else if (c == '-' || isDigit(c) || c == ':') {
      parseIndexOrSlice(selector);
    } else {
      fail("此处应为选择器");
    }
    return selector;
  }

  // Tells an index from a slice by whether a colon follows the first integer. "1:5:2" gives start
  // 1, end 5 and step 2, while ":" alone leaves start and end empty and the step at 1. Empty
  // bounds stay distinct from 0, since their meaning depends on the step's direction.
  void parseIndexOrSlice(Selector& selector) {
    std::optional<std::int64_t> start;
    if (peek() != ':') {
      start = parseInteger();
      skipBlanks();
      if (peek() != ':') {
        selector.kind = SelectorKind::kIndex;
        selector.index = *start;
        return;
      }
    }
    selector.kind = SelectorKind::kSlice;
    selector.slice.start = start;
    ++pos_;  // ':'
    skipBlanks();
    if (peek() == '-' || isDigit(peek())) {
      selector.slice.end = parseInteger();
      skipBlanks();
    }
    if (peek() == ':') {
      ++pos_;
      skipBlanks();
      // The step may be missing even after the second colon, so "1:5:" keeps 1.
      if (peek() == '-' || isDigit(peek())) selector.slice.step = parseInteger();
    }
  }

  // An integer of the grammar: 0, or digits without a leading zero, with an optional minus sign
  // (-0 is not one); within the range JSON numbers hold exactly.
  std::int64_t parseInteger() {
    const std::size_t start = pos_;
    if (peek() == '-') ++pos_;
    if (!isDigit(peek())) fail("此处应为整数");
    // Refuses a zero that follows a minus sign or precedes another digit, so "0" passes but "-0"
    // and "01" do not. The size test keeps the look-ahead inside the text.
    if (peek() == '0' && (pos_ > start || isDigit(pos_ + 1 < text_.size() ? text_[pos_ + 1] : 0))) {
      fail("整数不能以 0 开头");
    }
    while (isDigit(peek())) ++pos_;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + pos_, value);
    // More digits than 64 bits hold make from_chars report an error and leave value at 0, so the
    // range test alone would let them pass as 0.
    if (error != std::errc() || value > kMaxExactInteger || value < -kMaxExactInteger) {
      failAt(start, "整数超出范围（±(2^53-1)）");
    }
    return value;
  }

  // A string literal in single or double quotes, with the JSON escapes; returns its value.
  std::string parseString() {
    const char quote = text_[pos_++];
    std::string value;
    for (;;) {
      if (atEnd()) fail("字符串缺少结尾的引号");
      std::size_t length = 0;
      const char32_t c = peekCodePoint(&length);
      // The quote is matched before anything else, and only the opening kind ends the string: in
      // 'a"b' the double quote is an ordinary character.
      if (c == static_cast<char32_t>(quote)) {
        ++pos_;
        return value;
      }
      if (c == '\\') {
        ++pos_;
        parseEscape(quote, value);
        continue;
      }
      // Control characters such as a raw line feed must be written as escapes. The characters that
      // pass are copied below as their original bytes.
      if (c < 0x20) fail("字符串中不能直接出现控制字符");
      if (c == 0xFFFFFFFF) fail("字符串含有无效的字符");
      value.append(text_.substr(pos_, length));
      pos_ += length;
    }
  }

  // Starts just after the backslash and appends the one character that the escape stands for. The
  // single-letter cases share the step at the end, while the 'u' case returns early because
  // parseHex4 has already moved the cursor.
  void parseEscape(char quote, std::string& value) {
    const char c = peek();
    switch (c) {
      case 'b':
        value += '\b';
        break;
      case 'f':
        value += '\f';
        break;
      case 'n':
        value += '\n';
        break;
      case 'r':
        value += '\r';
        break;
      case 't':
        value += '\t';
        break;
      case '/':
        value += '/';
        break;
      case '\\':
        value += '\\';
        break;
      case 'u': {
        ++pos_;
        char32_t unit = parseHex4();
        // parseHex4 leaves the cursor after all six bytes of the escape, so stepping back six
        // points the error at its backslash.
        if (unit >= 0xDC00 && unit <= 0xDFFF) failAt(pos_ - 6, "孤立的低位代理项");
        if (unit >= 0xD800 && unit <= 0xDBFF) {
          if (!lookingAt("\\u")) failAt(pos_ - 6, "孤立的高位代理项");
          pos_ += 2;
          const char32_t low = parseHex4();
          if (low < 0xDC00 || low > 0xDFFF) failAt(pos_ - 6, "孤立的高位代理项");
          unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(unit, value);
        return;
      }
      default:
        // Only the enclosing quote may be escaped, so \" is invalid inside single quotes. A text
        // that ends after the backslash also fails here, because peek then gives NUL.
        if (c != quote) fail("无效的转义");
        value += c;
    }
    ++pos_;
  }

  char32_t parseHex4() {
    char32_t unit = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = peek();
      int digit = 0;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        fail("\\u 后应为四位十六进制数字");
      }
      // Shifts the earlier digits up by one place, so "00e9" goes 0, 0, 14, 233. Four digits give
      // at most 0xFFFF.
      unit = unit * 16 + static_cast<char32_t>(digit);
      ++pos_;
    }
    return unit;
  }

  // --- Logical expressions ---

  LogicalExpr parseOr(std::optional<LogicalExpr> first = std::nullopt) {
    // The optional first operand lets parseArgument hand over an expression it has already read.
    // Since parseAnd runs beneath this loop, && binds tighter: "@.a || @.b && @.c" becomes an or
    // of @.a and one and-expression.
    LogicalExpr left = parseAnd(std::move(first));
    LogicalExpr either;
    either.kind = LogicalExpr::Kind::kOr;
    for (;;) {
      const std::size_t before = pos_;
      skipBlanks();
      if (!lookingAt("||")) {
        pos_ = before;
        break;
      }
      pos_ += 2;
      skipBlanks();
      either.operands.push_back(parseAnd(std::nullopt));
    }
    // A single operand is returned as it is, so a kOr node has two operands or more.
    if (either.operands.empty()) return left;
    either.operands.insert(either.operands.begin(), std::move(left));
    return either;
  }

  LogicalExpr parseAnd(std::optional<LogicalExpr> first) {
    // With a first operand the cursor already stands after it, so parseBasic must not run again
    // for it.
    LogicalExpr left = first ? std::move(*first) : parseBasic();
    LogicalExpr both;
    both.kind = LogicalExpr::Kind::kAnd;
    for (;;) {
      const std::size_t before = pos_;
      skipBlanks();
      if (!lookingAt("&&")) {
        pos_ = before;
        break;
      }
      pos_ += 2;
      skipBlanks();
      both.operands.push_back(parseBasic());
    }
    if (both.operands.empty()) return left;
    both.operands.insert(both.operands.begin(), std::move(left));
    return both;
  }

  LogicalExpr parseBasic() {
    // Parentheses come back here through parseOr, so this also bounds how deep they go.
    Nested nested(*this);
    if (peek() == '!') {
      ++pos_;
      skipBlanks();
      LogicalExpr negation;
      negation.kind = LogicalExpr::Kind::kNot;
      if (peek() == '(') {
        negation.operands.push_back(parseParenthesised());
      } else {
        const std::size_t start = pos_;
        // A negation without parentheses covers a test, never a comparison. In "!@.a == 1" the
        // query alone is negated and the "==" is left over, which the enclosing bracket refuses;
        // "!(@.a == 1)" is the accepted form.
        negation.operands.push_back(makeTest(parseTerm(), start));
      }
      return negation;
    }
    if (peek() == '(') return parseParenthesised();
    const std::size_t start = pos_;
    return finishBasic(parseTerm(), start);
  }

  LogicalExpr parseParenthesised() {
    ++pos_;
    skipBlanks();
    // Parentheses get no node of their own; the shape of the tree keeps the grouping.
    LogicalExpr inner = parseOr();
    skipBlanks();
    expect(')');
    return inner;
  }

  // A comparison if a comparison operator follows the term, else a test of the term.
  LogicalExpr finishBasic(Term term, std::size_t start) {
    const std::size_t before = pos_;
    skipBlanks();
    const std::optional<CompareOp> op = parseCompareOp();
    if (!op) {
      // The blanks are given back so that parseAnd and parseOr start their own look-ahead right
      // after the term.
      pos_ = before;
      return makeTest(std::move(term), start);
    }
    // The left side is checked before the right is read, so the error furthest to the left is the
    // one reported. Comparisons do not chain: a second "==" is left for the caller, which refuses
    // it.
    checkComparable(term, start);
    skipBlanks();
    const std::size_t rightStart = pos_;
    Term right = parseTerm();
    checkComparable(right, rightStart);
    LogicalExpr comparison;
    comparison.kind = LogicalExpr::Kind::kCompare;
    comparison.op = *op;
    comparison.terms.push_back(std::move(term));
    comparison.terms.push_back(std::move(right));
    return comparison;
  }

  std::optional<CompareOp> parseCompareOp() {
    // The two-character operators come first; otherwise "<=" would match as "<" and leave the "="
    // behind.
    static constexpr std::pair<std::string_view, CompareOp> kOps[] = {
        {"==", CompareOp::kEqual},     {"!=", CompareOp::kNotEqual},
        {"<=", CompareOp::kLessEqual}, {">=", CompareOp::kGreaterEqual},
        {"<", CompareOp::kLess},       {">", CompareOp::kGreater},
    };
    for (const auto& [spelling, op] : kOps) {
      if (lookingAt(spelling)) {
        pos_ += spelling.size();
        return op;
      }
    }
    return std::nullopt;
  }

  LogicalExpr makeTest(Term term, std::size_t start) {
    // A query tests whether it finds anything and a logical function tests its result. A literal
    // or a value such as length(@) has no truth value and is refused.
    const bool testable = std::holds_alternative<Query>(term) ||
                          (std::holds_alternative<std::unique_ptr<FunctionCall>>(term) &&
                           typeOf(term) != Type::kValue);
    if (!testable) {
      failAt(start, std::holds_alternative<Literal>(term) ? "字面量必须参与比较"
                                                          : "返回值的函数必须参与比较");
    }
    LogicalExpr test;
    test.kind = LogicalExpr::Kind::kTest;
    test.terms.push_back(std::move(term));
    return test;
  }

  // Each side must supply one value at most. Literals always pass, "@.*" fails because it may
  // select many nodes, and match(...) fails because its result is logical.
  void checkComparable(const Term& term, std::size_t start) const {
    if (const Query* query = std::get_if<Query>(&term)) {
      if (!query->singular()) failAt(start, "参与比较的查询必须是单值查询");
    } else if (std::holds_alternative<std::unique_ptr<FunctionCall>>(term)) {
      if (typeOf(term) != Type::kValue) failAt(start, "参与比较的函数必须返回值");
    }
  }

  static Type typeOf(const Term& term) {
    if (const auto* call = std::get_if<std::unique_ptr<FunctionCall>>(&term)) {
      return signatureOf((*call)->kind).result;
    }
    // Singular queries count as nodes too, so callers that want a value must also ask singular().
    if (std::holds_alternative<Query>(term)) return Type::kNodes;
    if (std::holds_alternative<Literal>(term)) return Type::kValue;
    return Type::kLogical;
  }

  // --- Terms: literals, queries, function calls ---

  Term parseTerm() {
    const char c = peek();
    if (c == '$' || c == '@') return parseQuery();
    if (c == '\'' || c == '"') {
      Literal literal;
      literal.kind = Literal::Kind::kString;
      literal.text = parseString();
      return literal;
    }
    if (c == '-' || isDigit(c)) return parseNumber();
    if (c >= 'a' && c <= 'z') {
      const std::size_t start = pos_;
      while ((peek() >= 'a' && peek() <= 'z') || isDigit(peek()) || peek() == '_') ++pos_;
      const std::string_view word = text_.substr(start, pos_ - start);
      // The parenthesis must touch the name: in "length (@)" the word stands alone and is refused
      // as unknown.
      if (peek() == '(') return parseCall(word, start);
      Literal literal;
      if (word == "true") {
        literal.kind = Literal::Kind::kTrue;
      } else if (word == "false") {
        literal.kind = Literal::Kind::kFalse;
      } else if (word == "null") {
        literal.kind = Literal::Kind::kNull;
      } else {
        failAt(start, "无法识别的 " + std::string(word));
      }
      return literal;
    }
    fail("此处应为查询、字面量或函数");
  }

  // Checks the number's spelling and leaves the conversion to numberValue. Unlike parseInteger it
  // takes "-0", fractions and exponents, but "1." and "01" are errors.
  Literal parseNumber() {
    const std::size_t start = pos_;
    if (peek() == '-') ++pos_;
    if (!isDigit(peek())) fail("此处应为数字");
    if (peek() == '0') {
      ++pos_;
      if (isDigit(peek())) fail("数字不能以 0 开头");
    }
    while (isDigit(peek())) ++pos_;
    if (peek() == '.') {
      ++pos_;
      if (!isDigit(peek())) fail("小数点后应为数字");
      while (isDigit(peek())) ++pos_;
    }
    if (peek() == 'e' || peek() == 'E') {
      ++pos_;
      if (peek() == '+' || peek() == '-') ++pos_;
      if (!isDigit(peek())) fail("指数应为数字");
      while (isDigit(peek())) ++pos_;
    }
    Literal literal;
    literal.kind = Literal::Kind::kNumber;
    literal.number = numberValue(text_.substr(start, pos_ - start));
    return literal;
  }

  std::unique_ptr<FunctionCall> parseCall(std::string_view name, std::size_t start) {
    Nested nested(*this);
    const FunctionSignature* signature = nullptr;
    for (const FunctionSignature& candidate : functions()) {
      if (candidate.name == name) signature = &candidate;
    }
    if (signature == nullptr) failAt(start, "未知的函数 " + std::string(name));
    auto call = std::make_unique<FunctionCall>();
    call->kind = signature->kind;
    ++pos_;  // '('
    skipBlanks();
    if (peek() != ')') {
      for (;;) {
        const std::size_t argStart = pos_;
        call->args.push_back(parseArgument());
        // Checked as soon as it is read, so a bad or surplus argument is reported at its own
        // start: in "count(@, 1)" that is the 1.
        checkArgument(*signature, call->args.size() - 1, call->args.back(), argStart);
        skipBlanks();
        if (peek() == ')') break;
        if (peek() != ',') fail("缺少 ',' 或 ')'");
        ++pos_;
        skipBlanks();
      }
    }
    ++pos_;
    // Surplus arguments have already failed in checkArgument, so only too few get here, and the
    // error points at the function's name.
    if (call->args.size() != signature->params.size()) {
      failAt(start, "函数 " + std::string(name) + " 需要 " +
                        std::to_string(signature->params.size()) + " 个参数");
    }
    return call;
  }

  // A literal, query or function call standing alone, or else a logical expression.
  Term parseArgument() {
    // These two characters can only begin a logical expression.
    if (peek() == '!' || peek() == '(') return std::make_unique<LogicalExpr>(parseOr());
    const std::size_t start = pos_;
    Term term = parseTerm();
    const std::size_t after = pos_;
    skipBlanks();
    if (peek() == ',' || peek() == ')') {
      pos_ = after;
      return term;
    }
    pos_ = after;
    // The term turned out to be the start of a longer expression. It is passed up through each
    // level in turn, comparison, then &&, then ||, so nothing is read twice. No function in the
    // table takes a logical argument, so checkArgument refuses the result.
    return std::make_unique<LogicalExpr>(parseOr(parseAnd(finishBasic(std::move(term), start))));
  }

  void checkArgument(const FunctionSignature& signature, std::size_t index, const Term& arg,
                     std::size_t start) const {
    const std::string where =
        "函数 " + std::string(signature.name) + " 的第 " + std::to_string(index + 1) + " 个参数";
    // Must come before params is indexed below.
    if (index >= signature.params.size()) {
      failAt(start, "函数 " + std::string(signature.name) + " 需要 " +
                        std::to_string(signature.params.size()) + " 个参数");
    }
    const Type supplied = typeOf(arg);
    if (signature.params[index] == Type::kNodes) {
      if (supplied != Type::kNodes) failAt(start, where + "必须是查询");
      return;
    }
    // A value parameter takes a literal, a singular query or a function returning a value.
    const Query* query = std::get_if<Query>(&arg);
    // A query has to be singular, so length(@.a) passes and length(@.*) does not. Anything else
    // must have the value type.
    if (query ? !query->singular() : supplied != Type::kValue) {
      failAt(start, where + "必须是值（字面量、单值查询或返回值的函数）");
    }
  }

  // A view of the caller's text, which must outlive the parser. The finished Query does not depend
  // on it, because names and strings are copied out.
  std::string_view text_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

}  // namespace

// A query without segments, "$" or "@" alone, is singular because it stands for its start node.
// "$.a[0]" is too, but "$['a','b']", "$[0:1]" and "$..a" are not.
bool Query::singular() const {
  for (const Segment& segment : segments) {
    if (segment.descendant || segment.selectors.size() != 1) return false;
    const SelectorKind kind = segment.selectors.front().kind;
    if (kind != SelectorKind::kName && kind != SelectorKind::kIndex) return false;
  }
  return true;
}

std::variant<Query, QuerySyntaxError> parseQuery(std::string_view text) {
  // Syntax errors travel as exceptions inside the parser only and become a returned value here.
  // Other exceptions, such as a failed allocation, pass through.
  try {
    Parser parser(text);
    return parser.parseWhole();
  } catch (QuerySyntaxError& error) {
    return std::move(error);
  }
}

}  // namespace quillbarn::jsonpath
