// OpenMP reads OMP_THREAD_LIMIT once, when the library loads, before any code of ours runs; and
// Tesseract's OpenMP threads make a read on a loaded machine take minutes instead of a fraction of
// a second. So a test program that links this, like the application, starts itself again once with
// the limit set.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool mitGrenzeNeuGestartet() {
    if (std::getenv("OMP_THREAD_LIMIT")) return false;
    std::ifstream datei("/proc/self/cmdline", std::ios::binary);
    const std::string zeile((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    std::vector<std::string> teile;
    for (std::size_t von = 0; von < zeile.size();) {
        const std::size_t bis = zeile.find('\0', von);
        teile.push_back(zeile.substr(von, bis - von));
        if (bis == std::string::npos) break;
        von = bis + 1;
    }
    std::vector<char*> argv;
    for (auto& teil : teile) argv.push_back(teil.data());
    argv.push_back(nullptr);
    setenv("OMP_THREAD_LIMIT", "1", 1);
    execv("/proc/self/exe", argv.data());
    return false;  // exec failed: run on without the limit
}

const bool neuGestartet = mitGrenzeNeuGestartet();

}  // namespace
