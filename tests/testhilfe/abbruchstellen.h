#pragma once
// A program killed at a chosen place: just before one of its calls that remove, rename or sync a
// file, the moments at which what it leaves behind changes. Linux, by ptrace.

#include <filesystem>
#include <string>
#include <vector>

namespace testhilfe {

struct Abbruch {
    // The call the program was killed before: "unlink", "rename", "fdatasync", …; empty when the
    // program ended before it reached that call.
    std::string aufruf;
    // When the program ended on its own: its exit code.
    int rueckgabe = 0;
};

// Runs `programm` with `argumente` (without its name), its output discarded, and kills it before
// its `stelle`-th call of the kinds above (counted from 0), which then does not happen. The calls
// of the program's main thread are counted.
Abbruch abbrechenBeiDateiaufruf(const std::filesystem::path& programm, const std::vector<std::string>& argumente,
                                int stelle);

}  // namespace testhilfe
