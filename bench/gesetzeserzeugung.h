// A generated library of realistic size for the benchmarks: 100,000 norms in 3,000 laws of four
// sources (one law with 2,500 norms, as large as the civil code). Laws are named "BGB" (the large
// one, federal) and "G1" … "G2999"; law i comes from source i mod 4 of "", "eu", "lby", "lnw";
// every law numbers its norms from § 1, and the laws of even index carry an outline.
#pragma once

#include <filesystem>
#include <string>

namespace benchhilfe {

inline constexpr int anzahlGesetze = 3000;
inline constexpr int anzahlNormen = 100'000;
inline constexpr int normenDesGrossenGesetzes = 2500;

class ErzeugteBibliothek {
public:
    // Writes the library into a new temporary folder; the destructor removes that folder.
    ErzeugteBibliothek();
    ~ErzeugteBibliothek();
    ErzeugteBibliothek(const ErzeugteBibliothek&) = delete;
    ErzeugteBibliothek& operator=(const ErzeugteBibliothek&) = delete;

    std::string pfad() const;

private:
    std::filesystem::path ordner_;
};

// One library per program, written on first use.
const ErzeugteBibliothek& erzeugteBibliothek();

}  // namespace benchhilfe
