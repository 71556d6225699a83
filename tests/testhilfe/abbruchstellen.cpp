/*
 * Runs a program as a traced child and lets it go from one system call to the next until the
 * chosen file call is about to start, then kills it there. The child asks to be traced and calls
 * exec; the parent waits for that stop, sets its options, and then takes turns between resuming
 * the child and waiting for its next stop. A stop is either a signal to hand on or the entry or
 * exit of a system call, and an end before the chosen call is reported as an exit code.
 */
#include "testhilfe/abbruchstellen.h"

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace testhilfe {
namespace {

// Null means that the call is not counted. Some architectures, arm64 among them, have no plain
// unlink or rename, hence the guards.
const char* dateiaufruf(unsigned long long nummer) {
    switch (nummer) {
#ifdef SYS_unlink
        case SYS_unlink:
            return "unlink";
#endif
#ifdef SYS_rename
        case SYS_rename:
            return "rename";
#endif
        case SYS_unlinkat:
            return "unlinkat";
        case SYS_renameat:
            return "renameat";
        case SYS_renameat2:
            return "renameat2";
        case SYS_fsync:
            return "fsync";
        case SYS_fdatasync:
            return "fdatasync";
        default:
            return nullptr;
    }
}

// The environment with the leak check off: it attaches to the process by ptrace at the exit,
// which a process that is traced already refuses.
std::vector<std::string> umgebungOhneLeckpruefung() {
    std::vector<std::string> umgebung;
    // Of a repeated option the sanitizer takes the last, so "verbosity=1" becomes
    // "verbosity=1:detect_leaks=0" and the caller's other options stay.
    std::string asan = "ASAN_OPTIONS=detect_leaks=0";
    for (char** eintrag = environ; *eintrag; ++eintrag) {
        const std::string_view text = *eintrag;
        if (text.starts_with("ASAN_OPTIONS="))
            asan = std::string(text) + ":detect_leaks=0";
        else
            umgebung.emplace_back(text);
    }
    umgebung.push_back(asan);
    return umgebung;
}

// The pointers reach into `texte`, which must stay alive and unchanged until the exec; the null at
// the end is what execve stops at.
std::vector<char*> zeiger(std::vector<std::string>& texte) {
    std::vector<char*> liste;
    for (auto& text : texte) liste.push_back(text.data());
    liste.push_back(nullptr);
    return liste;
}

int warten(pid_t kind) {
    int status = 0;
    while (::waitpid(kind, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
    }
    return status;
}

}  // namespace

Abbruch abbrechenBeiDateiaufruf(const std::filesystem::path& programm, const std::vector<std::string>& argumente,
                                int stelle) {
    // Everything the child needs is made before the fork.
    std::vector<std::string> aufruf = {programm.string()};
    aufruf.insert(aufruf.end(), argumente.begin(), argumente.end());
    auto umgebung = umgebungOhneLeckpruefung();
    const auto argv = zeiger(aufruf);
    const auto envp = zeiger(umgebung);

    const pid_t kind = ::fork();
    if (kind < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (kind == 0) {
        const int nichts = ::open("/dev/null", O_WRONLY);
        ::dup2(nichts, STDOUT_FILENO);
        ::dup2(nichts, STDERR_FILENO);
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }

    // Stopped by its exec.
    int status = warten(kind);
    // No stop means that the exec failed (127) or a signal ended the child, given as 128 plus its
    // number: 137 for SIGKILL.
    if (!WIFSTOPPED(status)) return {"", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
    ::ptrace(PTRACE_SETOPTIONS, kind, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);

    int gezaehlt = 0;
    // The signal delivered at the next resume, 0 for none.
    int weitergeben = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, kind, nullptr, weitergeben) != 0)
            throw std::runtime_error(std::string("ptrace: ") + std::strerror(errno));
        status = warten(kind);
        if (WIFEXITED(status)) return {"", WEXITSTATUS(status)};
        if (WIFSIGNALED(status)) return {"", 128 + WTERMSIG(status)};
        weitergeben = 0;
        // PTRACE_O_TRACESYSGOOD sets bit 0x80 at system call stops: 133 is such a stop, 5 a plain
        // SIGTRAP.
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            // A signal of the program's own goes on to it.
            if (WSTOPSIG(status) != SIGTRAP) weitergeben = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, kind, sizeof info, &info) <= 0)
            throw std::runtime_error(std::string("PTRACE_GET_SYSCALL_INFO: ") + std::strerror(errno));
        // A call stops the child at its entry and at its exit; counting both would halve the
        // distance.
        if (info.op != PTRACE_SYSCALL_INFO_ENTRY) continue;
        const char* name = dateiaufruf(info.entry.nr);
        // With `stelle` 1 the first file call compares 0 < 1 and passes, the second compares 1 < 1
        // and is the one. Other calls leave the counter alone.
        if (!name || gezaehlt++ < stelle) continue;
        // Killed while stopped at the call's entry, the program never makes it.
        ::kill(kind, SIGKILL);
        // Collects the killed child, so that no zombie stays behind.
        warten(kind);
        return {name, 0};
    }
}

}  // namespace testhilfe
