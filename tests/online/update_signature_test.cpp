#include "online/update_signature.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The smallest ZIP archive: an end record alone.
const std::string kEmptyZip = std::string("PK\x05\x06", 4) + std::string(18, '\0');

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

TEST(UpdateSignatureTest, TheSignatureTravelsInTheCommentAndSignsTheArchiveWithoutIt) {
    Ed25519Signature signature{};
    signature.fill(0x5A);
    const std::string signedZip = AttachSignature(kEmptyZip, signature);
    std::string hex;
    for (int i = 0; i < 64; ++i)
        hex += "5a";
    EXPECT_EQ(signedZip.substr(22), std::string(kSignaturePrefix) + hex);
    const auto split = SplitSignedArchive(signedZip);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->message, kEmptyZip);
    EXPECT_EQ(split->signature, signature);

    OneSignature verifier;
    verifier.message = kEmptyZip;
    verifier.signature = signature;
    EXPECT_TRUE(CheckUpdateSignature(signedZip, kKey, verifier).ok);
}

TEST(UpdateSignatureTest, UnsignedBadlySignedOrChangedArchivesAreRefused) {
    Ed25519Signature signature{};
    OneSignature verifier;
    verifier.message = kEmptyZip;
    verifier.signature = signature;
    const std::string good = AttachSignature(kEmptyZip, signature);

    EXPECT_EQ(CheckUpdateSignature(kEmptyZip, kKey, verifier).error, "Das Update ist nicht signiert.");
    std::string changed = good;
    changed[10] = 'X'; // a byte of the archive changed after signing
    EXPECT_EQ(CheckUpdateSignature(changed, kKey, verifier).error, "Die Signatur des Updates ist ungültig.");
    std::string badDigits = good;
    badDigits.back() = 'g';
    EXPECT_EQ(CheckUpdateSignature(badDigits, kKey, verifier).error, "Das Update ist nicht signiert.");
    EXPECT_EQ(CheckUpdateSignature(good, "kein Schlüssel", verifier).error,
              "Der Schlüssel für Updates in den Einstellungen ist ungültig.");
    EXPECT_FALSE(UnsignedArchive(good)); // a signed archive is not signed twice
    EXPECT_FALSE(SplitSignedArchive("PK"));
}

} // namespace
} // namespace velmora
