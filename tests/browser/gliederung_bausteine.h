#pragma once
// Outline entries written short, and a tree written back as text: "G1[2 G3[4]]" is group 1 holding
// the norm of order 2 and group 3, which holds the norm of order 4.

#include <string>
#include <vector>

#include "browser/zweig.h"

namespace browser::gliederung_bausteine {

using library::Gesetzesverzeichnis::Eintrag;

inline Eintrag gruppe(long long reihenfolge, long long stufe, std::string titel = "", std::string bez = "") {
    return {reihenfolge, "gruppe", stufe, std::move(bez), std::move(titel), "", ""};
}

inline Eintrag norm(long long reihenfolge, std::string paragraph, std::string titel = "") {
    return {reihenfolge, "norm", 0, "", std::move(titel), "§ " + paragraph, paragraph};
}

inline std::string gestalt(const std::vector<ZweigZeiger>& zweige) {
    std::string text;
    for (const auto& z : zweige) {
        if (!text.empty()) text += ' ';
        text += (z->istGruppe() ? "G" : "") + std::to_string(z->id());
        if (!z->kinder.empty()) text += "[" + gestalt(z->kinder) + "]";
    }
    return text;
}

inline std::string ids(const std::vector<ZweigZeiger>& zeilen) {
    std::string text;
    for (const auto& z : zeilen) text += (text.empty() ? "" : " ") + std::to_string(z->id());
    return text;
}

}  // namespace browser::gliederung_bausteine
