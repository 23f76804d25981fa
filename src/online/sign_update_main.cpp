// velmora-sign: makes the key pair for live updates and signs an update archive with it.
//   velmora-sign keygen SECRET-FILE       writes the secret key, prints the public key for UpdatePublicKey
//   velmora-sign sign SECRET-FILE ARCHIVE signs the archive in place (its ZIP comment holds the signature)
//   velmora-sign verify PUBLIC-KEY ARCHIVE checks an archive as the game does
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <sys/stat.h>

#include "online/ed25519_sodium.h"

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

int Usage() {
    std::cerr << "Aufruf: velmora-sign keygen SCHLÜSSELDATEI | sign SCHLÜSSELDATEI ARCHIV | verify "
                 "ÖFFENTLICHER-SCHLÜSSEL ARCHIV\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using namespace velmora;
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    if (command == "keygen" && argc == 3) {
        const auto pair = NewKeyPair();
        if (!pair) return 1;
        const mode_t old = umask(077); // the secret key is for its owner's eyes only
        const bool written = WriteFile(argv[2], pair->secretHex + "\n");
        umask(old);
        if (!written) return 1;
        std::cout << pair->publicHex << "\n";
        return 0;
    }
    if (command == "sign" && argc == 4) {
        std::string secret = ReadFile(argv[2]);
        while (!secret.empty() && (secret.back() == '\n' || secret.back() == '\r'))
            secret.pop_back();
        const auto signedArchive = SignArchive(ReadFile(argv[3]), secret);
        if (!signedArchive) {
            std::cerr << "Das Archiv oder der Schlüssel ist ungültig (ist das Archiv schon signiert?).\n";
            return 1;
        }
        return WriteFile(argv[3], *signedArchive) ? 0 : 1;
    }
    if (command == "verify" && argc == 4) {
        SodiumVerifier verifier;
        const SignatureCheck check = CheckUpdateSignature(ReadFile(argv[3]), argv[2], verifier);
        std::cout << (check.ok ? "Signatur gültig." : check.error) << "\n";
        return check.ok ? 0 : 1;
    }
    return Usage();
}
