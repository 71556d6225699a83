#pragma once
// The results of the last few calls of a costly function of its arguments, for callers that
// ask for the same again soon: the result panel builds each entry twice in a row, once to
// measure it and once to show it. The least recently asked result makes room for a new one.
// One instance serves one thread.

#include <cstddef>
#include <list>
#include <utility>

namespace basis {

template <typename Schluessel, typename Wert>
class ZuletztBerechnet {
public:
    explicit ZuletztBerechnet(std::size_t plaetze) : plaetze_(plaetze) {}

    // The value for the key: kept from an earlier call, or made by `berechnen()` now.
    template <typename Berechnen>
    Wert holen(const Schluessel& schluessel, Berechnen&& berechnen) {
        for (auto it = eintraege_.begin(); it != eintraege_.end(); ++it) {
            if (it->first != schluessel) continue;
            eintraege_.splice(eintraege_.begin(), eintraege_, it);
            return eintraege_.front().second;
        }
        Wert wert = std::forward<Berechnen>(berechnen)();
        eintraege_.emplace_front(schluessel, wert);
        if (eintraege_.size() > plaetze_) eintraege_.pop_back();
        return wert;
    }

private:
    std::size_t plaetze_;
    std::list<std::pair<Schluessel, Wert>> eintraege_;
};

}  // namespace basis
