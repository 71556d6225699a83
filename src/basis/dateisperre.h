#pragma once
// An exclusive advisory lock (flock) on a file, created when missing and kept afterwards. The
// kernel releases it when the process ends, however it ends, so a killed holder leaves no lock.

#include <filesystem>
#include <stdexcept>

namespace basis {

// Another process holds the lock and the caller would not wait.
class Gesperrt : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Dateisperre {
public:
    enum class Warten { ja, nein };

    // Waits while another process holds the lock, or with `Warten::nein` throws `Gesperrt`.
    // Throws std::system_error when the file cannot be opened or locked.
    explicit Dateisperre(const std::filesystem::path& pfad, Warten warten = Warten::ja);
    ~Dateisperre();
    Dateisperre(const Dateisperre&) = delete;
    Dateisperre& operator=(const Dateisperre&) = delete;

private:
    int fd_;
};

}  // namespace basis
