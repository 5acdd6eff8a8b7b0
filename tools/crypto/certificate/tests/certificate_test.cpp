#include "tools/crypto/certificate/certificate.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"
#include "tools/crypto/tests/test_support.h"

namespace quillbarn {
namespace {

using testing_support::readFile;

std::string fixture(const std::string& name) {
  return readFile(std::filesystem::path(QUILLBARN_SOURCE_DIR) /
                  "tools/crypto/certificate/tests/fixtures" / name);
}

// What `openssl x509` (or `openssl req`) printed for a fixture: its "name=value" lines, its
// "Name: value" lines, and the extensions of its text form in order, each with its value line.
struct OpensslRecord {
  std::map<std::string, std::string> fields;
  struct Extension {
    std::string name;
    bool critical;
    std::string value;
  };
  std::vector<Extension> extensions;
};

std::string trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(' ');
  const auto last = line.find_last_not_of(' ');
  return first == std::string::npos ? "" : line.substr(first, last - first + 1);
}

OpensslRecord readRecord(const std::string& name) {
  OpensslRecord record;
  std::istringstream in(fixture(name));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = trimmed(lines[i]);
    if (lines[i].front() != ' ' && line.find('=') != std::string::npos) {
      record.fields.emplace(line.substr(0, line.find('=')), line.substr(line.find('=') + 1));
    } else if (line.starts_with("X509v3 ") && line != "X509v3 extensions:") {
      record.extensions.push_back(
          {line.substr(0, line.find(':')), line.ends_with("critical"), trimmed(lines[i + 1])});
    } else if (line.find(": ") != std::string::npos) {
      record.fields.emplace(line.substr(0, line.find(": ")), line.substr(line.find(": ") + 2));
    }
  }
  return record;
}

// openssl's "2027-01-04 13:27:42Z" as the tool writes it, and as Unix time.
std::string shownTime(const std::string& iso) { return iso.substr(0, 19) + " UTC"; }

std::int64_t unixTime(const std::string& iso) {
  std::tm tm{};
  std::istringstream(iso) >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
  return timegm(&tm);
}

const std::map<std::string, std::string> kExtensionLabels{
    {"X509v3 Subject Alternative Name", "备用名称 (SAN)"},
    {"X509v3 Key Usage", "密钥用法"},
    {"X509v3 Extended Key Usage", "扩展密钥用法"},
    {"X509v3 Basic Constraints", "基本约束"},
};

void addExtensionRows(const OpensslRecord& record, std::vector<Row>& rows) {
  std::string others;
  for (const auto& extension : record.extensions) {
    const std::string critical = extension.critical ? "（关键）" : "";
    const auto label = kExtensionLabels.find(extension.name);
    if (label == kExtensionLabels.end()) {
      others += (others.empty() ? "" : "、") + extension.name + critical;
    } else {
      rows.push_back({label->second, extension.value + critical});
    }
  }
  if (!others.empty()) rows.push_back({"其他扩展", others});
}

// The rows a certificate card must have, read from openssl's record; one day after the start of
// its validity.
std::vector<Row> certificateRows(const OpensslRecord& record, const std::string& key) {
  const auto& f = record.fields;
  const std::int64_t now = unixTime(f.at("notBefore")) + 86400;
  const std::int64_t daysLeft = (unixTime(f.at("notAfter")) - now) / 86400;
  std::vector<Row> rows{
      {"主题", f.at("subject")},
      {"颁发者", f.at("issuer")},
      {"生效时间", shownTime(f.at("notBefore"))},
      {"过期时间", shownTime(f.at("notAfter"))},
      {"有效期", "剩余 " + std::to_string(daysLeft) + " 天"},
      {"序列号", f.at("serial")},
      {"公钥", key},
      {"签名算法", f.at("Signature Algorithm")},
  };
  addExtensionRows(record, rows);
  rows.push_back({"SHA-1 指纹", f.at("sha1 Fingerprint")});
  rows.push_back({"SHA-256 指纹", f.at("sha256 Fingerprint")});
  return rows;
}

std::int64_t oneDayIn(const std::string& recordName) {
  return unixTime(readRecord(recordName).fields.at("notBefore")) + 86400;
}

void expectRows(const std::vector<Row>& shown, const std::vector<Row>& want) {
  ASSERT_EQ(shown.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(shown[i].label, want[i].label);
    EXPECT_EQ(shown[i].value, want[i].value) << want[i].label;
  }
}

// A certificate as openssl reads it, whether it comes as PEM, as DER or inside a chain.
struct CertificateCase {
  std::string file;
  std::size_t card;
  std::string title;
  std::string record;
  std::string key;  // checked against openssl's key lines below
};

void PrintTo(const CertificateCase& c, std::ostream* out) { *out << c.file << " #" << c.card; }

class ReadCertificate : public testing::TestWithParam<CertificateCase> {};

