/*
 * Looks a file up in /proc/locks by device and inode, and polls that list every millisecond until
 * a blocked flock request shows up or a minute has passed.
 */
#include "testhilfe/sperrwartende.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace testhilfe {

bool wartetAufSperre(const std::filesystem::path& datei) {
    struct stat info {};
    if (::stat(datei.c_str(), &info) != 0) return false;
    // "2: -> FLOCK  ADVISORY  WRITE 4711 fd:01:123456 0 EOF" for a waiter: major and minor in
    // hexadecimal, the inode in decimal.
    char kennung[64];
    // The blanks at both ends keep an inode such as 123456 from matching 1234567 or a longer
    // device number.
    std::snprintf(kennung, sizeof kennung, " %02x:%02x:%lu ", major(info.st_dev), minor(info.st_dev),
                  static_cast<unsigned long>(info.st_ino));
    std::ifstream sperren("/proc/locks");
    for (std::string zeile; std::getline(sperren, zeile);) {
        // The arrow marks a blocked request; the lock's holder is listed without it.
        if (zeile.find(" -> FLOCK ") != std::string::npos && zeile.find(kennung) != std::string::npos) return true;
    }
    return false;
}

bool bisJemandAufSperreWartet(const std::filesystem::path& datei) {
    const auto frist = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!wartetAufSperre(datei)) {
        if (std::chrono::steady_clock::now() > frist) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testhilfe
