/*
 * Wraps libsodium for random secrets, password hashes and sealed messages. The functions that call
 * the library run StartSodium first. Seal and Unseal share one layout, nonce, then authentication
 * tag, then ciphertext, and derive the box key from the caller's key in the same way.
 */
#include "engine/storage/secrets.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <sodium.h>

namespace engine {
namespace {

constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
// What sealing adds to a message: 24 bytes of nonce and 16 of tag, so 100 bytes become 140.
constexpr std::size_t kSealSize = kNonceSize + crypto_secretbox_MACBYTES;

void StartSodium() {
    // A function-local static is initialized once, even when several threads arrive together.
    // sodium_init returns 1 if the library is already running, which also counts as success.
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("libsodium could not be started");
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::array<unsigned char, crypto_secretbox_KEYBYTES> BoxKey(std::string_view key) {
    std::array<unsigned char, crypto_secretbox_KEYBYTES> boxKey{};
    // Hashing brings a key text of any length to the 32 bytes that the box needs, such as the 64
    // digits made from 32 random bytes.
    crypto_generichash(boxKey.data(), boxKey.size(), Bytes(key), key.size(), nullptr, 0);
    return boxKey;
}

}  // namespace

std::string RandomSecret(std::size_t bytes) {
    StartSodium();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), bytes);
    // One more than the digits, for the terminating zero: 16 bytes need 33 characters.
    std::vector<char> digits(bytes * 2 + 1);
    return sodium_bin2hex(digits.data(), digits.size(), random.data(), bytes);
}

std::string HashPassword(std::string_view password) {
    StartSodium();
    const std::string text(password);
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), text.data(), text.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("there is not enough memory to hash a password");
    }
    // The text ends at its first zero and carries the salt and cost settings that verifying needs.
    return hash.data();
}

bool VerifyPassword(std::string_view hash, std::string_view password) {
    StartSodium();
    std::array<char, crypto_pwhash_STRBYTES> terminated{};
    // The library expects a terminated string, so 127 characters still fit and 128 are refused.
    if (hash.size() >= terminated.size()) return false;
    hash.copy(terminated.data(), hash.size());
    const std::string text(password);
    return crypto_pwhash_str_verify(terminated.data(), text.data(), text.size()) == 0;
}

bool IsPasswordHash(std::string_view text) {
    return text.starts_with(crypto_pwhash_STRPREFIX);
}

std::string Seal(std::string_view message, std::string_view key) {
    StartSodium();
    std::string sealed(kSealSize + message.size(), '\0');
    unsigned char* nonce = WritableBytes(sealed);
    // A fresh nonce for each message, stored in front of the box because Unseal needs the same
    // one.
    randombytes_buf(nonce, kNonceSize);
    crypto_secretbox_easy(nonce + kNonceSize, Bytes(message), message.size(), nonce, BoxKey(key).data());
    return sealed;
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view key) {
    StartSodium();
    // Anything shorter would make the subtraction below wrap around. Exactly 40 bytes is a sealed
    // empty message.
    if (sealed.size() < kSealSize) return std::nullopt;
    std::string message(sealed.size() - kSealSize, '\0');
    const std::string_view box = sealed.substr(kNonceSize);
    // The tag is checked before decryption, so a wrong key or an altered byte gives no partial
    // message.
    if (crypto_secretbox_open_easy(WritableBytes(message), Bytes(box), box.size(), Bytes(sealed), BoxKey(key).data()) !=
        0) {
        return std::nullopt;
    }
    return message;
}

}  // namespace engine