TEST_P(ReadCertificate, ShowsWhatOpensslReads) {
  const CertificateCase& c = GetParam();
  const OpensslRecord record = readRecord(c.record);
  const Expected<std::vector<CertificateCard>> cards =
      readCertificates(fixture(c.file), oneDayIn(c.record));
  ASSERT_TRUE(cards) << cards.error().message;
  ASSERT_GT(cards->size(), c.card);
  EXPECT_EQ((*cards)[c.card].title, c.title);
  expectRows((*cards)[c.card].rows, certificateRows(record, c.key));
  const std::string bits =
      c.key.substr(c.key.find(' ') + 1, c.key.find(" 位") - c.key.find(' ') - 1);
  EXPECT_EQ(record.fields.at("Public-Key"), "(" + bits + " bit)");
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ReadCertificate,
    testing::ValuesIn(std::vector<CertificateCase>{
        {"self_signed.pem", 0, "证书", "self_signed.openssl.txt", "RSA 2048 位"},
        {"chain.pem", 0, "证书 1 / 2", "leaf.openssl.txt", "EC 256 位 (prime256v1)"},
        {"chain.pem", 1, "证书 2 / 2", "ca.openssl.txt", "RSA 2048 位"},
        {"leaf.der", 0, "证书", "leaf.openssl.txt", "EC 256 位 (prime256v1)"},
    }));

TEST(ReadCertificate, TheCurveIsTheOneOpensslNames) {
  EXPECT_EQ(readRecord("leaf.openssl.txt").fields.at("ASN1 OID"), "prime256v1");
}

TEST(ReadCertificate, ReadsARequest) {
  const OpensslRecord record = readRecord("request.openssl.txt");
  const Expected<std::vector<CertificateCard>> cards = readCertificates(fixture("request.pem"), 0);
  ASSERT_TRUE(cards) << cards.error().message;
  ASSERT_EQ(cards->size(), 1u);
  EXPECT_EQ(cards->front().title, "证书签名请求 (CSR)");
  EXPECT_EQ(record.fields.at("Public Key Algorithm"), "ED25519");
  std::vector<Row> want{
      {"主题", record.fields.at("subject")},
      {"公钥", "Ed25519"},
      {"签名算法", record.fields.at("Signature Algorithm")},
  };
  addExtensionRows(record, want);
  expectRows(cards->front().rows, want);
}

// The days left, counted from the page's "now", in each part of the validity.
TEST(ReadCertificate, CountsTheDaysFromNow) {
  const OpensslRecord record = readRecord("leaf.openssl.txt");
  const std::int64_t start = unixTime(record.fields.at("notBefore"));
  const std::int64_t end = unixTime(record.fields.at("notAfter"));
  const std::vector<std::pair<std::int64_t, std::string>> cases{
      {start - 2 * 86400 - 1, "尚未生效，2 天后生效"},
      {start - 1, "尚未生效，0 天后生效"},
      {start, "剩余 825 天"},
      {end - 86400, "剩余 1 天"},
      {end - 1, "剩余 0 天"},
      {end, "剩余 0 天"},
      {end + 1, "已过期 0 天"},
      {end + 3 * 86400 + 43200, "已过期 3 天"},
  };
  for (const auto& [now, validity] : cases) {
    const Expected<std::vector<CertificateCard>> cards = readCertificates(fixture("leaf.der"), now);
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->front().rows[4].value, validity) << now - start;
  }
}

// A key pasted along with the certificate is passed over and never shown.
TEST(ReadCertificate, PassesOverOtherBlocks) {
  const std::string key =
      "-----BEGIN PRIVATE KEY-----\nMC4CAQAwBQYDK2VwBCIEIA==\n-----END PRIVATE KEY-----\n";
  const Expected<std::vector<CertificateCard>> cards =
      readCertificates("说明文字\n" + key + fixture("self_signed.pem") + "结尾", 0);
  ASSERT_TRUE(cards) << cards.error().message;
  ASSERT_EQ(cards->size(), 1u);
  for (const Row& row : cards->front().rows) {
    EXPECT_EQ(row.value.find("MC4CAQ"), std::string::npos);
  }
}

struct FailureCase {
  std::string input;
  std::string message;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << quoted(c.input.substr(0, 60)); }

class RefuseCertificate : public testing::TestWithParam<FailureCase> {};

TEST_P(RefuseCertificate, WithTheMessage) {
  EXPECT_EQ(messageOf(readCertificates(GetParam().input, 0)).value_or(""), GetParam().message);
}

const std::string kUnrecognised =
    "无法识别的证书：请输入 PEM 文本（-----BEGIN CERTIFICATE-----）或 DER 文件";

std::string pemBlock(const std::string& label, const std::string& base64) {
  return "-----BEGIN " + label + "-----\n" + base64 + "\n-----END " + label + "-----\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefuseCertificate,
    testing::ValuesIn(std::vector<FailureCase>{
        {"", "请输入证书内容"},
        {" \n\t\r\n", "请输入证书内容"},
        {"hello", kUnrecognised},
        {fixture("leaf.der").substr(0, 600), kUnrecognised},
        {fixture("leaf.der") + "x", kUnrecognised},
        {std::string("\x30\x80", 2), kUnrecognised},
        {pemBlock("PUBLIC KEY", "MCowBQYDK2VwAyEA"), "未找到证书或证书签名请求"},
        {pemBlock("CERTIFICATE", "aGVsbG8="), "第 1 个 PEM 块不是有效的证书"},
        {fixture("self_signed.pem") + pemBlock("CERTIFICATE REQUEST", "aGVsbG8="),
         "第 2 个 PEM 块不是有效的证书"},
        {pemBlock("CERTIFICATE", "@@@@"), "第 1 个 PEM 块不完整或 Base64 有误"},
        {"-----BEGIN CERTIFICATE-----\nMIIB\n", "第 1 个 PEM 块不完整或 Base64 有误"},
    }));

}  // namespace
}  // namespace quillbarn
