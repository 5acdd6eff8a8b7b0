// Reads arbitrary bytes as PEM text or DER. A DER certificate or CSR that is read reads the same
// once armoured as PEM; nothing may crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/base64.h"
#include "tools/crypto/certificate/certificate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillbarn;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const Expected<std::vector<CertificateCard>> cards = readCertificates(input, 1700000000);
  if (!cards) return 0;
  if (cards->empty()) std::abort();
  if (input.find("-----BEGIN ") != std::string_view::npos) return 0;
  const std::string label = cards->front().title == "证书" ? "CERTIFICATE" : "CERTIFICATE REQUEST";
  const Expected<std::vector<CertificateCard>> armoured = readCertificates(
      "-----BEGIN " + label + "-----\n" + encodeBase64(input) + "\n-----END " + label + "-----\n",
      1700000000);
  if (!armoured || armoured->size() != 1) std::abort();
  const auto& rows = cards->front().rows;
  const auto& again = armoured->front().rows;
  if (rows.size() != again.size()) std::abort();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].label != again[i].label || rows[i].value != again[i].value) std::abort();
  }
  return 0;
}
