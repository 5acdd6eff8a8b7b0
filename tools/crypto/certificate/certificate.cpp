#include "tools/crypto/certificate/certificate.h"

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <array>
#include <climits>
#include <ctime>
#include <optional>
#include <utility>

#include "core/command.h"
#include "core/owned.h"

namespace quillbarn {
namespace {

using Bio = Owned<BIO, BIO_free>;
using Certificate = Owned<X509, X509_free>;
using Request = Owned<X509_REQ, X509_REQ_free>;
using Time = Owned<ASN1_TIME, ASN1_TIME_free>;
using Number = Owned<BIGNUM, BN_free>;

void opensslFree(void* memory) { OPENSSL_free(memory); }
using PemBytes = Owned<unsigned char, opensslFree>;
using PemText = Owned<char, opensslFree>;

void freeExtensions(STACK_OF(X509_EXTENSION) * extensions) {
  sk_X509_EXTENSION_pop_free(extensions, X509_EXTENSION_free);
}
using Extensions = Owned<STACK_OF(X509_EXTENSION), freeExtensions>;

// What a memory BIO holds, without the line breaks OpenSSL's printers end with.
std::string textOf(BIO* bio) {
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  std::string text(data, size > 0 ? static_cast<std::size_t>(size) : 0);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// "C = CN, O = 匠匣, CN = example.com": the one-line form of openssl, with UTF-8 left as it is.
std::string nameText(const X509_NAME* name) {
  const Bio bio(BIO_new(BIO_s_mem()));
  if (!bio || X509_NAME_print_ex(bio.get(), name, 0, XN_FLAG_ONELINE & ~ASN1_STRFLGS_ESC_MSB) < 0) {
    return "";
  }
  const std::string text = textOf(bio.get());
  return text.empty() ? "（空）" : text;
}

std::string objectName(const ASN1_OBJECT* object) {
  std::array<char, 128> buffer{};
  const int length = OBJ_obj2txt(buffer.data(), buffer.size(), object, 0);
  return length > 0 ? std::string(buffer.data()) : "未知";
}

std::string timeText(const ASN1_TIME* time) {
  std::tm tm{};
  if (ASN1_TIME_to_tm(time, &tm) != 1) return "无效的时间";
  std::array<char, 32> buffer{};
  std::strftime(buffer.data(), buffer.size(), "%Y-%m-%d %H:%M:%S UTC", &tm);
  return buffer.data();
}

// Whole days from `from` to `to`, rounded toward zero, or nullopt when either is unreadable.
std::optional<int> daysBetween(const ASN1_TIME* from, const ASN1_TIME* to) {
  int days = 0;
  int seconds = 0;
  if (ASN1_TIME_diff(&days, &seconds, from, to) != 1) return std::nullopt;
  return days;
}

std::string validityText(const X509* certificate, std::int64_t nowSeconds) {
  const Time now(ASN1_TIME_set(nullptr, static_cast<std::time_t>(nowSeconds)));
  if (!now) return "无法计算";
  const ASN1_TIME* notBefore = X509_get0_notBefore(certificate);
  const ASN1_TIME* notAfter = X509_get0_notAfter(certificate);
  if (ASN1_TIME_compare(now.get(), notBefore) < 0) {
    const std::optional<int> days = daysBetween(now.get(), notBefore);
    return days ? "尚未生效，" + std::to_string(*days) + " 天后生效" : "无法计算";
  }
  const std::optional<int> days = daysBetween(now.get(), notAfter);
  if (!days) return "无法计算";
  if (ASN1_TIME_compare(now.get(), notAfter) > 0) {
    return "已过期 " + std::to_string(-*days) + " 天";
  }
  return "剩余 " + std::to_string(*days) + " 天";
}

// Upper-case hexadecimal, as `openssl x509 -serial` writes it.
std::string serialText(const ASN1_INTEGER* serial) {
  const Number number(ASN1_INTEGER_to_BN(serial, nullptr));
  if (!number) return "无效的序列号";
  const PemText hex(BN_bn2hex(number.get()));
  return hex ? std::string(hex.get()) : "无效的序列号";
}

std::string keyTypeName(const EVP_PKEY* key) {
  switch (EVP_PKEY_get_base_id(key)) {
    case EVP_PKEY_RSA:
      return "RSA";
    case EVP_PKEY_RSA_PSS:
      return "RSA-PSS";
    case EVP_PKEY_EC:
      return "EC";
    case EVP_PKEY_DSA:
      return "DSA";
    case EVP_PKEY_ED25519:
      return "Ed25519";
    case EVP_PKEY_ED448:
      return "Ed448";
    default:
      return EVP_PKEY_get0_type_name(key) ? EVP_PKEY_get0_type_name(key) : "未知";
  }
}

// "RSA 2048 位", "EC 256 位 (prime256v1)"; a key OpenSSL cannot read is named by its algorithm.
std::string keyText(X509_PUBKEY* publicKey) {
  EVP_PKEY* key = publicKey ? X509_PUBKEY_get0(publicKey) : nullptr;
  if (!key) {
    ERR_clear_error();
    ASN1_OBJECT* algorithm = nullptr;
    if (publicKey) X509_PUBKEY_get0_param(&algorithm, nullptr, nullptr, nullptr, publicKey);
    return "无法读取的公钥 (" + (algorithm ? objectName(algorithm) : std::string("未知")) + ")";
  }
  const int type = EVP_PKEY_get_base_id(key);
  // An Edwards curve names its one size.
  if (type == EVP_PKEY_ED25519 || type == EVP_PKEY_ED448) return keyTypeName(key);
  std::string text = keyTypeName(key) + " " + std::to_string(EVP_PKEY_get_bits(key)) + " 位";
  std::array<char, 80> group{};
  std::size_t length = 0;
  if (type == EVP_PKEY_EC &&
      EVP_PKEY_get_group_name(key, group.data(), group.size(), &length) == 1) {
    text += " (" + std::string(group.data(), length) + ")";
  }
  return text;
}

std::string signatureText(const X509_ALGOR* algorithm) {
  const ASN1_OBJECT* object = nullptr;
  X509_ALGOR_get0(&object, nullptr, nullptr, algorithm);
  return object ? objectName(object) : "未知";
}

std::string fingerprint(const X509* certificate, const EVP_MD* digest) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
  unsigned int length = 0;
  if (X509_digest(certificate, digest, bytes.data(), &length) != 1) return "无法计算";
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    if (i > 0) text += ':';
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

// The extensions shown on a line of their own; the others are listed by name.
constexpr std::array<std::pair<int, std::string_view>, 4> kNamedExtensions{{
    {NID_subject_alt_name, "备用名称 (SAN)"},
    {NID_key_usage, "密钥用法"},
    {NID_ext_key_usage, "扩展密钥用法"},
    {NID_basic_constraints, "基本约束"},
}};

std::string_view namedExtension(int nid) {
  for (const auto& [known, label] : kNamedExtensions) {
    if (known == nid) return label;
  }
  return {};
}

void addExtensions(const STACK_OF(X509_EXTENSION) * extensions, std::vector<Row>& rows) {
  std::string others;
  for (int i = 0; i < sk_X509_EXTENSION_num(extensions); ++i) {
    X509_EXTENSION* extension = sk_X509_EXTENSION_value(extensions, i);
    const ASN1_OBJECT* object = X509_EXTENSION_get_object(extension);
    const std::string critical = X509_EXTENSION_get_critical(extension) ? "（关键）" : "";
    const std::string_view label = namedExtension(OBJ_obj2nid(object));
    if (label.empty()) {
      others += (others.empty() ? "" : "、") + objectName(object) + critical;
      continue;
    }
    const Bio bio(BIO_new(BIO_s_mem()));
    const bool printed = bio && X509V3_EXT_print(bio.get(), extension, 0, 0) == 1;
    ERR_clear_error();
    rows.push_back({std::string(label), (printed ? textOf(bio.get()) : "无法解析") + critical});
  }
  if (!others.empty()) rows.push_back({"其他扩展", others});
}

CertificateCard certificateCard(const X509* certificate, std::int64_t nowSeconds) {
  CertificateCard card;
  auto& rows = card.rows;
  rows.push_back({"主题", nameText(X509_get_subject_name(certificate))});
  rows.push_back({"颁发者", nameText(X509_get_issuer_name(certificate))});
  rows.push_back({"生效时间", timeText(X509_get0_notBefore(certificate))});
  rows.push_back({"过期时间", timeText(X509_get0_notAfter(certificate))});
  rows.push_back({"有效期", validityText(certificate, nowSeconds)});
  rows.push_back({"序列号", serialText(X509_get0_serialNumber(certificate))});
  rows.push_back({"公钥", keyText(X509_get_X509_PUBKEY(certificate))});
  const X509_ALGOR* signature = nullptr;
  X509_get0_signature(nullptr, &signature, certificate);
  rows.push_back({"签名算法", signatureText(signature)});
  addExtensions(X509_get0_extensions(certificate), rows);
  rows.push_back({"SHA-1 指纹", fingerprint(certificate, EVP_sha1())});
  rows.push_back({"SHA-256 指纹", fingerprint(certificate, EVP_sha256())});
  return card;
}

CertificateCard requestCard(X509_REQ* request) {
  CertificateCard card;
  auto& rows = card.rows;
  rows.push_back({"主题", nameText(X509_REQ_get_subject_name(request))});
  rows.push_back({"公钥", keyText(X509_REQ_get_X509_PUBKEY(request))});
  const X509_ALGOR* signature = nullptr;
  X509_REQ_get0_signature(request, nullptr, &signature);
  rows.push_back({"签名算法", signatureText(signature)});
  const Extensions extensions(X509_REQ_get_extensions(request));
  ERR_clear_error();
  if (extensions) addExtensions(extensions.get(), rows);
  return card;
}

enum class Kind { kCertificate, kRequest };

// One certificate or CSR read whole from DER; nullopt when the bytes are neither.
std::optional<CertificateCard> readDer(std::string_view der, Kind kind, std::int64_t nowSeconds) {
  const auto* begin = reinterpret_cast<const unsigned char*>(der.data());
  const auto* next = begin;
  const long length = static_cast<long>(der.size());
  if (kind == Kind::kCertificate) {
    const Certificate certificate(d2i_X509(nullptr, &next, length));
    if (!certificate || next != begin + length) return std::nullopt;
    CertificateCard card = certificateCard(certificate.get(), nowSeconds);
    card.title = "证书";
    return card;
  }
  const Request request(d2i_X509_REQ(nullptr, &next, length));
  if (!request || next != begin + length) return std::nullopt;
  CertificateCard card = requestCard(request.get());
  card.title = "证书签名请求 (CSR)";
  return card;
}

std::optional<Kind> pemKind(std::string_view label) {
  if (label == "CERTIFICATE" || label == "X509 CERTIFICATE") return Kind::kCertificate;
  if (label == "CERTIFICATE REQUEST" || label == "NEW CERTIFICATE REQUEST") return Kind::kRequest;
  return std::nullopt;
}

// Every certificate and CSR block of PEM text, in order; blocks of other kinds (a key pasted
// along) are passed over and never shown.
Expected<std::vector<CertificateCard>> readPem(std::string_view text, std::int64_t nowSeconds) {
  if (text.size() > INT_MAX) return failure("输入过大，无法解析");
  const Bio bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
  if (!bio) return failure(std::string(kOutOfMemory));
  std::vector<CertificateCard> cards;
  for (int block = 1;; ++block) {
    char* name = nullptr;
    char* header = nullptr;
    unsigned char* data = nullptr;
    long length = 0;
    if (PEM_read_bio(bio.get(), &name, &header, &data, &length) != 1) {
      const bool ended = ERR_GET_REASON(ERR_peek_last_error()) == PEM_R_NO_START_LINE;
      ERR_clear_error();
      if (!ended) return failure("第 " + std::to_string(block) + " 个 PEM 块不完整或 Base64 有误");
      break;
    }
    const PemText label(name);
    const PemText headers(header);
    const PemBytes der(data);
    const std::optional<Kind> kind = pemKind(label.get());
    if (!kind) continue;
    std::optional<CertificateCard> card =
        readDer(std::string_view(reinterpret_cast<const char*>(der.get()),
                                 static_cast<std::size_t>(length)),
                *kind, nowSeconds);
    ERR_clear_error();
    if (!card) return failure("第 " + std::to_string(block) + " 个 PEM 块不是有效的证书");
    cards.push_back(std::move(*card));
  }
  if (cards.empty()) return failure("未找到证书或证书签名请求");
  return cards;
}

// A chain's cards are numbered.
void numberCards(std::vector<CertificateCard>& cards) {
  if (cards.size() < 2) return;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i].title.append(" ").append(std::to_string(i + 1)).append(" / ");
    cards[i].title.append(std::to_string(cards.size()));
  }
}

bool blank(std::string_view input) {
  return input.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

}  // namespace

Expected<std::vector<CertificateCard>> readCertificates(std::string_view input,
                                                        std::int64_t nowSeconds) {
  if (blank(input)) return failure("请输入证书内容");
  ERR_clear_error();
  if (input.find("-----BEGIN ") != std::string_view::npos) {
    Expected<std::vector<CertificateCard>> cards = readPem(input, nowSeconds);
    if (cards) numberCards(*cards);
    return cards;
  }
  for (const Kind kind : {Kind::kCertificate, Kind::kRequest}) {
    std::optional<CertificateCard> card = readDer(input, kind, nowSeconds);
    ERR_clear_error();
    if (card) return std::vector<CertificateCard>{std::move(*card)};
  }
  return failure("无法识别的证书：请输入 PEM 文本（-----BEGIN CERTIFICATE-----）或 DER 文件");
}

}  // namespace quillbarn
