#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/rows.h"

namespace quillbarn {

// What one certificate or certificate signing request holds, in the order it is read.
struct CertificateCard {
  std::string title;
  std::vector<Row> rows;  // a caption such as "主题" and its value
};

// "证书解析": reads the certificates (a chain in order) and CSRs of PEM text, or one certificate or
// CSR in DER. The days left count from `nowSeconds` (Unix time).
Expected<std::vector<CertificateCard>> readCertificates(std::string_view input,
                                                        std::int64_t nowSeconds);

}  // namespace quillbarn
