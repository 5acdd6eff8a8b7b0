/*
 * Turns a file's bytes into UTF-8 by trying encodings from the surest sign to the weakest: UTF-16
 * marks, a search for NUL bytes, UTF-8 validity, and last ICU's guess. fileText makes these
 * choices and copies only when it converts; decodeTextFile wraps it for callers that need a string
 * of their own.
 */
#include "text_file.h"

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>

#include <cstring>
#include <memory>

#include "core/text/utf8.h"

namespace quillbarn {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr std::size_t kBinaryProbe = 8192;
// ICU's confidence runs from 0 to 100; below this its guess is often another legacy encoding.
constexpr int32_t kConfidentEnough = 50;
constexpr std::string_view kTooLargeToConvert = "文件过大，无法转换其文本编码";

struct CloseDetector {
  void operator()(UCharsetDetector* detector) const { ucsdet_close(detector); }
};

Expected<std::string> convertToUtf8(const char* from, std::string_view bytes) {
  // ICU counts in int32_t, and the UTF-8 may take up to three bytes for two.
  if (bytes.size() > INT32_MAX / 2) return failure(std::string(kTooLargeToConvert));
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = static_cast<int32_t>(bytes.size());
  // Without a buffer ICU only counts the bytes needed and reports an overflow, which is the
  // expected answer here; an empty result reports none.
  const int32_t needed = ucnv_convert("UTF-8", from, nullptr, 0, bytes.data(), length, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
    return failure(std::string(kUnknownEncoding));
  }
  std::string text(static_cast<std::size_t>(needed), '\0');
  // ICU functions do nothing when handed a failed status, so the overflow has to be cleared first.
  status = U_ZERO_ERROR;
  ucnv_convert("UTF-8", from, text.data(), needed, bytes.data(), length, &status);
  if (U_FAILURE(status)) return failure(std::string(kUnknownEncoding));
  return text;
}

bool confidentlyGb18030(std::string_view bytes) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCharsetDetector, CloseDetector> detector(ucsdet_open(&status));
  if (U_FAILURE(status)) return false;
  ucsdet_setText(detector.get(), bytes.data(), static_cast<int32_t>(bytes.size()), &status);
  // The match belongs to the detector and is valid only while that stays open.
  const UCharsetMatch* match = ucsdet_detect(detector.get(), &status);
  if (U_FAILURE(status) || !match) return false;
  const char* name = ucsdet_getName(match, &status);
  const int32_t confidence = ucsdet_getConfidence(match, &status);
  return U_SUCCESS(status) && name && std::strcmp(name, "GB18030") == 0 &&
         confidence >= kConfidentEnough;
}

}  // namespace

// The view returned points into `bytes` or `decoded`, so both must outlive it.
Expected<std::string_view> fileText(std::string_view bytes, std::string& decoded) {
  auto converted = [&decoded](const char* from,
                              std::string_view encoded) -> Expected<std::string_view> {
    Expected<std::string> text = convertToUtf8(from, encoded);
    if (!text) return failure(text.error());
    decoded = std::move(*text);
    return std::string_view(decoded);
  };
  // UTF-16 comes before the NUL search because it stores each ASCII character with a zero byte and
  // would be taken for binary.
  if (bytes.starts_with(kUtf16LeMark)) return converted("UTF-16LE", bytes.substr(2));
  if (bytes.starts_with(kUtf16BeMark)) return converted("UTF-16BE", bytes.substr(2));
  if (bytes.substr(0, kBinaryProbe).find('\0') != std::string_view::npos) {
    return failure(std::string(kNotTextFile));
  }
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  // Plain ASCII passes here too, so the detector sees only bytes that are not UTF-8.
  if (isValidUtf8(bytes)) return bytes;
  if (confidentlyGb18030(bytes)) return converted("GB18030", bytes);
  return failure(std::string(kUnknownEncoding));
}

Expected<std::string> decodeTextFile(std::string_view bytes) {
  std::string decoded;
  Expected<std::string_view> text = fileText(bytes, decoded);
  if (!text) return failure(text.error());
  // A view that starts at `decoded` means a conversion filled it, and the string can be moved out;
  // otherwise the view lies in the caller's bytes and is copied.
  return text->data() == decoded.data() ? std::move(decoded) : std::string(*text);
}

}  // namespace quillbarn
