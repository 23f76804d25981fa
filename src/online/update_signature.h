// The live update runs nothing that we did not sign. An update archive carries an Ed25519 signature and its
// manifest in its ZIP comment: "velmora-ed25519:", 128 hex digits, LF, then the manifest's text. The
// signature covers the manifest's text followed by the archive's bytes as they are without that comment (the
// end record's comment length read as 0), so neither can be changed or swapped. The game trusts one public
// key, a setting.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "online/update_manifest.h"

namespace velmora {

using Ed25519Signature = std::array<uint8_t, 64>;
using Ed25519PublicKey = std::array<uint8_t, 32>;

inline constexpr std::string_view kSignaturePrefix = "velmora-ed25519:";
// The key the game trusts unless the setting UpdatePublicKey names another (64 hex digits).
inline constexpr std::string_view kDefaultUpdatePublicKey =
    "46bda6ebadf849e72a6a7d77e8dc729819063fac674ce7a98657a5e14f0ca46d";

// The cryptography itself, from a library the game links.
class SignatureVerifier {
public:
    virtual ~SignatureVerifier() = default;
    virtual bool Verify(std::string_view message, const Ed25519Signature& signature, const Ed25519PublicKey& key) = 0;
};

struct SignedArchive {
    std::string message;      // what the signature covers: the manifest's text, then the archive without comment
    std::string manifestText; // as it stands in the comment (empty in archives signed before manifests existed)
    Ed25519Signature signature{};
};

// Splits a signed archive; nothing when it carries no well-formed signature comment.
std::optional<SignedArchive> SplitSignedArchive(std::string_view archive);
// The archive as it is signed: its end record without a comment. Nothing when it has no end record or
// already carries a comment.
std::optional<std::string> UnsignedArchive(std::string_view archive);
// The bytes a signature covers.
std::string SignedMessage(std::string_view manifestText, std::string_view unsignedArchive);
// The archive with the signature and the manifest put into its comment.
std::string AttachSignature(std::string_view unsignedArchive, std::string_view manifestText,
                            const Ed25519Signature& signature);

std::optional<Ed25519PublicKey> ParsePublicKey(std::string_view hex);
std::string HexText(const uint8_t* bytes, std::size_t count);

struct SignatureCheck {
    bool ok = false;
    std::string error;                      // German, for the log and the player
    std::optional<UpdateManifest> manifest; // once the signature holds and the manifest reads
};

// The signature and the manifest's form; what the manifest says is not judged here.
SignatureCheck CheckUpdateSignature(std::string_view archive, std::string_view publicKeyHex,
                                    SignatureVerifier& verifier);

struct ArchiveCheck {
    bool ok = false;
    bool current = false; // signed and sound, but the running version is the same: there is nothing to update
    std::string error;    // German, for the log and the player
};

// All the game asks of an archive before it unpacks it: our signature, a manifest for this product, a version
// newer than the running one, and a day no later than the manifest's last.
ArchiveCheck CheckUpdateArchive(std::string_view archive, std::string_view publicKeyHex, SignatureVerifier& verifier,
                                std::string_view runningVersion, const CalendarDate& today);

} // namespace velmora
