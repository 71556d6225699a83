#pragma once
// The pin button and the wrong-result button of the result panel's bottom row.

#include <functional>

#include "palette/symbol_knopf.h"

namespace panel::views {

class FesthalteKnopf : public palette::SymbolKnopf {
    Q_OBJECT
public:
    FesthalteKnopf(bool festgehalten, std::function<void()> aktion, QWidget* eltern = nullptr);
    bool festgehalten() const { return festgehalten_; }

private:
    bool festgehalten_;
};

// The button sits at the trailing edge of its own row, 2 points below the row's top.
class MeldeKnopf : public QWidget {
    Q_OBJECT
public:
    explicit MeldeKnopf(std::function<void()> aktion, QWidget* eltern = nullptr);
    palette::SymbolKnopf* knopf() const { return knopf_; }

private:
    palette::SymbolKnopf* knopf_;
};

}  // namespace panel::views
