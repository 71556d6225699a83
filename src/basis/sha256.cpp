/*
 * Wraps an OpenSSL digest context that is set up on construction, fed any number of times and
 * finished once by `hex`. The two free functions run that sequence for a text in memory and for a
 * file.
 */
#include "basis/sha256.h"

#include <openssl/evp.h>

#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace basis {

struct Sha256::Zustand {
    EVP_MD_CTX* ctx = nullptr;
    // Freeing a null context is allowed, so this also holds when creating it failed.
    ~Zustand() { EVP_MD_CTX_free(ctx); }
};

Sha256::Sha256() : zustand_(std::make_unique<Zustand>()) {
    zustand_->ctx = EVP_MD_CTX_new();
    if (!zustand_->ctx || EVP_DigestInit_ex(zustand_->ctx, EVP_sha256(), nullptr) != 1) {
        // `zustand_` is already constructed here, so the throw still frees the context.
        throw std::runtime_error("SHA-256 nicht verfügbar");
    }
}

Sha256::Sha256(const Sha256& andere) : zustand_(std::make_unique<Zustand>()) {
    zustand_->ctx = EVP_MD_CTX_new();
    if (!zustand_->ctx || EVP_MD_CTX_copy_ex(zustand_->ctx, andere.zustand_->ctx) != 1) {
        throw std::runtime_error("SHA-256 nicht verfügbar");
    }
}

Sha256& Sha256::operator=(const Sha256& andere) {
    if (this != &andere) {
        // Copying first and swapping after leaves this object untouched if the copy throws; the
        // old context goes with `kopie`.
        Sha256 kopie(andere);
        std::swap(zustand_, kopie.zustand_);
    }
    return *this;
}

// Defaulted here because `Zustand` is incomplete in the header.
Sha256::~Sha256() = default;

void Sha256::aktualisieren(const void* daten, std::size_t laenge) {
    EVP_DigestUpdate(zustand_->ctx, daten, laenge);
}

std::string Sha256::hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int laenge = 0;
    EVP_DigestFinal_ex(zustand_->ctx, digest, &laenge);
    static const char* ziffern = "0123456789abcdef";
    std::string out;
    // SHA-256 yields 32 bytes, hence 64 digits.
    for (unsigned int i = 0; i < laenge; ++i) {
        out += ziffern[digest[i] >> 4];
        out += ziffern[digest[i] & 0xF];
    }
    return out;
}

std::string sha256Hex(std::string_view daten) {
    Sha256 h;
    h.aktualisieren(daten);
    return h.hex();
}

std::optional<std::string> sha256Datei(const std::filesystem::path& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    if (!in) return std::nullopt;
    Sha256 h;
    std::vector<char> puffer(1 << 20);
    while (in) {
        in.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
        // The last read usually falls short and sets the fail bit, yet its bytes still count, so
        // they are hashed before the loop tests the stream.
        auto n = in.gcount();
        if (n > 0) h.aktualisieren(puffer.data(), static_cast<std::size_t>(n));
    }
    // Reaching the end also stops the loop; only `bad` marks a real read error.
    if (in.bad()) return std::nullopt;
    return h.hex();
}

}  // namespace basis
