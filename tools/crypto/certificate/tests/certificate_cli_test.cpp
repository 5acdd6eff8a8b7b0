// The certificate reader's faces: the command certificate_read and `quillbarn-cli cert`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cli/cli_io.h"
#include "core/command.h"
#include "tests/support/cli_run.h"
#include "tests/support/command_call.h"
#include "tools/crypto/tests/test_support.h"

namespace quillbarn {
namespace {

const std::string kFixtures = QUILLBARN_SOURCE_DIR "/tools/crypto/certificate/tests/fixtures/";

// The CSR as PEM inside a JSON string.
std::string requestJson() {
  std::string text;
  for (const char c : testing_support::readFile(kFixtures + "request.pem")) {
    text += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return "\"" + text + "\"";
}

class CertificateCommand : public testing::TestWithParam<CommandCall> {};

TEST_P(CertificateCommand, Replies) { expectReply(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Calls, CertificateCommand,
    testing::ValuesIn(std::vector<CommandCall>{
        {"certificate_read", R"({"text":"","now":0})", false, "请输入证书内容"},
        {"certificate_read", "{\"text\":" + requestJson() + ",\"now\":1700000000000}", true,
         R"json({"cards":[{"title":"证书签名请求 (CSR)","rows":[)json"
         R"json({"label":"主题","value":"O = Quillbarn, CN = csr.example"},)json"
         R"json({"label":"公钥","value":"Ed25519"},{"label":"签名算法","value":"ED25519"},)json"
         R"json({"label":"备用名称 (SAN)","value":"DNS:csr.example, DNS:www.csr.example"},)json"
         R"json({"label":"密钥用法","value":"Digital Signature"}]}]})json"},
        {"certificate_read", R"({"text":"x","now":1e3})", false,
         "命令 certificate_read 的参数 now 必须是 -62167219200000 到 253402300799999 之间的整数"},
    }));

TEST(CertCli, ReadsDerFromAFileOrStandardInput) {
  const std::string der = testing_support::readFile(kFixtures + "leaf.der");
  const CliRun fromFile = runCliWith({"cert", kFixtures + "leaf.der"});
  const CliRun fromInput = runCliWith({"cert"}, der);
  EXPECT_EQ(fromFile.status, 0) << fromFile.err;
  EXPECT_TRUE(fromFile.out.starts_with("证书\n主题: CN = leaf.example\n")) << fromFile.out;
  EXPECT_EQ(fromInput.out, fromFile.out);
  const CliRun chain = runCliWith({"cert", kFixtures + "chain.pem"});
  EXPECT_NE(chain.out.find("\n\n证书 2 / 2\n主题: O = Quillbarn Test CA, CN = Test Root\n"),
            std::string::npos);
}

TEST(CertCli, FailsWithTheMessageOrTheUsage) {
  const CliRun bad = runCliWith({"cert"}, "hello");
  EXPECT_EQ(bad.status, kCliFailure);
  EXPECT_EQ(bad.err, "无法识别的证书：请输入 PEM 文本（-----BEGIN CERTIFICATE-----）或 DER 文件\n");
  EXPECT_EQ(runCliWith({"cert", "a.pem", "b.pem"}).status, kCliUsageError);
}

}  // namespace
}  // namespace quillbarn
