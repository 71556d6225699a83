/*
 * Restarts the process in place through execv, with its arguments rebuilt from /proc, to get an
 * environment variable set before libraries load. If the arguments cannot be read, it returns and
 * changes nothing.
 */
#include "plattform/posix/omp_grenze.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace plattform::posix {

void mitOmpGrenzeNeuStarten() {
    if (std::getenv("OMP_THREAD_LIMIT")) return;
    // The arguments as the kernel keeps them, so that this works before main has seen them.
    std::ifstream datei("/proc/self/cmdline", std::ios::binary);
    const std::string zeile((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    std::vector<std::string> teile;
    for (std::size_t von = 0; von < zeile.size();) {
        const std::size_t bis = zeile.find('\0', von);
        teile.push_back(zeile.substr(von, bis - von));
        if (bis == std::string::npos) break;
        von = bis + 1;
    }
    if (teile.empty()) return;
    std::vector<char*> argv;
    for (auto& teil : teile) argv.push_back(teil.data());
    argv.push_back(nullptr);
    // Must come before execv: the new start inherits the variable and returns at the first check,
    // which prevents an endless chain of restarts.
    setenv("OMP_THREAD_LIMIT", "1", 1);
    execv("/proc/self/exe", argv.data());
}

}  // namespace plattform::posix
