// Throughput of the citation parser on real legal prose (the wording of the BGB) and on a
// synthetic text dense with citations, each at two sizes to show that the time grows linearly.

#include "citations/norm_parser.h"

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// The text content of the federal XML export: tags become blanks, the common entities their
// characters.
std::string bgbProsa() {
    std::ifstream datei(std::string(TESSALUMA_TESTDATEN) + "/gii/bgb_BJNR001950896_2023-12-31.xml");
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    const std::string xml = inhalt.str();
    std::string text;
    text.reserve(xml.size());
    bool imTag = false;
    for (std::size_t i = 0; i < xml.size(); ++i) {
        const char c = xml[i];
        if (imTag) {
            if (c == '>') {
                imTag = false;
                text += ' ';
            }
            continue;
        }
        if (c == '<') {
            imTag = true;
            continue;
        }
        if (c == '&') {
            static constexpr std::array<std::pair<std::string_view, char>, 4> entitaeten{
                {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}}};
            bool ersetzt = false;
            for (auto [name, zeichen] : entitaeten) {
                if (std::string_view(xml).substr(i, name.size()) == name) {
                    text += zeichen;
                    i += name.size() - 1;
                    ersetzt = true;
                    break;
                }
            }
            if (ersetzt) continue;
        }
        text += c;
    }
    return text;
}

// Sentences as briefs and judgements write them, with a citation every few words; "#" takes a
// running number, so that the text cites ever new provisions rather than the same ones again.
std::string dichterText(std::size_t mindestens) {
    static constexpr std::array<std::string_view, 12> saetze{
        "Der Anspruch folgt aus §§ #, 826 BGB. ",
        "Nach § 280 Abs. # S. 2 BGB wird das Vertretenmüssen vermutet. ",
        "Die Verarbeitung ist nach Art. # Abs. 1 lit. f DSGVO rechtmäßig. ",
        "Maßgeblich sind §§ # bis 5 SGB V und § 3 Nrn. 1 bis 4 UWG. ",
        "Gemäß § # II 2 StGB i. V. m. Art. 103 Abs. 2 GG gilt dies nicht. ",
        "Vgl. Art. # Einführungsgesetz zum Bürgerlichen Gesetzbuch. ",
        "Die Frist ergibt sich aus § 187 Abs. 1, § # Abs. 2 des Bürgerlichen Gesetzbuches. ",
        "Siehe Art. # RL 2011/83/EU sowie Art. 3 Verordnung (EU) 2016/679. ",
        "Ebenso § # PolG NRW und § 2 KAG M-V. ",
        "Anlage # zur StVO bleibt unberührt; § 242 ff. BGB ist anwendbar. ",
        "Das Gericht hat die Berufung zurückgewiesen und die Kosten auferlegt. ",
        "Hierzu im Einzelnen § # Abs. 1 bis 20 VwVfG und § 4 Abs. 1 bis 3 AO. ",
    };
    std::string text;
    for (std::size_t i = 0; text.size() < mindestens; ++i) {
        const std::string_view satz = saetze[i % saetze.size()];
        const std::size_t stelle = satz.find('#');
        if (stelle == std::string_view::npos) {
            text += satz;
        } else {
            text.append(satz.substr(0, stelle)).append(std::to_string(i % 5000 + 1)).append(satz.substr(stelle + 1));
        }
    }
    return text;
}

void lesen(benchmark::State& state, const std::string& text) {
    std::size_t zitate = 0;
    for (auto _ : state) {
        auto referenzen = citations::NormParser::parse(text);
        zitate = referenzen.size();
        benchmark::DoNotOptimize(referenzen);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["Zitate"] = static_cast<double>(zitate);
}

void BM_Prosa(benchmark::State& state) {
    static const std::string einmal = bgbProsa();
    std::string text;
    for (int i = 0; i < state.range(0); ++i) text += einmal;
    lesen(state, text);
}
BENCHMARK(BM_Prosa)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_Dicht(benchmark::State& state) {
    lesen(state, dichterText(static_cast<std::size_t>(state.range(0)) << 20));
}
BENCHMARK(BM_Dicht)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
