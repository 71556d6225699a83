#pragma once
// The magnifier's measurements read many lenses over rendered pages: four at a time through the
// real capture, recognition, repairs and parser, each held against what its page cites. Every
// wrong record is printed, and with `verloreneZeigen` each citation not read back.

#include <QRect>
#include <atomic>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "scanner/texterkenner.h"
#include "testhilfe/zeilen_unter_der_lupe.h"

namespace bench {

struct Lupenauftrag {
    std::shared_ptr<const testhilfe::GesetzteZeilen> seite;
    QRect lupe;
    std::string wo;  // for the printed lines
};

inline std::vector<testhilfe::Abgleich> lupenLesen(const std::vector<Lupenauftrag>& auftraege,
                                                   scanner::Texterkenner& erkenner, bool verloreneZeigen) {
    std::vector<testhilfe::Abgleich> abgleiche(auftraege.size());
    std::atomic<std::size_t> naechster = 0;
    std::mutex ausgabe;
    std::vector<std::thread> leser;
    for (int t = 0; t < 4; ++t) {
        leser.emplace_back([&] {
            for (std::size_t k; (k = naechster++) < auftraege.size();) {
                const auto& a = auftraege[k];
                const std::string text = testhilfe::lesen(*a.seite, a.lupe, erkenner);
                abgleiche[k] = testhilfe::abgleichen(*a.seite, a.lupe, text);
                std::lock_guard lock(ausgabe);
                for (const auto& z : abgleiche[k].falsch) std::cout << "wrong " << z << " (" << a.wo << ") in:\n" << text << "\n";
                if (verloreneZeigen)
                    for (const auto& z : abgleiche[k].verloren) std::cout << "lost " << z << " (" << a.wo << ") in:\n" << text << "\n";
            }
        });
    }
    for (auto& t : leser) t.join();
    return abgleiche;
}

}  // namespace bench
