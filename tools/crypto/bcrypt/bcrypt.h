#pragma once

// bcrypt password hashes through libxcrypt: new hashes are "$2b$" with a fresh random salt;
// "$2a$", "$2b$" and "$2y$" hashes are verified.

#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// The work factors the tool offers for new hashes.
inline constexpr int kMinBcryptCost = 4;
inline constexpr int kMaxBcryptCost = 14;

// The cost of `hash` when it is a bcrypt hash: "$2a$", "$2b$" or "$2y$", a two-digit cost from
// 04 to 31, "$", and 53 characters of bcrypt's Base64 alphabet (22 of salt, 31 of hash).
std::optional<int> parseBcryptHash(std::string_view hash);

// bcrypt of the password bytes under `setting` (a salt "$2b$10$" + 22 characters, or a whole
// hash); nullopt when libxcrypt refuses the setting.
std::optional<std::string> bcryptCrypt(std::string_view password, std::string_view setting);

// Writes a new "$2b$" hash of the UTF-8 form of `passwordWtf8` at `cost`; or fails with the
// message.
Expected<> hashBcryptPassword(std::string_view passwordWtf8, int cost, TextSink& out);

// Whether the UTF-8 form of `passwordWtf8` matches `hash` (white space around it is ignored); or
// the message.
Expected<bool> verifyBcryptPassword(std::string_view passwordWtf8, std::string_view hash);

inline constexpr std::string_view kBcryptMatch = "密码匹配";
inline constexpr std::string_view kBcryptMismatch = "密码不匹配";

}  // namespace quillbarn
