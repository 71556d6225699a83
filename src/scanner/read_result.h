#pragma once
// The outcome of one screen read.

#include <QImage>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "zitat/textbereich.h"

namespace scanner {

struct Reading {
    std::string text;  // reading order, lines separated by "\n", repaired
    zitat::Textbereich focus;
    std::vector<zitat::Textbereich> focusRanges;
    QImage aufnahme;  // kept for the wrong-result report
};

struct NoText {
    std::optional<QImage> aufnahme;
};

struct AufnahmeFehlgeschlagen {
    std::string beschreibung;
};

struct NoPermission {};

using ReadResult = std::variant<Reading, NoText, AufnahmeFehlgeschlagen, NoPermission>;

}  // namespace scanner
