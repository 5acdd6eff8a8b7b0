// Reads arbitrary bytes as XML and as JSON. JSON made from XML writes as XML that reads back as
// the same JSON, and so does JSON once it has been to XML and back; nothing may crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/text/text_sink.h"
#include "tools/converters/xml_json/xml_json.h"

namespace {

using namespace quillbarn;

void expectSettled(std::string_view json) {
  StringSink xml;
  if (!jsonToXml(json, xml)) std::abort();
  StringSink again;
  if (!xmlToJson(xml.text, again) || again.text != json) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (StringSink json; xmlToJson(text, json)) expectSettled(json.text);
  if (StringSink xml; jsonToXml(text, xml)) {
    StringSink json;
    if (!xmlToJson(xml.text, json)) std::abort();
    expectSettled(json.text);
  }
  return 0;
}
