/*
 * Answers desktop searches from GNOME Shell and KRunner over D-Bus by passing them to the
 * callbacks given to `anbieten`. Two virtual objects, one for each protocol, share that one set of
 * callbacks. Each picks the method by member name and signature, converts the arguments, calls the
 * matching callback if it is set and sends the reply. `anbieten` puts both objects on the bus
 * before it claims the name, and `zurueckziehen` undoes this starting with the name.
 */
#include "plattform/freedesktop/dbus_suchanbieter.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QRegularExpression>
#include <QVariantMap>

namespace {

// One hit of KRunner's Match: (id, text, icon, type, relevance, properties).
struct KrunnerTreffer {
    QString id;
    QString text;
    QString symbol;
    int art = 0;
    double relevanz = 0;
    QVariantMap eigenschaften;
};
// One action KRunner may offer on a hit: (id, text, icon).
struct KrunnerAktion {
    QString id;
    QString text;
    QString symbol;
};

}  // namespace

// The macro specialises a Qt template and has to stand at global scope, which is why the unnamed
// namespace is closed here and reopened below.
Q_DECLARE_METATYPE(KrunnerTreffer)
Q_DECLARE_METATYPE(KrunnerAktion)

namespace {

// The order and types written here form the wire signature (sssida{sv}), which must agree with
// what `Match` declares in `krunnerBeschreibung`. Qt derives the signature by running this
// operator on a default value, so it must write the same fields whatever they hold.
QDBusArgument& operator<<(QDBusArgument& a, const KrunnerTreffer& t) {
    a.beginStructure();
    a << t.id << t.text << t.symbol << t.art << t.relevanz << t.eigenschaften;
    a.endStructure();
    return a;
}
// Registration needs both directions, although hits are only sent here; the fields must be read in
// the order they are written.
const QDBusArgument& operator>>(const QDBusArgument& a, KrunnerTreffer& t) {
    a.beginStructure();
    a >> t.id >> t.text >> t.symbol >> t.art >> t.relevanz >> t.eigenschaften;
    a.endStructure();
    return a;
}
QDBusArgument& operator<<(QDBusArgument& a, const KrunnerAktion& t) {
    a.beginStructure();
    a << t.id << t.text << t.symbol;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, KrunnerAktion& t) {
    a.beginStructure();
    a >> t.id >> t.text >> t.symbol;
    a.endStructure();
    return a;
}

// The static makes this run once per process, however many providers are created. The element
// types are registered beside their lists because a list's signature is built from that of its
// element.
void typenAnmelden() {
    static const bool angemeldet = [] {
        qDBusRegisterMetaType<QList<QVariantMap>>();
        qDBusRegisterMetaType<KrunnerTreffer>();
        qDBusRegisterMetaType<QList<KrunnerTreffer>>();
        qDBusRegisterMetaType<KrunnerAktion>();
        qDBusRegisterMetaType<QList<KrunnerAktion>>();
        return true;
    }();
    (void)angemeldet;
}

// Expects a variant holding a string list, which is how Qt delivers an argument of type `as`; the
// callers check the signature first.
std::vector<std::string> texte(const QVariant& wert) {
    std::vector<std::string> liste;
    for (const QString& t : wert.toStringList()) liste.push_back(t.toStdString());
    return liste;
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr const char* gnomeSchnittstelle = "org.gnome.Shell.SearchProvider2";
constexpr const char* krunnerSchnittstelle = "org.kde.krunner1";

// Serves introspection only. The dispatch in `gnome` does not read it, so a changed method or
// signature has to be altered in both places.
const char* const gnomeBeschreibung = R"xml(<interface name="org.gnome.Shell.SearchProvider2">
  <method name="GetInitialResultSet"><arg type="as" name="terms" direction="in"/><arg type="as" name="results" direction="out"/></method>
  <method name="GetSubsearchResultSet"><arg type="as" name="previous_results" direction="in"/><arg type="as" name="terms" direction="in"/><arg type="as" name="results" direction="out"/></method>
  <method name="GetResultMetas"><arg type="as" name="identifiers" direction="in"/><arg type="aa{sv}" name="metas" direction="out"/></method>
  <method name="ActivateResult"><arg type="s" name="identifier" direction="in"/><arg type="as" name="terms" direction="in"/><arg type="u" name="timestamp" direction="in"/></method>
  <method name="LaunchSearch"><arg type="as" name="terms" direction="in"/><arg type="u" name="timestamp" direction="in"/></method>
</interface>
)xml";

const char* const krunnerBeschreibung = R"xml(<interface name="org.kde.krunner1">
  <method name="Actions"><arg type="a(sss)" name="matches" direction="out"/></method>
  <method name="Match"><arg type="s" name="query" direction="in"/><arg type="a(sssida{sv})" name="matches" direction="out"/></method>
  <method name="Run"><arg type="s" name="matchId" direction="in"/><arg type="s" name="actionId" direction="in"/></method>
  <method name="Teardown"/>
</interface>
)xml";

}  // namespace

