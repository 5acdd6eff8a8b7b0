#pragma once

// RSA key pairs: modulus of the chosen size, public exponent 65537, meant for RSA-OAEP with
// SHA-256 (a use that does not change the exported bytes). The public key is exported as DER
// SubjectPublicKeyInfo, the private key as DER PKCS#8 PrivateKeyInfo, each as one line of
// Base64.

#include <string>

#include "core/failure.h"
#include "tools/crypto/secret.h"

namespace quillbarn {

struct RsaKeyPair {
  std::string publicKey;    // Base64 of the SubjectPublicKeyInfo
  SecretString privateKey;  // Base64 of the PrivateKeyInfo
};

// The sizes the tool offers.
bool isOfferedRsaSize(long long bits);

// A fresh key pair of `bits` bits; or "密钥生成失败" when the size is not offered or generation or
// export fails.
Expected<RsaKeyPair> generateRsaKeyPair(int bits);

}  // namespace quillbarn
