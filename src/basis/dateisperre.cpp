#include "basis/dateisperre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace basis {

Dateisperre::Dateisperre(const std::filesystem::path& pfad, Warten warten)
    : fd_(::open(pfad.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "Sperrdatei nicht zu öffnen: " + pfad.string());
    const int art = warten == Warten::ja ? LOCK_EX : LOCK_EX | LOCK_NB;
    while (::flock(fd_, art) != 0) {
        if (errno == EINTR) continue;
        const int fehler = errno;
        ::close(fd_);
        if (fehler == EWOULDBLOCK) throw Gesperrt("Sperre gehalten von einem anderen Lauf: " + pfad.string());
        throw std::system_error(fehler, std::generic_category(), "Sperre nicht zu bekommen: " + pfad.string());
    }
}

Dateisperre::~Dateisperre() {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

}  // namespace basis