namespace plattform::freedesktop {

// One object on the bus; its methods are read from the message, so no meta-object is needed.
class Vermittler : public QDBusVirtualObject {
public:
    Vermittler(Suchanbieter::Antworten& antworten, const QString& symbol, bool krunner)
        : antworten_(antworten), symbol_(symbol), krunner_(krunner) {}

    QString introspect(const QString&) const override {
        return QString::fromLatin1(krunner_ ? krunnerBeschreibung : gnomeBeschreibung);
    }

    // False tells Qt that the message was not handled, and the caller then gets an error. A call
    // may leave out its interface, as D-Bus allows; it is then judged by member and signature
    // alone.
    bool handleMessage(const QDBusMessage& nachricht, const QDBusConnection& bus) override {
        const QString schnittstelle = krunner_ ? krunnerSchnittstelle : gnomeSchnittstelle;
        if (!nachricht.interface().isEmpty() && nachricht.interface() != schnittstelle) return false;
        QVariantList antwort;
        if (!(krunner_ ? krunner(nachricht, antwort) : gnome(nachricht, antwort))) return false;
        // Methods without a result reply with an empty list, so their caller still learns that the
        // call is done.
        bus.send(nachricht.createReply(antwort));
        return true;
    }

private:
    // This check is what makes the plain a[0] and a[1] below valid: "asas", for example,
    // guarantees two string lists.
    static bool passt(const QDBusMessage& n, const char* signatur) { return n.signature() == QLatin1String(signatur); }

    bool gnome(const QDBusMessage& n, QVariantList& antwort) {
        const QString methode = n.member();
        const QVariantList a = n.arguments();
        if (methode == QLatin1String("GetInitialResultSet") && passt(n, "as")) {
            antwort << kennungen(texte(a[0]));
        } else if (methode == QLatin1String("GetSubsearchResultSet") && passt(n, "asas")) {
            // The previous results in a[0] are ignored; the search runs anew with the full terms
            // in a[1].
            antwort << kennungen(texte(a[1]));
        } else if (methode == QLatin1String("GetResultMetas") && passt(n, "as")) {
            QList<QVariantMap> metas;
            if (antworten_.beschreiben) {
                for (const auto& t : antworten_.beschreiben(texte(a[0])))
                    metas.push_back({{QStringLiteral("id"), q(t.kennung)},
                                     {QStringLiteral("name"), q(t.name)},
                                     {QStringLiteral("description"), q(t.beschreibung)},
                                     {QStringLiteral("gicon"), symbol_}});
            }
            // `fromValue` keeps the list's type, so even an empty answer goes out as `aa{sv}`.
            antwort << QVariant::fromValue(metas);
        } else if (methode == QLatin1String("ActivateResult") && passt(n, "sasu")) {
            if (antworten_.oeffnen) antworten_.oeffnen(a[0].toString().toStdString());
        } else if (methode == QLatin1String("LaunchSearch") && passt(n, "asu")) {
            if (antworten_.sucheZeigen) antworten_.sucheZeigen(texte(a[0]));
        } else {
            return false;
        }
        return true;
    }

