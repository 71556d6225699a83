/*
 * Maps a whole file for reading and hands its pages back as the reader advances. The constructor
 * opens, measures and maps, then closes the descriptor, since a mapping outlives it; the
 * destructor unmaps.
 */
#include "basis/dateiabbild.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace basis {
namespace {

[[noreturn]] void fehler(const char* was, const std::filesystem::path& pfad, int nummer) {
    throw std::filesystem::filesystem_error(was, pfad, std::error_code(nummer, std::generic_category()));
}

}  // namespace

Dateiabbild::Dateiabbild(const std::filesystem::path& pfad) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fehler("Datei nicht lesbar", pfad, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Saved first, because close may overwrite errno.
        const int nummer = errno;
        ::close(fd);
        fehler("Datei nicht lesbar", pfad, nummer);
    }
    groesse_ = static_cast<std::size_t>(info.st_size);
    // mmap refuses a length of zero, so an empty file stays unmapped with a null start.
    if (groesse_ > 0) {
        void* p = ::mmap(nullptr, groesse_, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) {
            const int nummer = errno;
            ::close(fd);
            fehler("Datei nicht lesbar", pfad, nummer);
        }
        anfang_ = p;
        ::madvise(anfang_, groesse_, MADV_SEQUENTIAL);
    }
    ::close(fd);
}

Dateiabbild::~Dateiabbild() {
    if (anfang_ != nullptr) ::munmap(anfang_, groesse_);
}

void Dateiabbild::freigeben(std::size_t bis) {
    const auto seite = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Rounded down to whole pages, as the page holding `bis` may still be needed: with 4096-byte
    // pages, 10000 gives 8192.
    const std::size_t ende = std::min(bis, groesse_) / seite * seite;
    if (anfang_ == nullptr || ende <= freigegeben_) return;
    ::madvise(static_cast<char*>(anfang_) + freigegeben_, ende - freigegeben_, MADV_DONTNEED);
    freigegeben_ = ende;
}

}  // namespace basis
