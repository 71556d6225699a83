#pragma once
// What a registration of a callback with a platform object hands back: the registration holds
// while the handle lives and is withdrawn when the handle goes. An object that registers `[this]`
// keeps the handle as a member, so the platform object, which outlives it, never calls into it
// once it is gone. A handle that outlives its platform object withdraws nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace plattform {

class Anmeldung {
public:
    Anmeldung() = default;
    explicit Anmeldung(std::function<void()> zurueckziehen) : zurueckziehen_(std::move(zurueckziehen)) {}
    ~Anmeldung() { zurueckziehen(); }
    Anmeldung(Anmeldung&& andere) noexcept : zurueckziehen_(std::exchange(andere.zurueckziehen_, {})) {}
    Anmeldung& operator=(Anmeldung&& andere) noexcept {
        if (this != &andere) {
            zurueckziehen();
            zurueckziehen_ = std::exchange(andere.zurueckziehen_, {});
        }
        return *this;
    }
    Anmeldung(const Anmeldung&) = delete;
    Anmeldung& operator=(const Anmeldung&) = delete;

    // Withdraws the registration now; later calls do nothing.
    void zurueckziehen() {
        if (auto z = std::exchange(zurueckziehen_, {})) z();
    }
    bool haelt() const { return static_cast<bool>(zurueckziehen_); }

private:
    std::function<void()> zurueckziehen_;
};

// Any number of observers, each for as long as its handle lives.
template <typename... Argumente>
class Beobachterliste {
public:
    using Beobachter = std::function<void(Argumente...)>;

    [[nodiscard]] Anmeldung anmelden(Beobachter beobachter) {
        const std::uint64_t nummer = naechste_++;
        liste_->emplace(nummer, std::make_shared<Beobachter>(std::move(beobachter)));
        return Anmeldung([liste = std::weak_ptr(liste_), nummer] {
            if (auto l = liste.lock()) l->erase(nummer);
        });
    }

    // Calls every observer; one withdrawn by an observer that ran before it is not called.
    void melden(Argumente... argumente) const {
        const auto jetzt = *liste_;
        for (const auto& [nummer, beobachter] : jetzt)
            if (liste_->contains(nummer)) (*beobachter)(argumente...);
    }

    std::size_t anzahl() const { return liste_->size(); }

private:
    std::shared_ptr<std::map<std::uint64_t, std::shared_ptr<Beobachter>>> liste_ =
        std::make_shared<std::map<std::uint64_t, std::shared_ptr<Beobachter>>>();
    std::uint64_t naechste_ = 1;
};

// One receiver at a time: setting one replaces the one before, whose handle then withdraws nothing.
template <typename... Argumente>
class Empfaengerplatz {
public:
    using Empfaenger = std::function<void(Argumente...)>;

    [[nodiscard]] Anmeldung setzen(Empfaenger empfaenger) {
        auto neu = std::make_shared<Empfaenger>(std::move(empfaenger));
        *platz_ = neu;
        return Anmeldung([platz = std::weak_ptr(platz_), gesetzt = std::weak_ptr(neu)] {
            auto p = platz.lock();
            if (p && *p && *p == gesetzt.lock()) p->reset();
        });
    }

    // The receiver stays alive through the call, even when it withdraws itself meanwhile.
    void melden(Argumente... argumente) const {
        if (const auto e = *platz_) (*e)(argumente...);
    }

    bool besetzt() const { return static_cast<bool>(*platz_); }

private:
    std::shared_ptr<std::shared_ptr<Empfaenger>> platz_ = std::make_shared<std::shared_ptr<Empfaenger>>();
};

}  // namespace plattform
