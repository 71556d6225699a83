// Writes the tray icon as the desktop's symbolic icons: tessaluma-symbolic.svg and, for the open
// magnifier, tessaluma-lupe-symbolic.svg, into the folder given as the only argument.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/menueleistenbild.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: tessaluma_symbole ORDNER\n";
        return 2;
    }
    const std::filesystem::path ordner = argv[1];
    std::filesystem::create_directories(ordner);
    for (const bool offen : {false, true}) {
        std::ofstream datei(ordner / (offen ? "tessaluma-lupe-symbolic.svg" : "tessaluma-symbolic.svg"));
        datei << app::menueleistenSvg(offen);
        if (!datei) return 1;
    }
    return 0;
}
