#pragma once
// The header button of a result entry and of the panel's action row: emphasised as a capsule,
// or small and plain.

#include <functional>

#include "palette/symbol_knopf.h"

namespace panel::views {

class KopfKnopf : public palette::SymbolKnopf {
    Q_OBJECT
public:
    KopfKnopf(const QString& titel, const QString& symbol, const QString& hilfe, bool betont,
              std::function<void()> aktion, QWidget* eltern = nullptr);
    bool betont() const { return betont_; }

private:
    bool betont_;
};

}  // namespace panel::views
