/*
 * Wraps libsodium's Ed25519 calls for update archives: checking a detached signature, making a new
 * key pair as hex text, and signing an archive together with its manifest's text. The three public
 * functions report failure by returning false or nothing rather than throwing. Verify and
 * NewKeyPair consult Ready before touching the library. SignArchive wipes the binary secret key
 * after use.
 */
#include "online/ed25519_sodium.h"

#include <sodium.h>

namespace velmora {
namespace {

bool Ready() {
    // The function-local static runs sodium_init once, on the first call, and every later call
    // returns the stored result; sodium_init returns 0 on success and 1 when already initialised,
    // so ">= 0" accepts both.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::optional<std::string> ParseSecret(std::string_view hex) {
    std::string bytes(crypto_sign_SECRETKEYBYTES, '\0');
    std::size_t length = 0;
    // Exactly two hex digits per key byte, nothing skipped (no ignore set) and every byte filled;
    // 127 or 129 digits are refused before any decoding.
    if (hex.size() != 2 * crypto_sign_SECRETKEYBYTES ||
        sodium_hex2bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), hex.data(), hex.size(), nullptr,
                       &length, nullptr) != 0 ||
        length != bytes.size())
        return std::nullopt;
    return bytes;
}

} // namespace

bool SodiumVerifier::Verify(std::string_view message, const Ed25519Signature& signature, const Ed25519PublicKey& key) {
    // Without a ready library the answer is simply "not verified".
    return Ready() &&
           crypto_sign_verify_detached(signature.data(), reinterpret_cast<const unsigned char*>(message.data()),
                                       message.size(), key.data()) == 0;
}

std::optional<Ed25519KeyPair> NewKeyPair() {
    if (!Ready()) return std::nullopt;
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    if (crypto_sign_keypair(publicKey, secretKey) != 0) return std::nullopt;
    Ed25519KeyPair pair{HexText(secretKey, sizeof secretKey), HexText(publicKey, sizeof publicKey)};
    // Only the binary copy is wiped here; the hex text in pair is what the caller receives.
    sodium_memzero(secretKey, sizeof secretKey);
    return pair;
}

std::optional<std::string> SignArchive(std::string_view unsignedArchive, std::string_view manifestText,
                                       std::string_view secretHex) {
    const auto archive = UnsignedArchive(unsignedArchive);
    auto secret = ParseSecret(secretHex);
    if (!Ready() || !archive || !secret) return std::nullopt;
    const std::string message = SignedMessage(manifestText, *archive);
    Ed25519Signature signature{};
    const int result =
        crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(message.data()),
                             message.size(), reinterpret_cast<const unsigned char*>(secret->data()));
    // Wiped before the result is checked, so the key bytes are cleared on both the failing and the
    // succeeding path.
    sodium_memzero(secret->data(), secret->size());
    if (result != 0) return std::nullopt;
    return AttachSignature(*archive, manifestText, signature);
}

} // namespace velmora
