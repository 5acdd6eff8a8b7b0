/*
 * Makes and checks bcrypt hashes with libxcrypt. Both public operations turn the password into
 * UTF-8, reject an empty one or one with U+0000, and then run bcryptCrypt. Hashing passes it a
 * newly generated salt; verification passes the stored hash itself, which carries the salt and
 * cost, and compares the result. Password copies are held in SecretString, and libxcrypt's work
 * area is wiped before it is freed.
 */
#include "tools/crypto/bcrypt/bcrypt.h"

#include <crypt.h>
#include <openssl/crypto.h>

#include <array>
#include <memory>

#include "core/text/whitespace.h"
#include "tools/crypto/secret.h"

namespace quillbarn {
namespace {

// bcrypt reads at most this many bytes of a password.
constexpr std::size_t kMaxPasswordBytes = 72;
// "$2b$10$" takes 7 characters, the salt 22 and the hash 31.
constexpr std::size_t kHashLength = 60;
constexpr std::string_view kAlphabet =
    "./ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

constexpr const char* kNoPassword = "请输入密码";
constexpr const char* kHashFailed = "Bcrypt 哈希计算失败";
constexpr const char* kInvalidHash = "无效的 Bcrypt 哈希";

// libxcrypt's work area holds key material: wiped after every use.
struct WipedCryptData {
  void operator()(crypt_data* data) const {
    // A plain memset just before the delete could be optimized away; OPENSSL_cleanse is not.
    OPENSSL_cleanse(data, sizeof *data);
    delete data;
  }
};

// The 72-byte limit is left out here because verification shares this check and accepts longer
// passwords.
Expected<> checkPassword(std::string_view password) {
  if (password.empty()) return failure(kNoPassword);
  // crypt() reads the password as a C string: it would hash only what precedes a U+0000.
  if (password.find('\0') != std::string_view::npos) return failure("密码不能包含空字符 (U+0000)");
  return {};
}

}  // namespace

std::optional<int> parseBcryptHash(std::string_view hash) {
  // The length is tested first, which makes the fixed indexes below valid.
  if (hash.size() != kHashLength || !hash.starts_with("$2") || hash[3] != '$' || hash[6] != '$') {
    return std::nullopt;
  }
  if (hash[2] != 'a' && hash[2] != 'b' && hash[2] != 'y') return std::nullopt;
  if (hash[4] < '0' || hash[4] > '9' || hash[5] < '0' || hash[5] > '9') return std::nullopt;
  const int cost = (hash[4] - '0') * 10 + (hash[5] - '0');
  if (cost < 4 || cost > 31) return std::nullopt;
  if (hash.find_first_not_of(kAlphabet, 7) != std::string_view::npos) return std::nullopt;
  return cost;
}

std::optional<std::string> bcryptCrypt(std::string_view password, std::string_view setting) {
  const SecretString phrase(password);
  const std::string settingText(setting);
  // The braces zero the structure, the state libxcrypt expects before its first use.
  const std::unique_ptr<crypt_data, WipedCryptData> data(new crypt_data{});
  const char* hashed = crypt_rn(phrase.c_str(), settingText.c_str(), data.get(), sizeof *data);
  // Failure may show as null or as a string starting with "*"; neither may pass for a hash.
  if (hashed == nullptr || hashed[0] == '*') return std::nullopt;
  return std::string(hashed);
}

Expected<> hashBcryptPassword(std::string_view passwordWtf8, int cost, TextSink& out) {
  const SecretString password = secretUtf8(passwordWtf8);
  if (Expected<> checked = checkPassword(password.view()); !checked) return checked;
  // Counted after conversion to UTF-8: 25 Chinese characters of 3 bytes are 75 and are refused,
  // not cut.
  if (password.size() > kMaxPasswordBytes) {
    return failure("密码过长：Bcrypt 只使用密码的前 72 个字节 (UTF-8)");
  }
  std::array<char, CRYPT_GENSALT_OUTPUT_SIZE> salt{};
  // No random bytes given: libxcrypt draws the salt from the system's secure source.
  if (cost < kMinBcryptCost || cost > kMaxBcryptCost ||
      crypt_gensalt_rn("$2b$", static_cast<unsigned long>(cost), nullptr, 0, salt.data(),
                       static_cast<int>(salt.size())) == nullptr) {
    return failure(kHashFailed);
  }
  const std::optional<std::string> hash = bcryptCrypt(password.view(), salt.data());
  if (!hash) return failure(kHashFailed);
  out.write(*hash);
  return {};
}

Expected<bool> verifyBcryptPassword(std::string_view passwordWtf8, std::string_view hash) {
  const SecretString password = secretUtf8(passwordWtf8);
  if (Expected<> checked = checkPassword(password.view()); !checked) {
    return failure(checked.error());
  }
  hash = trimWhitespace(hash);
  if (hash.empty()) return failure("请输入哈希值");
  // Must come before bcryptCrypt, since libxcrypt also accepts settings of other schemes such as
  // "$6$".
  if (!parseBcryptHash(hash)) return failure(kInvalidHash);
  const std::optional<std::string> computed = bcryptCrypt(password.view(), hash);
  if (!computed) return failure(kInvalidHash);
  // Equal sizes keep the comparison within both buffers, and CRYPTO_memcmp takes the same time
  // wherever the bytes differ.
  return computed->size() == hash.size() &&
         CRYPTO_memcmp(computed->data(), hash.data(), hash.size()) == 0;
}

}  // namespace quillbarn
