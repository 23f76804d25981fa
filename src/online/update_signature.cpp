/*
 * Finds, reads and writes the signature comment of a ZIP archive and judges a signed update.
 * EndRecord locates the end record. SplitSignedArchive cuts its comment into signature and
 * manifest text and rebuilds the bytes that were signed. On the signing side, UnsignedArchive,
 * SignedMessage and AttachSignature produce those same bytes. CheckUpdateSignature verifies them
 * through the SignatureVerifier before it parses the manifest, and CheckUpdateArchive adds
 * CheckUpdateManifest's verdict on what the manifest says.
 */
#include "online/update_signature.h"

#include <cstring>

namespace velmora {
namespace {

constexpr std::string_view kEndRecordMarker{"PK\x05\x06", 4};
constexpr std::size_t kEndRecordSize = 22;       // without its comment
constexpr std::size_t kCommentLengthOffset = 20; // little-endian 16 bits
// 128 hex digits are the 64 bytes of an Ed25519 signature.
constexpr std::size_t kSignatureHexDigits = 128;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

template <std::size_t N> std::optional<std::array<uint8_t, N>> ParseHex(std::string_view hex) {
    // Two digits per byte, upper or lower case: a 32-byte key needs exactly 64 digits.
    if (hex.size() != 2 * N) return std::nullopt;
    std::array<uint8_t, N> bytes{};
    for (std::size_t i = 0; i < N; ++i) {
        const int high = HexValue(hex[2 * i]), low = HexValue(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return bytes;
}

// The end record: the one whose comment reaches exactly to the archive's end.
std::optional<std::size_t> EndRecord(std::string_view archive) {
    if (archive.size() < kEndRecordSize) return std::nullopt;
    // Starts at size - 22, the last place a whole record fits, and walks back to 0; the
    // post-decrement lets at reach 0 without wrapping.
    for (std::size_t at = archive.size() - kEndRecordSize + 1; at-- > 0;) {
        if (archive.compare(at, kEndRecordMarker.size(), kEndRecordMarker) != 0) continue;
        const auto low = static_cast<unsigned char>(archive[at + kCommentLengthOffset]);
        const auto high = static_cast<unsigned char>(archive[at + kCommentLengthOffset + 1]);
        // A marker counts only where its own comment length reaches exactly the end. A 100-byte
        // archive without comment has its record at 78, and 78 + 22 + 0 = 100. A marker inside a
        // comment's bytes fails this test and is passed over.
        if (at + kEndRecordSize + (low | high << 8) == archive.size()) return at;
        // No comment is longer than 0xFFFF bytes, so a record further back than 22 + 65535 from
        // the end cannot be the one, and the search stops.
        if (archive.size() - at > kEndRecordSize + 0xFFFF) break;
    }
    return std::nullopt;
}

} // namespace

std::string HexText(const uint8_t* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text;
}

std::optional<Ed25519PublicKey> ParsePublicKey(std::string_view hex) {
    return ParseHex<32>(hex);
}

std::optional<SignedArchive> SplitSignedArchive(std::string_view archive) {
    const auto end = EndRecord(archive);
    if (!end) return std::nullopt;
    std::string_view comment = archive.substr(*end + kEndRecordSize);
    if (!comment.starts_with(kSignaturePrefix)) return std::nullopt;
    comment.remove_prefix(kSignaturePrefix.size());
    // A comment shorter than 128 digits yields a shorter substring, which ParseHex refuses on
    // length.
    const auto signature = ParseHex<64>(comment.substr(0, kSignatureHexDigits));
    if (!signature) return std::nullopt;
    comment.remove_prefix(kSignatureHexDigits);
    SignedArchive split;
    // Nothing after the signature means an empty manifest text; anything else must start with LF.
    if (!comment.empty()) {
        if (comment.front() != '\n') return std::nullopt;
        split.manifestText = std::string(comment.substr(1));
    }
    std::string unsignedArchive(archive.substr(0, *end + kEndRecordSize));
    // Zeroing the comment length rebuilds the archive as UnsignedArchive gave it before signing,
    // so the very bytes that were signed are verified.
    unsignedArchive[*end + kCommentLengthOffset] = '\0';
    unsignedArchive[*end + kCommentLengthOffset + 1] = '\0';
    split.message = SignedMessage(split.manifestText, unsignedArchive);
    split.signature = *signature;
    return split;
}

std::optional<std::string> UnsignedArchive(std::string_view archive) {
    const auto end = EndRecord(archive);
    // The record must end the archive, which means its comment length is 0.
    if (!end || *end + kEndRecordSize != archive.size()) return std::nullopt;
    return std::string(archive);
}

std::string SignedMessage(std::string_view manifestText, std::string_view unsignedArchive) {
    return std::string(manifestText) + std::string(unsignedArchive);
}

std::string AttachSignature(std::string_view unsignedArchive, std::string_view manifestText,
                            const Ed25519Signature& signature) {
    const std::string comment =
        std::string(kSignaturePrefix) + HexText(signature.data(), signature.size()) + "\n" + std::string(manifestText);
    std::string signedArchive(unsignedArchive);
    // unsignedArchive must end in a 22-byte record without comment, as UnsignedArchive returns it.
    // The length goes low byte first: 16 + 128 + 1 + a 48-byte manifest is 193, written as 0xC1
    // and 0x00.
    const std::size_t end = signedArchive.size() - kEndRecordSize;
    signedArchive[end + kCommentLengthOffset] = static_cast<char>(comment.size() & 0xFF);
    signedArchive[end + kCommentLengthOffset + 1] = static_cast<char>(comment.size() >> 8);
    return signedArchive + comment;
}

SignatureCheck CheckUpdateSignature(std::string_view archive, std::string_view publicKeyHex,
                                    SignatureVerifier& verifier) {
    const auto key = ParsePublicKey(publicKeyHex);
    if (!key) return {false, "Der Schlüssel für Updates in den Einstellungen ist ungültig.", std::nullopt};
    const auto split = SplitSignedArchive(archive);
    if (!split) return {false, "Das Update ist nicht signiert.", std::nullopt};
    // The manifest is parsed only after the signature over it holds.
    if (!verifier.Verify(split->message, split->signature, *key))
        return {false, "Die Signatur des Updates ist ungültig.", std::nullopt};
    // Archives signed before they carried a manifest say nothing about their version: they could be old ones.
    auto manifest = ParseUpdateManifest(split->manifestText);
    // An empty manifest text has no LF, so archives signed without a manifest are refused here.
    if (!manifest) return {false, "Das Update trägt kein gültiges Manifest.", std::nullopt};
    return {true, "", std::move(manifest)};
}

ArchiveCheck CheckUpdateArchive(std::string_view archive, std::string_view publicKeyHex, SignatureVerifier& verifier,
                                std::string_view runningVersion, const CalendarDate& today) {
    const SignatureCheck signature = CheckUpdateSignature(archive, publicKeyHex, verifier);
    if (!signature.ok) return {false, false, signature.error};
    // signature.ok comes with a manifest, so the dereference has a value.
    const ManifestCheck manifest = CheckUpdateManifest(*signature.manifest, runningVersion, today);
    return {manifest.ok, manifest.current, manifest.error};
}

} // namespace velmora