    bool krunner(const QDBusMessage& n, QVariantList& antwort) {
        const QString methode = n.member();
        const QVariantList a = n.arguments();
        if (methode == QLatin1String("Actions") && passt(n, "")) {
            // No actions are offered, but the empty list must be typed to go out as `a(sss)`.
            antwort << QVariant::fromValue(QList<KrunnerAktion>{});
        } else if (methode == QLatin1String("Match") && passt(n, "s")) {
            // KRunner sends the query as one string: " rot  blau " becomes "rot" and "blau", and a
            // query of blanks gives no terms, so the search is not called.
            static const QRegularExpression leerraum(QStringLiteral("\\s+"));
            std::vector<std::string> begriffe;
            for (const QString& b : a[0].toString().split(leerraum, Qt::SkipEmptyParts))
                begriffe.push_back(b.toStdString());
            QList<KrunnerTreffer> treffer;
            if (antworten_.suchen && !begriffe.empty()) {
                const auto gefunden = antworten_.suchen(begriffe);
                // The first hit gets relevance 1.0, the second 0.99 and the 51st 0.5, so the order
                // delivered by the callback is kept.
                for (std::size_t i = 0; i < gefunden.size(); ++i) {
                    const auto& t = gefunden[i];
                    // Best first: the relevance falls with the rank.
                    treffer.push_back({q(t.kennung),
                                       q(t.name),
                                       symbol_,
                                       30,
                                       1.0 - static_cast<double>(i) / 100.0,
                                       {{QStringLiteral("subtext"), q(t.beschreibung)}}});
                }
            }
            antwort << QVariant::fromValue(treffer);
        } else if (methode == QLatin1String("Run") && passt(n, "ss")) {
            // The action identifier in a[1] is not used, since `Actions` offers none.
            if (antworten_.oeffnen) antworten_.oeffnen(a[0].toString().toStdString());
        } else if (methode == QLatin1String("Teardown") && passt(n, "")) {
        } else {
            return false;
        }
        // `Teardown` arrives here with nothing done: no state is kept between matches, yet the
        // call has to count as handled.
        return true;
    }

    // Serves both GNOME search calls and keeps the order of the hits. Without terms or without a
    // callback the result is an empty list.
    QStringList kennungen(const std::vector<std::string>& begriffe) const {
        QStringList liste;
        if (antworten_.suchen && !begriffe.empty())
            for (const auto& t : antworten_.suchen(begriffe)) liste << q(t.kennung);
        return liste;
    }

    // A reference into `Objekte`, so the callbacks must outlive this object.
    Suchanbieter::Antworten& antworten_;
    QString symbol_;
    bool krunner_;
};

// Members are destroyed in reverse order, so both bus objects go before the callbacks they refer
// to.
struct DBusSuchanbieter::Objekte {
    Suchanbieter::Antworten antworten;
    std::unique_ptr<Vermittler> gnome;
    std::unique_ptr<Vermittler> krunner;
};

DBusSuchanbieter::DBusSuchanbieter(QDBusConnection bus, QString symbol)
    : bus_(std::move(bus)), symbol_(std::move(symbol)) {
    typenAnmelden();
}

DBusSuchanbieter::~DBusSuchanbieter() {
    zurueckziehen();
}

bool DBusSuchanbieter::anbieten(Antworten antworten) {
    // A repeated call replaces the earlier offer. That offer is withdrawn even when the connection
    // turns out to be down and the result is false.
    zurueckziehen();
    if (!bus_.isConnected()) return false;
    objekte_ = std::make_unique<Objekte>();
    objekte_->antworten = std::move(antworten);
    objekte_->gnome = std::make_unique<Vermittler>(objekte_->antworten, symbol_, false);
    objekte_->krunner = std::make_unique<Vermittler>(objekte_->antworten, symbol_, true);
    // The name comes last, so whoever finds it on the bus also finds both paths. The first
    // failure, such as a name owned by another process, skips the remaining steps and withdraws
    // the whole offer.
    if (!bus_.registerVirtualObject(QLatin1String(gnomePfad), objekte_->gnome.get()) ||
        !bus_.registerVirtualObject(QLatin1String(krunnerPfad), objekte_->krunner.get()) ||
        !bus_.registerService(QLatin1String(busName))) {
        zurueckziehen();
        return false;
    }
    return true;
}

void DBusSuchanbieter::zurueckziehen() {
    // Makes repeated calls harmless, which `anbieten` and the destructor rely on when nothing is
    // offered.
    if (!objekte_) return;
    if (bus_.isConnected()) {
        // Giving up the name first keeps new callers from reaching it while the paths are being
        // removed.
        bus_.unregisterService(QLatin1String(busName));
        bus_.unregisterObject(QLatin1String(gnomePfad));
        bus_.unregisterObject(QLatin1String(krunnerPfad));
    }
    // Comes after the unregistering, so the paths are off the bus before their objects are
    // destroyed.
    objekte_.reset();
}

}  // namespace plattform::freedesktop
