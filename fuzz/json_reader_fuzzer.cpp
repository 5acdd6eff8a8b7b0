// Reads arbitrary bytes as JSON. Whatever is accepted must write back, in both layouts, as JSON
// that reads again and writes the same, and building it anew from its values must give the same
// text; nothing may crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "core/json/json.h"

using quillbarn::json::Layout;

namespace {

// Inputs are short, so recursion stays shallow here.
void rebuild(quillbarn::json::Value value, quillbarn::json::Builder& builder) {
  using quillbarn::json::Kind;
  switch (value.kind()) {
    case Kind::kNull:
      builder.null();
      break;
    case Kind::kFalse:
      builder.boolean(false);
      break;
    case Kind::kTrue:
      builder.boolean(true);
      break;
    case Kind::kNumber:
      if (!builder.number(value.numberText())) std::abort();
      break;
    case Kind::kString:
      builder.string(value.string());
      break;
    case Kind::kArray:
      builder.beginArray();
      for (const quillbarn::json::Value element : value.elements()) rebuild(element, builder);
      builder.end();
      break;
    case Kind::kObject:
      builder.beginObject();
      for (const quillbarn::json::Member member : value.members()) {
        builder.key(member.key.string());
        rebuild(member.value, builder);
      }
      builder.end();
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const quillbarn::json::ParseResult parsed = quillbarn::json::parse(text);
  if (!parsed.ok()) {
    parsed.error->describe(text);
    return 0;
  }
  const std::string compact = quillbarn::json::toText(parsed.document.root(), Layout::kCompact);
  const std::string pretty = quillbarn::json::toText(parsed.document.root(), Layout::kPretty);
  quillbarn::json::Builder builder;
  rebuild(parsed.document.root(), builder);
  const quillbarn::json::Document rebuilt = std::move(builder).finish();
  if (quillbarn::json::toText(rebuilt.root(), Layout::kCompact) != compact) std::abort();
  for (const std::string& written : {compact, pretty}) {
    const quillbarn::json::ParseResult again = quillbarn::json::parse(written);
    if (!again.ok()) std::abort();
    if (quillbarn::json::toText(again.document.root(), Layout::kCompact) != compact) std::abort();
  }
  return 0;
}
