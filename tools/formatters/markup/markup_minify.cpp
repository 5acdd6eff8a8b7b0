#include "tools/formatters/markup/markup_minify.h"

#include <deque>
#include <optional>
#include <string>

#include "tools/formatters/markup/html_flow.h"
#include "tools/formatters/markup/markup_scanner.h"

namespace quillbarn {
namespace {

// Writes in chunks of this size, so that a large document is never held twice.
constexpr std::size_t kChunk = std::size_t{1} << 20;
// How far past white space to look for the text it may be one text with (HtmlFlow::transparent);
// white space with more than this many such tags after it stays as it is.
constexpr std::size_t kLookAhead = 64;

class TokenQueue {
 public:
  TokenQueue(std::string_view text, bool html) : scanner_(text, html) {}

  // The token `k` places ahead, or nullopt past the last.
  const MarkupToken* peek(std::size_t k) {
    while (ahead_.size() <= k) {
      std::optional<MarkupToken> token = scanner_.next();
      if (!token) return nullptr;
      ahead_.push_back(*token);
    }
    return &ahead_[k];
  }
  void pop() { ahead_.pop_front(); }

 private:
  MarkupScanner scanner_;
  std::deque<MarkupToken> ahead_;
};

// Whether the white space just read ends, with the tags and white space after it that leave
// the tree as it is, at a tag rather than at text (the queue's first token is the white space).
bool endsAtTag(TokenQueue& queue, const HtmlFlow& flow) {
  for (std::size_t k = 1; k <= kLookAhead; ++k) {
    const MarkupToken* token = queue.peek(k);
    if (token == nullptr) return true;
    if (token->isMarkup() ? !flow.transparent(*token) : !isMarkupSpace(token->text)) {
      return token->isMarkup();
    }
  }
  return false;
}

}  // namespace

void minifyMarkup(std::string_view text, bool html, TextSink& out) {
  TokenQueue queue(text, html);
  HtmlFlow flow;
  std::string chunk;
  chunk.reserve(kChunk + 4096);
  bool afterMarkup = false;  // since the last tag (in HTML, one that changes the tree), only space
  while (const MarkupToken* token = queue.peek(0)) {
    const MarkupToken* following = queue.peek(1);
    const bool alone = token->kind == MarkupKind::kText && afterMarkup && following &&
                       following->isMarkup() && isMarkupSpace(token->text);
    if (!alone || (html && (!flow.follows() || !endsAtTag(queue, flow)))) {
      chunk.append(token->text);
    } else if (html && !flow.spaceHiddenBefore(*following)) {
      chunk.push_back(' ');
    }
    if (chunk.size() >= kChunk) {
      out.write(chunk);
      chunk.clear();
    }
    if (token->isMarkup()) {
      afterMarkup = afterMarkup || !html || !flow.transparent(*token);
    } else if (!isMarkupSpace(token->text) || token->kind == MarkupKind::kRawText) {
      afterMarkup = false;
    }
    if (html) flow.read(*token);
    queue.pop();
  }
  out.write(chunk);
}

}  // namespace quillbarn
