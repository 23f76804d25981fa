/*
 * Uses OpenSSL to build two self-signed authorities and four server certificates, and hands them
 * out as PEM strings. All four server certificates share one key. MakeAll generates three P-256
 * keys and makes the two authorities. It then signs each server certificate with the authority, or
 * the stranger, that its test case needs. LocalCertificates keeps the result in a function-local
 * static, so the keys are generated once per program. Steps wrapped in Check throw a runtime_error
 * on failure instead of returning a half-built certificate.
 */
#include "support/test_certificates.h"

#include <memory>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace velmora::testing {
namespace {

// Validity offsets are in seconds relative to now; for example, 30 * kDay is 2592000 seconds.
constexpr long kDay = 24 * 3600;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

Key NewKey() {
    // Each key is a fresh elliptic-curve key on the P-256 curve, owned by the unique_ptr and freed
    // with EVP_PKEY_free.
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Check(key != nullptr, "key");
    return key;
}

// Builds one v3 extension from its configuration text, with issuer and subject set in the context,
// and appends it at the end (-1). The local extension is then freed, because X509_add_ext stores
// its own copy.
void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension != nullptr && X509_add_ext(certificate, extension, -1) == 1, "extension");
    X509_EXTENSION_free(extension);
}

// A certificate for the name, valid from..until (seconds from now), signed by the issuer (itself when none).
Certificate Make(const char* commonName, const char* altName, bool authority, long from, long until, EVP_PKEY* key,
                 X509* issuer, EVP_PKEY* issuerKey) {
    // Serial numbers count up from 1 across every certificate made in this program, so no two
    // certificates share one.
    static long serial = 1;
    Certificate certificate(X509_new(), X509_free);
    X509* c = certificate.get();
    // The version field is zero-based, so 2 means X.509 v3, which the extensions require.
    Check(X509_set_version(c, 2) == 1, "version");
    ASN1_INTEGER_set(X509_get_serialNumber(c), serial++);
    X509_gmtime_adj(X509_getm_notBefore(c), from);
    X509_gmtime_adj(X509_getm_notAfter(c), until);
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // With no issuer, the issuer name is the certificate's own subject, so it is self-signed. The
    // caller then passes the certificate's own key as issuerKey.
    Check(X509_set_issuer_name(c, issuer ? X509_get_subject_name(issuer) : name) == 1, "issuer");
    Check(X509_set_pubkey(c, key) == 1, "public key");
    X509* signer = issuer ? issuer : c;
    // Authorities may sign certificates and revocation lists. Server certificates are marked as no
    // authority, limited to TLS server use, and carry the alternative name that name checks
    // compare against, e.g. IP:127.0.0.1.
    if (authority) {
        AddExtension(c, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(c, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(c, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(c, signer, NID_ext_key_usage, "serverAuth");
        AddExtension(c, signer, NID_subject_alt_name, altName);
    }
    Check(X509_sign(c, issuerKey, EVP_sha256()) > 0, "signature");
    return certificate;
}

// The PEM text goes into a memory BIO. data points into the BIO's buffer, so it is copied into the
// string before the BIO is freed.
std::string Pem(X509* certificate) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(bio.get(), certificate);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

std::string Pem(EVP_PKEY* key) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    // The private key is written unencrypted: no cipher and no password.
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

TestCertificates MakeAll() {
    const Key authorityKey = NewKey(), strangerKey = NewKey(), serverKey = NewKey();
    const Certificate authority =
        Make("Velmora Test-CA", nullptr, true, -kDay, 30 * kDay, authorityKey.get(), nullptr, authorityKey.get());
    const Certificate stranger =
        Make("Fremde Test-CA", nullptr, true, -kDay, 30 * kDay, strangerKey.get(), nullptr, strangerKey.get());
    // The server certificates differ only in name, validity and signer; every one uses serverKey.
    const auto server = [&](const char* name, const char* alt, long from, long until, X509* issuer, EVP_PKEY* by) {
        return Pem(Make(name, alt, false, from, until, serverKey.get(), issuer, by).get());
    };
    TestCertificates made;
    made.authority = Pem(authority.get());
    made.serverKey = Pem(serverKey.get());
    made.good = server("127.0.0.1", "IP:127.0.0.1", -kDay, 30 * kDay, authority.get(), authorityKey.get());
    made.wrongName =
        server("anderer-server.test", "DNS:anderer-server.test", -kDay, 30 * kDay, authority.get(), authorityKey.get());
    // Valid from 400 to 365 days ago, so it has been expired for about a year.
    made.expired = server("127.0.0.1", "IP:127.0.0.1", -400 * kDay, -365 * kDay, authority.get(), authorityKey.get());
    made.strangers = server("127.0.0.1", "IP:127.0.0.1", -kDay, 30 * kDay, stranger.get(), strangerKey.get());
    return made;
}

} // namespace

const TestCertificates& LocalCertificates() {
    // Made on the first call. C++11 makes this initialisation thread-safe, and every later call
    // gets the same object.
    static const TestCertificates made = MakeAll();
    return made;
}

} // namespace velmora::testing
