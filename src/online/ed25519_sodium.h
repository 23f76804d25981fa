// Ed25519 from libsodium: checking an update's signature, and signing one with the project's tool.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/update_signature.h"

namespace velmora {

class SodiumVerifier final : public SignatureVerifier {
public:
    bool Verify(std::string_view message, const Ed25519Signature& signature, const Ed25519PublicKey& key) override;
};

struct Ed25519KeyPair {
    std::string secretHex; // 128 hex digits; keep it away from the repository
    std::string publicHex; // 64 hex digits; the game's setting UpdatePublicKey
};

std::optional<Ed25519KeyPair> NewKeyPair();
// Signs an archive that carries no comment together with its manifest's text; nothing for a bad key or archive.
std::optional<std::string> SignArchive(std::string_view unsignedArchive, std::string_view manifestText,
                                       std::string_view secretHex);

} // namespace velmora
