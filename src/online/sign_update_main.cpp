// velmora-sign: makes the key pair for live updates and signs an update archive with its manifest.
//   velmora-sign keygen SECRET-FILE                      writes a new secret key (never over an existing file),
//                                                        prints the public key for UpdatePublicKey
//   velmora-sign sign SECRET-FILE ARCHIVE VERSION EXPIRES signs the archive in place for that version, to be
//                                                        installed until EXPIRES (YYYY-MM-DD); prints the manifest
//   velmora-sign verify PUBLIC-KEY ARCHIVE               checks the signature as the game does and shows the manifest
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "online/ed25519_sodium.h"
#include "online/update_manifest.h"

namespace {

using namespace velmora;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

// The secret key goes into a new file that only its owner may read, whatever the umask says; an existing
// file, perhaps the key that signed every earlier update, is never overwritten.
bool WriteSecretKey(const char* file, const std::string& text) {
    const int fd = open(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        std::cerr << (errno == EEXIST
                          ? std::string("Die Datei ") + file + " gibt es schon; sie wird nicht überschrieben."
                          : std::string("Die Datei ") + file + " kann nicht angelegt werden: " + std::strerror(errno))
                  << "\n";
        return false;
    }
    bool ok = fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    std::size_t written = 0;
    while (ok && written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        ok = n > 0;
        if (ok) written += static_cast<std::size_t>(n);
    }
    ok = close(fd) == 0 && ok;
    if (!ok) std::cerr << "Die Datei " << file << " konnte nicht geschrieben werden.\n";
    return ok;
}

CalendarDate Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void ShowManifest(const UpdateManifest& manifest) {
    std::cout << "Produkt: " << manifest.product << "\nVersion: " << manifest.version
              << "\nGültig bis: " << GermanDate(manifest.expires) << "\n";
}

int Usage() {
    std::cerr << "Aufruf: velmora-sign keygen SCHLÜSSELDATEI\n"
                 "       velmora-sign sign SCHLÜSSELDATEI ARCHIV VERSION ABLAUFDATUM (JJJJ-MM-TT)\n"
                 "       velmora-sign verify ÖFFENTLICHER-SCHLÜSSEL ARCHIV\n";
    return 2;
}

int Keygen(const char* file) {
    const auto pair = NewKeyPair();
    if (!pair || !WriteSecretKey(file, pair->secretHex + "\n")) return 1;
    std::cout << pair->publicHex << "\n";
    return 0;
}

int Sign(const char* secretFile, const char* archive, const char* version, const char* expires) {
    const auto date = ParseIsoDate(expires);
    const auto manifest =
        date ? ParseUpdateManifest(UpdateManifestText({std::string(kUpdateProduct), version, *date})) : std::nullopt;
    if (!manifest) {
        std::cerr << "Die Version (etwa 1.4.0) oder das Ablaufdatum (JJJJ-MM-TT) ist ungültig.\n";
        return 1;
    }
    std::string secret = ReadFile(secretFile);
    while (!secret.empty() && (secret.back() == '\n' || secret.back() == '\r'))
        secret.pop_back();
    const auto signedArchive = SignArchive(ReadFile(archive), UpdateManifestText(*manifest), secret);
    if (!signedArchive) {
        std::cerr << "Das Archiv oder der Schlüssel ist ungültig (ist das Archiv schon signiert?).\n";
        return 1;
    }
    if (!WriteFile(archive, *signedArchive)) return 1;
    ShowManifest(*manifest);
    return 0;
}

int Verify(const char* publicKey, const char* archive) {
    SodiumVerifier verifier;
    const SignatureCheck check = CheckUpdateSignature(ReadFile(archive), publicKey, verifier);
    if (!check.ok) {
        std::cout << check.error << "\n";
        return 1;
    }
    std::cout << "Signatur gültig.\n";
    ShowManifest(*check.manifest);
    // The version is judged by each game against its own; the date is the same for everyone.
    const ManifestCheck dated = CheckUpdateManifest(*check.manifest, "0", Today());
    if (!dated.ok) {
        std::cout << dated.error << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    if (command == "keygen" && argc == 3) return Keygen(argv[2]);
    if (command == "sign" && argc == 6) return Sign(argv[2], argv[3], argv[4], argv[5]);
    if (command == "verify" && argc == 4) return Verify(argv[2], argv[3]);
    return Usage();
}
