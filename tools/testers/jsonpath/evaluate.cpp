/*
 * Evaluates a parsed JSONPath query over the flat tape of a JSON document and returns tape
 * indices. Evaluator::run keeps a list of current nodes and replaces it segment by segment;
 * filters call back into run, or into the cheaper reach, for the queries inside them. Comparisons
 * and functions first turn their arguments into Operands. One Evaluator serves one select call,
 * and its step count, key buffer and compiled patterns are shared by the nested queries. Exceeding
 * a limit throws EvaluationFailure, which abandons the whole query.
 */
#include "tools/testers/jsonpath/evaluate.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "tools/testers/jsonpath/iregexp.h"
#include "tools/testers/jsonpath/number.h"

namespace quillbarn::jsonpath {
namespace {

using Nodes = std::vector<std::uint32_t>;
using json::Kind;

// What a comparison or a function sees: nothing (an empty query), or a value of the document,
// of a literal or computed by a function.
struct Operand {
  // kNothing differs from kNull: a missing member yields the first, a member holding null the
  // second, and the two do not compare equal.
  enum class Type : std::uint8_t { kNothing, kNull, kFalse, kTrue, kNumber, kString, kContainer };
  Type type = Type::kNothing;
  double number = 0;
  std::string text;        // kString
  std::uint32_t node = 0;  // kContainer: its tape index
};

Operand numberOperand(double number) {
  Operand operand;
  operand.type = Operand::Type::kNumber;
  operand.number = number;
  return operand;
}

// Whether an object's key equals `name`. Compares the key as it stands in the source and decodes
// it only when an escape comes before the first difference.
bool keyEquals(json::Value key, std::string_view name, std::string& scratch) {
  // The tape word of a string is the source offset of its opening quote, so + 1 lands on the first
  // character of the key.
  const char* raw = key.source().data() + key.tape()[key.tapeIndex()] + 1;
  for (std::size_t i = 0;; ++i) {
    // From the first backslash on, raw bytes and decoded text no longer line up, so the whole key
    // is decoded and compared instead.
    if (raw[i] == '\\') return key.string(scratch) == name;
    // An unescaped quote ends the key, which also ends this loop. The key matches only if the name
    // ends here too: for the key "a" and the name "ab", i is 1 and the size 2.
    if (raw[i] == '"') return i == name.size();
    if (i == name.size() || raw[i] != name[i]) return false;
  }
}

std::size_t codePointCount(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    // Continuation bytes have the form 10xxxxxx and are skipped, so a three-byte character such as
    // 中 counts once.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

class Evaluator {
 public:
  Evaluator(json::Value root, const EvaluationLimits& limits)
      : tape_(root.tape()), source_(root.source()), root_(root.tapeIndex()), limits_(limits) {}

  // Both lists are local because a filter inside a segment can enter run again for its own query.
  // Nothing removes duplicates: a node selected twice stays in the list twice, as with the
  // selectors [0,0].
  Nodes run(const Query& query, std::uint32_t current) {
    Nodes nodes{query.relative ? current : root_};
    Nodes next;
    for (const Segment& segment : query.segments) {
      next.clear();
      for (const std::uint32_t node : nodes) {
        if (segment.descendant) {
          // Selectors find nothing in scalars, the most of what a document holds.
          forEachDescendantOrSelf(node, [&](std::uint32_t visited, bool isContainer) {
            if (isContainer) applySelectors(segment.selectors, visited, next);
          });
        } else {
          applySelectors(segment.selectors, node, next);
        }
      }
      // The swap also keeps the old list's memory for the next round, where clear empties it.
      std::swap(nodes, next);
      if (nodes.empty()) break;
    }
    return nodes;
  }

 private:
  json::Value at(std::uint32_t index) const { return json::Value(tape_, source_, index); }

  // The tape read directly, on the paths every node of a large document takes: a value's first
  // character tells its kind, and a container's second word the size of its content.
  char firstCharAt(std::uint32_t index) const { return source_[tape_[index]]; }
  bool isContainerAt(std::uint32_t index) const {
    const char first = firstCharAt(index);
    return first == '[' || first == '{';
  }
  // Tape words taken by a value: one for a scalar, two plus the content for a container. In
  // {"a":1,"b":[2]} the array takes 3 words, the object's content 1 + 1 + 1 + 3 = 6, and the
  // object 8.
  std::uint32_t widthAt(std::uint32_t index) const {
    return isContainerAt(index) ? 2 + tape_[index + 1] : 1;
  }

  // The count runs on through nested filter queries and deep comparisons, so a filter that rescans
  // the document for each element uses up the same allowance as the outer query.
  void step() {
    if (++steps_ > limits_.maxSteps) throw EvaluationFailure("查询的计算量过大，已停止");
  }

  void add(Nodes& nodes, std::uint32_t node) const {
    // Tested before the push, so a list may hold exactly maxNodes nodes.
    if (nodes.size() >= limits_.maxNodes) {
      throw EvaluationFailure("查询结果过多（超过 " + std::to_string(limits_.maxNodes) +
                              " 个节点）");
    }
    nodes.push_back(node);
  }

  // Visits `node` and then everything below it in document order, without recursion: the tape
  // lists a container's content right after it, so a stack of open containers is enough.
  // `visit` is told whether the node is a container, which the walk finds out anyway.
  template <typename Visit>
  void forEachDescendantOrSelf(std::uint32_t node, Visit&& visit) {
    // A container whose content is still being walked: next is the tape index of the next element
    // or key, and end is one past the last word of the content.
    struct Open {
      std::uint32_t next;
      std::uint32_t end;
      bool object;
    };
    step();
    const bool isContainer = isContainerAt(node);
    visit(node, isContainer);
    if (!isContainer) return;
    const auto open = [this](std::uint32_t index) {
      return Open{index + 2, index + 2 + tape_[index + 1], firstCharAt(index) == '{'};
    };
    std::vector<Open> stack{open(node)};
    while (!stack.empty()) {
      Open& top = stack.back();
      // An empty start container has next equal to end from the outset and is dropped here without
      // visiting a child.
      if (top.next == top.end) {
        stack.pop_back();
        continue;
      }
      // In an object, next stands on a key; the value follows one word later. Keys themselves are
      // not visited.
      const std::uint32_t child = top.next + (top.object ? 1 : 0);
      const std::uint32_t width = widthAt(child);
      // Moves the parent past the whole child before the child is opened. It has to come first,
      // because the push_back below may reallocate the stack and leave top dangling.
      top.next = child + width;
      step();
      visit(child, width > 1);
      // A width of 2 is an empty container, with nothing to open. Pushing a fuller one makes its
      // content come before the next sibling, which gives document order.
      if (width > 2) stack.push_back(open(child));
    }
  }

  void applySelectors(const std::vector<Selector>& selectors, std::uint32_t node, Nodes& out) {
    if (!isContainerAt(node)) return;
    const json::Value value = at(node);
    // Selectors form the outer loop, so results are grouped by selector and not by position: [1,0]
    // yields element 1 before element 0.
    for (const Selector& selector : selectors) {
      switch (selector.kind) {
        case SelectorKind::kName:
          if (firstCharAt(node) == '{') selectMember(node, selector.name, out);
          break;
        case SelectorKind::kWildcard:
          forEachChild(value, [&](json::Value child) { add(out, child.tapeIndex()); });
          break;
        case SelectorKind::kIndex:
          if (value.kind() == Kind::kArray) selectIndex(value, selector.index, out);
          break;
        case SelectorKind::kSlice:
          if (value.kind() == Kind::kArray) selectSlice(value, selector.slice, out);
          break;
        case SelectorKind::kFilter:
          forEachChild(value, [&](json::Value child) {
            // The child becomes the current node, from which relative queries in the filter start;
            // absolute ones still start at the root.
            if (test(*selector.filter, child.tapeIndex())) add(out, child.tapeIndex());
          });
          break;
      }
    }
  }

  void selectMember(std::uint32_t object, std::string_view name, Nodes& out) {
    if (const std::optional<std::uint32_t> member = memberNamed(object, name)) add(out, *member);
  }

  // The value of the member `name` of the object at `object`, if it has one.
  std::optional<std::uint32_t> memberNamed(std::uint32_t object, std::string_view name) {
    // Most keys differ in their first character: that test alone stays in this loop.
    const char first = name.empty() ? '"' : name.front();
    const std::uint32_t end = object + 2 + tape_[object + 1];
    // Steps over the key's single word and the whole value to the next key. For the value [2], of
    // width 3, that is 4 words.
    for (std::uint32_t key = object + 2; key < end; key += 1 + widthAt(key + 1)) {
      const char keyFirst = source_[tape_[key] + 1];
      // A key starting with a backslash must go through to keyEquals, since its first decoded
      // character may be any. If a key occurs twice, the first member wins.
      if ((keyFirst == first || keyFirst == '\\') && keyEquals(at(key), name, scratch_)) {
        return key + 1;
      }
    }
    return std::nullopt;
  }

  // The node a singular query reaches, if any, found without lists of nodes: a filter asks
  // this for every element it tests.
  std::optional<std::uint32_t> reach(const Query& query, std::uint32_t current) {
    std::uint32_t node = query.relative ? current : root_;
    for (const Segment& segment : query.segments) {
      const Selector& selector = segment.selectors.front();
      std::optional<std::uint32_t> next;
      if (selector.kind == SelectorKind::kName) {
        if (firstCharAt(node) == '{') next = memberNamed(node, selector.name);
      } else if (firstCharAt(node) == '[') {
        next = elementAt(at(node), selector.index);
      }
      // A missing member or a value of the wrong kind ends the search here, which the callers read
      // as no node and not as an error.
      if (!next) return std::nullopt;
      node = *next;
    }
    return node;
  }

  template <typename Visit>
  void forEachChild(json::Value container, Visit&& visit) {
    if (container.kind() == Kind::kArray) {
      for (const json::Value element : container.elements()) {
        step();
        visit(element);
      }
    } else {
      for (const json::Member member : container.members()) {
        step();
        visit(member.value);
      }
    }
  }

  static Nodes elementsOf(json::Value array) {
    Nodes elements;
    for (const json::Value element : array.elements()) elements.push_back(element.tapeIndex());
    return elements;
  }

  void selectIndex(json::Value array, std::int64_t index, Nodes& out) {
    if (const std::optional<std::uint32_t> element = elementAt(array, index)) add(out, *element);
  }

  // The element `index` of `array` (from its end when negative), if it has one.
  static std::optional<std::uint32_t> elementAt(json::Value array, std::int64_t index) {
    // Counting forward needs no length, so an index from the start avoids building the list that a
    // negative one requires.
    if (index >= 0) {
      for (const json::Value element : array.elements()) {
        if (index-- == 0) return element.tapeIndex();
      }
      return std::nullopt;
    }
    const Nodes elements = elementsOf(array);
    const auto length = static_cast<std::int64_t>(elements.size());
    // In an array of 3, index -1 becomes 2, the last element, while -4 becomes -1 and finds
    // nothing.
    if (index + length < 0) return std::nullopt;
    return elements[static_cast<std::size_t>(index + length)];
  }

  void selectSlice(json::Value array, const Slice& slice, Nodes& out) {
    // A step of 0 would keep the loops below from advancing; it selects nothing.
    if (slice.step == 0) return;
    const Nodes elements = elementsOf(array);
    const auto length = static_cast<std::int64_t>(elements.size());
    // A negative bound counts from the end. The result may still lie outside the array, which the
    // clamps below put right.
    const auto normalize = [length](std::int64_t i) { return i >= 0 ? i : length + i; };
    const auto element = [&](std::int64_t i) { add(out, elements[static_cast<std::size_t>(i)]); };
    if (slice.step > 0) {
      // Going up, lower is included and upper is not. With 5 elements, [-2:] gives lower 3 and
      // upper 5 and so selects 3 and 4.
      const std::int64_t lower =
          std::clamp(normalize(slice.start.value_or(0)), std::int64_t{0}, length);
      const std::int64_t upper =
          std::clamp(normalize(slice.end.value_or(length)), std::int64_t{0}, length);
      for (std::int64_t i = lower; i < upper; i += slice.step) element(i);
    } else {
      // Going down, upper is included and lower is not, so the bounds shift by one and -1 stands
      // for the place before the first element. With 5 elements, [4:0:-2] selects 4 and 2.
      const std::int64_t upper =
          std::clamp(normalize(slice.start.value_or(length - 1)), std::int64_t{-1}, length - 1);
      // An omitted end has to bypass normalize, which would read -1 as the last element. With 3
      // elements, [::-1] thus runs from 2 down to 0.
      const std::int64_t lower =
          slice.end ? std::clamp(normalize(*slice.end), std::int64_t{-1}, length - 1)
                    : std::int64_t{-1};
      for (std::int64_t i = upper; lower < i; i += slice.step) element(i);
    }
  }

  // --- Filters ---

  bool test(const LogicalExpr& expr, std::uint32_t current) {
    // Or and and stop at the first operand that decides them, so later operands may not be
    // evaluated at all. A kTest expression leaves the switch and is handled below.
    switch (expr.kind) {
      case LogicalExpr::Kind::kOr:
        return std::any_of(expr.operands.begin(), expr.operands.end(),
                           [&](const LogicalExpr& operand) { return test(operand, current); });
      case LogicalExpr::Kind::kAnd:
        return std::all_of(expr.operands.begin(), expr.operands.end(),
                           [&](const LogicalExpr& operand) { return test(operand, current); });
      case LogicalExpr::Kind::kNot:
        return !test(expr.operands.front(), current);
      case LogicalExpr::Kind::kCompare:
        return compare(expr.op, operand(expr.terms[0], current), operand(expr.terms[1], current));
      case LogicalExpr::Kind::kTest:
        break;
    }
    const Term& term = expr.terms.front();
    if (const Query* query = std::get_if<Query>(&term)) {
      // This asks whether a node exists, not whether its value is true: a member holding false or
      // null passes.
      return query->singular() ? reach(*query, current).has_value() : !run(*query, current).empty();
    }
    return callLogical(*std::get<std::unique_ptr<FunctionCall>>(term), current);
  }

  Operand operand(const Term& term, std::uint32_t current) {
    if (const Literal* literal = std::get_if<Literal>(&term)) return fromLiteral(*literal);
    if (const Query* query = std::get_if<Query>(&term)) {
      if (query->singular()) {
        const std::optional<std::uint32_t> node = reach(*query, current);
        return node ? fromNode(*node) : Operand{};
      }
      const Nodes nodes = run(*query, current);
      // Of several nodes the first stands for the query; the value function, by contrast, yields
      // nothing unless there is exactly one.
      return nodes.empty() ? Operand{} : fromNode(nodes.front());
    }
    return callValue(*std::get<std::unique_ptr<FunctionCall>>(term), current);
  }

  static Operand fromLiteral(const Literal& literal) {
    Operand operand;
    switch (literal.kind) {
      case Literal::Kind::kNull:
        operand.type = Operand::Type::kNull;
        break;
      case Literal::Kind::kFalse:
        operand.type = Operand::Type::kFalse;
        break;
      case Literal::Kind::kTrue:
        operand.type = Operand::Type::kTrue;
        break;
      case Literal::Kind::kNumber:
        return numberOperand(literal.number);
      case Literal::Kind::kString:
        operand.type = Operand::Type::kString;
        operand.text = literal.text;
        break;
    }
    return operand;
  }

  Operand fromNode(std::uint32_t node) const {
    const json::Value value = at(node);
    Operand operand;
    switch (value.kind()) {
      case Kind::kNull:
        operand.type = Operand::Type::kNull;
        break;
      case Kind::kFalse:
        operand.type = Operand::Type::kFalse;
        break;
      case Kind::kTrue:
        operand.type = Operand::Type::kTrue;
        break;
      case Kind::kNumber:
        // Numbers are compared by value and not by spelling, as doubles.
        return numberOperand(numberValue(value.numberText()));
      case Kind::kString:
        operand.type = Operand::Type::kString;
        // The decoded text is kept, so a string written with escapes equals the same string
        // written without them.
        operand.text = value.string();
        break;
      case Kind::kArray:
      case Kind::kObject:
        operand.type = Operand::Type::kContainer;
        // A container is held by its index only; its content is read when equal or the length
        // function needs it.
        operand.node = node;
        break;
    }
    return operand;
  }

  // --- Functions ---

  Nodes nodesArgument(const Term& term, std::uint32_t current) {
    return run(std::get<Query>(term), current);
  }

  Operand callValue(const FunctionCall& call, std::uint32_t current) {
    switch (call.kind) {
      case FunctionKind::kLength: {
        const Operand argument = operand(call.args[0], current);
        if (argument.type == Operand::Type::kString) {
          return numberOperand(static_cast<double>(codePointCount(argument.text)));
        }
        // Numbers, true, false, null and a missing value have no length, and the result is
        // kNothing rather than 0.
        if (argument.type != Operand::Type::kContainer) return {};
        std::size_t count = 0;
        const json::Value container = at(argument.node);
        if (container.kind() == Kind::kArray) {
          for ([[maybe_unused]] const json::Value element : container.elements()) ++count;
        } else {
          for ([[maybe_unused]] const json::Member member : container.members()) ++count;
        }
        return numberOperand(static_cast<double>(count));
      }
      case FunctionKind::kCount:
        return numberOperand(static_cast<double>(nodesArgument(call.args[0], current).size()));
      case FunctionKind::kValue: {
        const Nodes nodes = nodesArgument(call.args[0], current);
        // No node and several nodes both give kNothing.
        return nodes.size() == 1 ? fromNode(nodes.front()) : Operand{};
      }
      case FunctionKind::kMatch:
      case FunctionKind::kSearch:
        break;
    }
    return {};
  }

  bool callLogical(const FunctionCall& call, std::uint32_t current) {
    const Operand subject = operand(call.args[0], current);
    const Operand pattern = operand(call.args[1], current);
    // A missing or non-string argument makes the test false and does not stop the query.
    if (subject.type != Operand::Type::kString || pattern.type != Operand::Type::kString) {
      return false;
    }
    // Patterns are compiled once per text, since a filter asks for the same one at each element. A
    // pattern that fails to compile is remembered as an empty optional, so it is not tried again
    // either.
    auto [entry, added] = regexps_.try_emplace(pattern.text);
    if (added) entry->second = IRegexp::compile(pattern.text);
    if (!entry->second) return false;
    const IRegexp::Outcome outcome =
        entry->second->test(subject.text, call.kind == FunctionKind::kMatch);
    // A timeout leaves the answer unknown, so it ends the query instead of dropping the element
    // silently.
    if (outcome == IRegexp::Outcome::kTimedOut) {
      throw EvaluationFailure("正则表达式匹配超时: " + pattern.text);
    }
    return outcome == IRegexp::Outcome::kMatch;
  }

  // --- Comparisons ---

  bool compare(CompareOp op, const Operand& left, const Operand& right) {
    switch (op) {
      case CompareOp::kEqual:
        return equal(left, right);
      case CompareOp::kNotEqual:
        return !equal(left, right);
      case CompareOp::kLess:
        return less(left, right);
      case CompareOp::kLessEqual:
        // The equality half also makes <= true for equal values that have no order, such as null
        // and null, or two queries that find nothing.
        return less(left, right) || equal(left, right);
      case CompareOp::kGreater:
        return less(right, left);
      case CompareOp::kGreaterEqual:
        return less(right, left) || equal(left, right);
    }
    return false;
  }

  static bool less(const Operand& left, const Operand& right) {
    // Different types have no order, so 1 < "2" is false, and so is 1 > "2", which comes here with
    // its operands swapped.
    if (left.type != right.type) return false;
    if (left.type == Operand::Type::kNumber) return left.number < right.number;
    // UTF-8 byte order is the order of Unicode scalar values.
    if (left.type == Operand::Type::kString) return left.text < right.text;
    return false;
  }

  bool equal(const Operand& left, const Operand& right) {
    if (left.type != right.type) return false;
    switch (left.type) {
      case Operand::Type::kNumber:
        return left.number == right.number;
      case Operand::Type::kString:
        return left.text == right.text;
      case Operand::Type::kContainer:
        return sameValue(left.node, right.node);
      default:
        // Nothing, null, true and false have no content, so equal types suffice. Two missing
        // members therefore compare equal.
        return true;
    }
  }

  // Deep equality of two values of the document, without recursion.
  bool sameValue(std::uint32_t a, std::uint32_t b) {
    // Pairs still to be compared. One mismatch settles the answer, so the order in which they are
    // taken does not matter.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pending{{a, b}};
    std::string keyScratch;
    while (!pending.empty()) {
      const auto [left, right] = pending.back();
      pending.pop_back();
      step();
      const json::Value x = at(left);
      const json::Value y = at(right);
      if (x.kind() != y.kind()) return false;
      switch (x.kind()) {
        case Kind::kNumber:
          if (numberValue(x.numberText()) != numberValue(y.numberText())) return false;
          break;
        case Kind::kString:
          if (x.string() != y.string()) return false;
          break;
        case Kind::kArray: {
          const Nodes xs = elementsOf(x);
          const Nodes ys = elementsOf(y);
          if (xs.size() != ys.size()) return false;
          // Children are only queued here and compared in later rounds, so deep nesting grows this
          // vector and not the call stack.
          for (std::size_t i = 0; i < xs.size(); ++i) pending.emplace_back(xs[i], ys[i]);
          break;
        }
        case Kind::kObject: {
          std::size_t xCount = 0;
          std::size_t yCount = 0;
          for ([[maybe_unused]] const json::Member member : y.members()) ++yCount;
          for (const json::Member member : x.members()) {
            ++xCount;
            const std::string key = member.key.string();
            std::optional<std::uint32_t> match;
            // Members are matched by name, because their order does not count in an object. The
            // scan of y for each member of x makes the work grow with the product of their sizes.
            for (const json::Member other : y.members()) {
              if (keyEquals(other.key, key, keyScratch)) {
                match = other.value.tapeIndex();
                break;
              }
            }
            if (!match) return false;
            pending.emplace_back(member.value.tapeIndex(), *match);
          }
          // The loop above looks up only the names of x. The count catches what y has beyond them:
          // {"a":1} and {"a":1,"b":2} give 1 and 2.
          if (xCount != yCount) return false;
          break;
        }
        default:
          break;
      }
    }
    return true;
  }

  // The tape and the source belong to the document, which must outlive this object and any use of
  // the returned indices.
  const std::uint32_t* tape_;
  std::string_view source_;
  std::uint32_t root_;
  EvaluationLimits limits_;
  std::uint64_t steps_ = 0;
  // Decoding buffer that memberNamed lends to keyEquals, kept as a field so that its memory is
  // reused between lookups.
  std::string scratch_;
  std::map<std::string, std::optional<IRegexp>, std::less<>> regexps_;
};

}  // namespace

std::vector<std::uint32_t> select(const Query& query, json::Value root,
                                  const EvaluationLimits& limits) {
  // Passing the root as the current node as well makes a relative query at the top level start
  // there too.
  return Evaluator(root, limits).run(query, root.tapeIndex());
}

}  // namespace quillbarn::jsonpath
