/*
 * Tests the signed update archive. AttachSignature puts the signature and manifest into the ZIP
 * comment. SplitSignedArchive takes them back out together with the signed message, which is the
 * manifest followed by the archive without that comment. CheckUpdateSignature runs that message
 * through a SignatureVerifier, and CheckUpdateArchive adds rules for product, version and expiry.
 * OneSignature accepts a single message and signature, so each refusal can be traced to the byte
 * or field a case changes.
 */
#include "online/update_signature.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The smallest ZIP archive: an end record alone.
const std::string kEmptyZip = std::string("PK\x05\x06", 4) + std::string(18, '\0');
// It expires on kToday, so the update is on its last valid day.
const std::string kManifest = "product=Velmora\nversion=1.4.0\nexpires=2026-06-30\n";
const CalendarDate kToday{2026, 6, 30};

// Accepts exactly one message and signature.
class OneSignature final : public SignatureVerifier {
public:
    std::string message;
    Ed25519Signature signature{};
    bool Verify(std::string_view m, const Ed25519Signature& s, const Ed25519PublicKey&) override {
        return m == message && s == signature;
    }
};

const std::string kKey(64, 'a');

TEST(UpdateSignatureTest, SignatureAndManifestTravelInTheCommentAndCoverTheArchiveWithoutIt) {
    Ed25519Signature signature{};
    signature.fill(0x5A);
    const std::string signedZip = AttachSignature(kEmptyZip, kManifest, signature);
    std::string hex;
    for (int i = 0; i < 64; ++i)
        hex += "5a";
    // The 22-byte end record stays in front, and the comment holds the prefix, 128 lower-case hex
    // digits for the 64 signature bytes, a LF, and the manifest.
    EXPECT_EQ(signedZip.substr(22), std::string(kSignaturePrefix) + hex + "\n" + kManifest);
    const auto split = SplitSignedArchive(signedZip);
    ASSERT_TRUE(split);
    // The signed message uses the archive as it was before signing, with an empty comment, so
    // attaching the comment does not change what is verified.
    EXPECT_EQ(split->message, kManifest + kEmptyZip);
    EXPECT_EQ(split->manifestText, kManifest);
    EXPECT_EQ(split->signature, signature);

    OneSignature verifier;
    verifier.message = kManifest + kEmptyZip;
    verifier.signature = signature;
    const SignatureCheck check = CheckUpdateSignature(signedZip, kKey, verifier);
    EXPECT_TRUE(check.ok) << check.error;
    EXPECT_EQ(check.manifest, (UpdateManifest{"Velmora", "1.4.0", {2026, 6, 30}}));
}

TEST(UpdateSignatureTest, UnsignedBadlySignedChangedOrManifestlessArchivesAreRefused) {
    Ed25519Signature signature{};
    OneSignature verifier;
    verifier.message = kManifest + kEmptyZip;
    verifier.signature = signature;
    const std::string good = AttachSignature(kEmptyZip, kManifest, signature);

    EXPECT_EQ(CheckUpdateSignature(kEmptyZip, kKey, verifier).error, "Das Update ist nicht signiert.");
    std::string changed = good;
    // Byte 10 lies inside the end record, so the archive changes while the comment stays intact.
    changed[10] = 'X'; // a byte of the archive changed after signing
    EXPECT_EQ(CheckUpdateSignature(changed, kKey, verifier).error, "Die Signatur des Updates ist ungültig.");
    std::string newer = good;
    newer.replace(newer.find("1.4.0"), 5, "9.9.9"); // the manifest changed after signing
    EXPECT_EQ(CheckUpdateSignature(newer, kKey, verifier).error, "Die Signatur des Updates ist ungültig.");
    std::string badDigits = good;
    // A non-hex character in the first signature digit makes the archive count as unsigned rather
    // than badly signed.
    badDigits[22 + kSignaturePrefix.size()] = 'g';
    EXPECT_EQ(CheckUpdateSignature(badDigits, kKey, verifier).error, "Das Update ist nicht signiert.");
    EXPECT_EQ(CheckUpdateSignature(good, "kein Schlüssel", verifier).error,
              "Der Schlüssel für Updates in den Einstellungen ist ungültig.");
    // Signed before archives carried a manifest: genuine, but it could be any old version.
    verifier.message = kEmptyZip;
    const std::string comment = std::string(kSignaturePrefix) + std::string(128, '0');
    std::string old = kEmptyZip + comment;
    // Byte 20 is the low byte of the end record's little-endian comment length; byte 21 stays
    // zero.
    old[20] = static_cast<char>(comment.size());
    // The verifier accepts this archive alone, so the refusal comes only from the missing
    // manifest.
    EXPECT_EQ(CheckUpdateSignature(old, kKey, verifier).error, "Das Update trägt kein gültiges Manifest.");
    EXPECT_FALSE(UnsignedArchive(good)); // a signed archive is not signed twice
    EXPECT_FALSE(SplitSignedArchive("PK"));
}

TEST(UpdateSignatureTest, OnlyANewerUnexpiredUpdateForThisGameMayBeInstalled) {
    struct Case {
        std::string manifest;
        std::string running;
        bool ok;
        bool current;
        std::string error;
    };
    // Running 1.3.9 is older and passes; "1.4" equals 1.4.0 and sets current instead of ok; 1.10.0
    // is newer; a manifest ending the day before kToday has expired; another product is refused.
    const Case cases[] = {
        {kManifest, "1.3.9", true, false, ""},
        {kManifest, "1.4", false, true, "Das Update enthält die Version 1.4.0, die bereits installiert ist."},
        {kManifest, "1.10.0", false, false, "Das Update enthält die ältere Version 1.4.0 (installiert ist 1.10.0)."},
        {"product=Velmora\nversion=2.0\nexpires=2026-06-29\n", "1.0.0", false, false,
         "Das Update war nur bis zum 29.06.2026 gültig."},
        {"product=Anderes\nversion=2.0\nexpires=2030-01-01\n", "1.0.0", false, false,
         "Das Update ist nicht für Velmora bestimmt."},
    };
    Ed25519Signature signature{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manifest + c.running);
        OneSignature verifier;
        // The zero signature matches the verifier's default, so every case passes the signature
        // step and only the manifest rules decide.
        verifier.message = c.manifest + kEmptyZip;
        const ArchiveCheck check =
            CheckUpdateArchive(AttachSignature(kEmptyZip, c.manifest, signature), kKey, verifier, c.running, kToday);
        EXPECT_EQ(check.ok, c.ok);
        EXPECT_EQ(check.current, c.current);
        EXPECT_EQ(check.error, c.error);
    }
}

} // namespace
} // namespace velmora
