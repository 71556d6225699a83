#pragma once
// Our Qt top-level windows: tool windows are the panels, framed windows are the titled ones.
// "Regular" has no desktop-wide effect here beyond bringing our titled windows forward.

#include <QObject>

#include "plattform/fensterliste.h"

namespace plattform {

class QtFensterliste : public QObject, public Fensterliste {
public:
    QtFensterliste();

    std::vector<Fenster> fenster() const override;
    bool regulaer() const override { return regulaer_; }
    void regulaerSetzen(bool regulaer) override { regulaer_ = regulaer; }
    bool aktiv() const override;
    void nachVorn() override;
    [[nodiscard]] Anmeldung beimSchliessen(std::function<void(std::optional<FensterId>)> beobachter) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool regulaer_ = false;
    Beobachterliste<std::optional<FensterId>> beobachter_;
};

}  // namespace plattform
