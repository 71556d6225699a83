/*
 * Holds the panel's state and announces changes through signals. The setters go through two
 * helpers that store the value first and emit afterwards, so a directly connected slot already
 * reads the new value. Folding an entry and choosing a version also run the installed height
 * callback, which the plain setters do not.
 */
#include "panel/norm_overlay_model.h"

namespace panel {

using M = NormOverlayModel;

M::NormOverlayModel(QObject* eltern) : QObject(eltern) {}

// Replaces the list alone: unfolded ids and chosen versions stay stored until their own setters
// change them.
void M::setEntries(std::vector<NormEntry> w) {
    immer(entries_, std::move(w), &M::entriesChanged);
}
void M::setMessage(std::optional<std::string> w) {
    wennAnders(message_, std::move(w), &M::messageChanged);
}
void M::setHinweis(std::optional<std::string> w) {
    wennAnders(hinweis_, std::move(w), &M::hinweisChanged);
}
void M::setNachschlagenAnbieten(bool w) {
    wennAnders(nachschlagenAnbieten_, w, &M::nachschlagenAnbietenChanged);
}
void M::setWiederholen(Aktion w) {
    immer(wiederholen_, std::move(w), &M::wiederholenChanged);
}
void M::setNeedsScroll(bool w) {
    wennAnders(needsScroll_, w, &M::needsScrollChanged);
}
void M::setGrundDeckkraft(double w) {
    wennAnders(grundDeckkraft_, w, &M::grundDeckkraftChanged);
}
void M::setMelden(Aktion w) {
    immer(melden_, std::move(w), &M::meldenChanged);
}
void M::setMerke(Merken w) {
    immer(merke_, std::move(w), &M::merkeChanged);
}
void M::setOeffneImGesetz(Oeffnen w) {
    immer(oeffneImGesetz_, std::move(w), &M::oeffneImGesetzChanged);
}
void M::setManuellNachschlagen(Aktion w) {
    immer(manuellNachschlagen_, std::move(w), &M::manuellNachschlagenChanged);
}
void M::setFolgeVerweis(Folgen w) {
    immer(folgeVerweis_, std::move(w), &M::folgeVerweisChanged);
}
// Stores the action without running it; the pinned state itself changes through setFestgehalten.
void M::setFesthalten(Aktion w) {
    immer(festhalten_, std::move(w), &M::festhaltenChanged);
}
// Pinning an already pinned panel emits nothing, so callers may repeat it freely.
void M::setFestgehalten(bool w) {
    wennAnders(festgehalten_, w, &M::festgehaltenChanged);
}
void M::setAufgeklappt(std::set<std::string> w) {
    wennAnders(aufgeklappt_, std::move(w), &M::aufgeklapptChanged);
}
void M::setGewaehlteFassung(std::map<std::string, std::int64_t> w) {
    wennAnders(gewaehlteFassung_, std::move(w), &M::gewaehlteFassungChanged);
}
void M::setHoeheGeaendert(Aktion w) {
    immer(hoeheGeaendert_, std::move(w), &M::hoeheGeaendertChanged);
}
void M::setStand(std::optional<std::string> w) {
    wennAnders(stand_, std::move(w), &M::standChanged);
}
void M::setStandAufgehoben(bool w) {
    wennAnders(standAufgehoben_, w, &M::standAufgehobenChanged);
}
void M::setNormWeggefallen(bool w) {
    wennAnders(normWeggefallen_, w, &M::normWeggefallenChanged);
}
void M::setKennzeichnung(std::optional<std::string> w) {
    wennAnders(kennzeichnung_, std::move(w), &M::kennzeichnungChanged);
}

void M::eintragUmklappen(const std::string& id) {
    // erase returns the number of ids removed: 1 means the entry was unfolded and is now folded, 0
    // means it was folded and its id is inserted.
    if (!aufgeklappt_.erase(id)) aufgeklappt_.insert(id);
    emit aufgeklapptChanged();
    // Comes last, so that a measurement made in the callback sees the new fold state.
    hoeheMelden();
}

void M::fassungWaehlen(const std::string& id, std::int64_t index) {
    // Adds the id or overwrites its index; unlike setGewaehlteFassung, this signals even when the
    // same index is chosen again.
    gewaehlteFassung_[id] = index;
    emit gewaehlteFassungChanged();
    hoeheMelden();
}

std::int64_t M::gewaehlt(const std::string& id) const {
    // find leaves the map unchanged for an unknown id, where operator[] would add an entry and
    // could not be used in a const method.
    auto it = gewaehlteFassung_.find(id);
    return it == gewaehlteFassung_.end() ? 0 : it->second;
}

void M::hoeheMelden() const {
    // Calling an empty std::function throws, so nothing happens until a callback is installed.
    if (hoeheGeaendert_) hoeheGeaendert_();
}

}  // namespace panel
