#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Everything here is safe on any thread.
namespace engine {

/// Unguessable bytes, written as twice as many hexadecimal digits.
std::string RandomSecret(std::size_t bytes = 16);

/// A salted Argon2id hash as text of fewer than 128 characters. Slow on purpose: keep it off the main thread.
std::string HashPassword(std::string_view password);

/// Whether the hash was made from this password; false also when it is no hash at all. As slow as making one.
bool VerifyPassword(std::string_view hash, std::string_view password);

/// Whether the text has the form of what HashPassword makes, rather than that of a password kept as it is.
bool IsPasswordHash(std::string_view text);

/// Encrypts and authenticates a message under a key that came from RandomSecret().
std::string Seal(std::string_view message, std::string_view key);

/// The message that Seal() was given; nothing when the key is another or a byte has changed.
std::optional<std::string> Unseal(std::string_view sealed, std::string_view key);

}  // namespace engine
