// How long each window of the program takes to open on the real archive:
// built, shown and painted once (offscreen), the notices it may raise
// answered at once. Every window of the window registry is opened through
// it, as the menus open it; the windows that another window builds itself
// are built here the same way. Also the complete rebuild started from its
// window, click to done, against the engine alone. Prints every figure at
// the end; with --benchmark_repetitions the medians.

#include "SupportoBench.h"
#include "analyses/finestre/Form61.h"
#include "app/Aree.h"
#include "core/Impostazioni.h"
#include "maintenance/finestre/Form91.h"
#include "maintenance/motore/RicostruzioneArchivi.h"
#include "methods/ambo_reale/finestre/Form78.h"
#include "methods/ambo_reale/motore/AmboReale.h"
#include "methods/common/finestre/FormDialogoMetodi.h"
#include "methods/stealth/finestre/FormDlgMetodo76.h"
#include "methods/templare/finestre/Form77.h"
#include "methods/templare/motore/OmbraTemplare.h"
#include "shell/finestre/Form00.h"
#include "shell/finestre/Form98.h"
#include "tables_systems/finestre/Form31.h"
#include "tables_systems/finestre/Form32.h"
#include "tables_systems/motore/Sistemi.h"
#include "tables_systems/motore/SistemiRidotti.h"
#include "widgets/Form04.h"
#include "widgets/Form95.h"
#include "widgets/Immagini.h"
#include "widgets/Modale.h"
#include "widgets/RegistroFinestre.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <set>

using namespace karvel;

namespace
{

// A program folder rebuilt from the real archive, installed, off-line, with
// the shipped systems, the largest of them (20 numbers in 285 quartine)
// selected for the systems windows.
struct Cartella : bench::CartellaDaRicostruire {
    Cartella()
    {
        ricostruisciArchivi(cartella);
        bench::scriviFile(cartella.percorso(CartellaProgramma::Opzioni), QByteArray(16 * 100, '\0'));
        QDir(cartella.radice()).mkdir(QStringLiteral("Sistemi"));
        QDir(cartella.radice()).mkdir(QStringLiteral("Stampe"));
        const auto sistemi = leggiSistemiRidotti(bench::leggiFile(KARVEL_SOURCE_DIR "/data/SistemiRidotti.Txt"));
        if (!sistemi || !scriviSistemiRidotti(cartella, *sistemi, true))
            return;
        std::size_t piuGrande = 0;
        for (std::size_t i = 0; i < sistemi->size(); ++i)
            if ((*sistemi)[i].sequenze.size() > (*sistemi)[piuGrande].sequenze.size())
                piuGrande = i;
        RecordOpzioni scelto;
        scelto.i[0] = static_cast<int16_t>(piuGrande + 1);
        Impostazioni(cartella).scrivi(RecordSistemaSelezionato, scelto);
    }
};

Cartella &cartellaComune()
{
    static Cartella *c = new Cartella;
    return *c;
}

using Costruttore = std::function<std::unique_ptr<QWidget>(const CartellaProgramma &)>;

// CPU time of the whole process (worker threads included), in seconds: the
// figure to read on a machine busy with other work, where wall time swings.
double tempoCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Built, shown and painted; the time stops before the window is destroyed.
void apriFinestra(benchmark::State &state, const Costruttore &costruisci)
{
    const CartellaProgramma &c = cartellaComune().cartella;
    double cpu = 0;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const double inizioCpu = tempoCpu();
        std::unique_ptr<QWidget> w = costruisci(c);
        w->show();
        QCoreApplication::processEvents();
        const auto fine = std::chrono::steady_clock::now();
        cpu += tempoCpu() - inizioCpu;
        state.SetIterationTime(std::chrono::duration<double>(fine - inizio).count());
        w->hide();
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}

template <typename F> Costruttore semplice()
{
    return [](const CartellaProgramma &c) { return std::make_unique<F>(c); };
}

// A window built from its parent alone.
template <typename F> Costruttore senzaCartella()
{
    return [](const CartellaProgramma &) { return std::make_unique<F>(); };
}

// The windows that another window builds itself, not through the registry
// (and the spy results, which the registry opens only on a search's files).
const std::vector<std::pair<const char *, Costruttore>> kFinestre = {
    {"Form00",
     [](const CartellaProgramma &c) -> std::unique_ptr<QWidget> {
         auto f = std::make_unique<Form00>(c);
         f->caricamento();
         return f;
     }},
    {"Form04", senzaCartella<Form04>()},
    {"Form31",
     [](const CartellaProgramma &) -> std::unique_ptr<QWidget> {
         return std::make_unique<Form31>(QStringLiteral("Numero da cercare"));
     }},
    {"Form32", senzaCartella<Form32>()},
    {"Form61", semplice<Form61>()},
    {"Form95", semplice<Form95>()},
    {"Form98", senzaCartella<Form98>()},
    {"FormDialogoMetodi",
     [](const CartellaProgramma &c) -> std::unique_ptr<QWidget> { return std::make_unique<FormDialogoMetodi>(c, 75); }},
    {"FormDlgMetodo76",
     [](const CartellaProgramma &c) -> std::unique_ptr<QWidget> { return std::make_unique<FormDlgMetodo76>(c, 76); }},
};

// A window of the registry: opened through it with the modal seam standing in
// for exec(); the time runs from the opening to the window shown and painted,
// notices it raises answered at once.
void apriDalRegistro(benchmark::State &state, Finestra finestra)
{
    const CartellaProgramma &c = cartellaComune().cartella;
    double cpu = 0;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const double inizioCpu = tempoCpu();
        auto fine = inizio;
        bool mostrata = false;
        impostaInterceptore([&](QDialog &d) {
            if (!mostrata && !qobject_cast<Form04 *>(&d)) {
                mostrata = true;
                d.show();
                QCoreApplication::processEvents();
                fine = std::chrono::steady_clock::now();
                cpu += tempoCpu() - inizioCpu;
                d.hide();
            }
            return 0;
        });
        registroFinestre().apri(finestra, nullptr, c);
        impostaInterceptore([](QDialog &) { return 0; });
        if (!mostrata)
            state.SkipWithError("the window did not open");
        state.SetIterationTime(std::chrono::duration<double>(fine - inizio).count());
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}

// The class of the window each registered opener shows, opened once.
std::string nomeFinestra(Finestra finestra)
{
    std::string nome;
    InterceptoreTemporaneo i([&](QDialog &d) {
        if (nome.empty() && !qobject_cast<Form04 *>(&d))
            nome = d.metaObject()->className();
        return 0;
    });
    registroFinestre().apri(finestra, nullptr, cartellaComune().cartella);
    const std::string prefisso = "karvel::";
    return nome.rfind(prefisso, 0) == 0 ? nome.substr(prefisso.size()) : nome;
}

// The complete rebuild from its window, click to done, on its own folder.
void BM_RicostruzioneDallaFinestra(benchmark::State &state)
{
    Cartella c;
    Form91 f(c.cartella, [] {});
    f.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        f.Command1()->setEnabled(true);
        f.Command1()->click();
        if (f.Label3()->text().isEmpty())
            state.SkipWithError("rebuild failed");
    }
}

void BM_RicostruzioneMotore(benchmark::State &state)
{
    Cartella c;
    for (auto _ : state)
        if (!ricostruisciArchivi(c.cartella).ok())
            state.SkipWithError("rebuild failed");
}

// The main window's default background at its usual size.
void BM_Sfondo(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(immagineSfondoDesktop(0, QSize(898, 716)).constBits());
}

// The largest method runs from their window: ESEGUI clicked, the run off the
// interface thread, its lists shown and the window painted (the iteration's
// time). "blocco_ms" is the longest time the interface thread gave no answer
// during the run (a timer of 5 ms meanwhile), "motore_ms" the engine alone on
// the same parameters: the window's own part of the time is the difference.
struct CorsaFinestra {
    const char *nome;
    std::function<std::unique_ptr<FinestraCorsa>(const CartellaProgramma &)> crea;
    const char *mesi, *colpi;
    std::function<std::shared_ptr<const MetodoCorsa>()> motore;
};

const std::vector<CorsaFinestra> kCorse = {
    {"BM_CorsaFinestra/Form77/1051/18", [](const CartellaProgramma &c) { return std::make_unique<Form77>(c); }, "1051", "18",
     [] { return std::make_shared<OmbraTemplare>(); }},
    {"BM_CorsaFinestra/Form78/48/18", [](const CartellaProgramma &c) { return std::make_unique<Form78>(c); }, "48", "18",
     [] { return std::make_shared<AmboReale>(varianteAmboReale(Metodo::AmboReale), 45, 51, 0); }},
    {"BM_CorsaFinestra/Form78/48/50", [](const CartellaProgramma &c) { return std::make_unique<Form78>(c); }, "48", "50",
     [] { return std::make_shared<AmboReale>(varianteAmboReale(Metodo::AmboReale), 45, 51, 0); }},
};

void corsaDallaFinestra(benchmark::State &state, const CorsaFinestra &corsa)
{
    const CartellaProgramma &c = cartellaComune().cartella;
    std::unique_ptr<FinestraCorsa> f = corsa.crea(c);
    f->show();
    QCoreApplication::processEvents();
    f->comboMesi()->setEditText(QString::fromLatin1(corsa.mesi));
    f->comboColpi()->setEditText(QString::fromLatin1(corsa.colpi));
    double blocco = 0;
    for (auto _ : state) {
        QEventLoop attesa;
        QObject::connect(f.get(), &FinestraMetodo::ricercaTerminata, &attesa, &QEventLoop::quit);
        QTimer battito;
        auto ultimo = std::chrono::steady_clock::now();
        double peggiore = 0;
        QObject::connect(&battito, &QTimer::timeout, &attesa, [&] {
            const auto ora = std::chrono::steady_clock::now();
            peggiore = std::max(peggiore, std::chrono::duration<double>(ora - ultimo).count());
            ultimo = ora;
        });
        const auto inizio = std::chrono::steady_clock::now();
        battito.start(5);
        f->EseguiRicerca();
        if (f->ricercaInCorso())
            attesa.exec();
        f->repaint();
        QCoreApplication::processEvents();
        const auto fine = std::chrono::steady_clock::now();
        peggiore = std::max(peggiore, std::chrono::duration<double>(fine - ultimo).count());
        battito.stop();
        state.SetIterationTime(std::chrono::duration<double>(fine - inizio).count());
        blocco = std::max(blocco, peggiore);
        if (!f->RicercaEseguita())
            state.SkipWithError("run failed");
    }
    state.counters["blocco_ms"] = blocco * 1e3;
    // The engine alone, once, on the same parameters.
    const IndiceMesi indice = costruisciIndiceMesi(*f->archivio());
    ParametriCorsa p;
    p.mesi = f->valoreMesi();
    p.colpi = f->valoreColpi();
    const auto metodo = corsa.motore();
    const auto inizio = std::chrono::steady_clock::now();
    const RisultatoCorsa r = eseguiCorsa(*metodo, p, *f->archivio(), indice);
    benchmark::DoNotOptimize(r.casi.size());
    state.counters["motore_ms"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count() * 1e3;
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform's note on every window shown would bury the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &testo) {
        if (!testo.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(testo));
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    registraFinestreProgramma(registroFinestre());
    impostaInterceptore([](QDialog &) { return 0; }); // every notice answered at once
    for (const auto &[nome, costruisci] : kFinestre)
        benchmark::RegisterBenchmark(nome, [c = costruisci](benchmark::State &s) { apriFinestra(s, c); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    for (const Finestra finestra : registroFinestre().registrate()) {
        // The spy results open only on a search's files: built directly above.
        if (finestra == Finestra::Form61)
            continue;
        benchmark::RegisterBenchmark(nomeFinestra(finestra).c_str(),
                                     [finestra](benchmark::State &s) { apriDalRegistro(s, finestra); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    for (const CorsaFinestra &corsa : kCorse)
        benchmark::RegisterBenchmark(corsa.nome, [&corsa](benchmark::State &s) { corsaDallaFinestra(s, corsa); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Sfondo", BM_Sfondo)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark("BM_RicostruzioneDallaFinestra", BM_RicostruzioneDallaFinestra)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_RicostruzioneMotore", BM_RicostruzioneMotore)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    bench::Raccoglitore r;
    benchmark::RunSpecifiedBenchmarks(&r);

    std::printf("\nopening of each window (built, shown, painted), target within 30 ms; wall and process CPU:\n");
    std::vector<std::string> nomi;
    for (const std::string &nome : r.ordine)
        if (nome.rfind("Form", 0) == 0)
            nomi.push_back(nome);
    std::sort(nomi.begin(), nomi.end());
    double peggiore = 0;
    std::string lento;
    for (const std::string &nome : nomi) {
        const double cpu = r.tempi[nome].contatori["cpu_ms"];
        std::printf("  %-18s %7.1f ms %7.1f ms CPU\n", nome.c_str(), r.tempi[nome].reale, cpu);
        if (cpu > peggiore) {
            peggiore = cpu;
            lento = nome;
        }
    }
    if (peggiore > 0)
        std::printf("  %zu windows; most CPU: %s %.1f ms\n", nomi.size(), lento.c_str(), peggiore);
    std::printf(
        "\nlargest method runs, click to shown / engine alone / longest stall of the interface thread (target within 100 ms):\n");
    for (const CorsaFinestra &corsa : kCorse) {
        auto &t = r.tempi[corsa.nome];
        std::printf("  %-32s %8.1f ms %8.1f ms %7.1f ms\n", corsa.nome, t.reale, t.contatori["motore_ms"],
                    t.contatori["blocco_ms"]);
    }
    const double finestra = r.tempi["BM_RicostruzioneDallaFinestra"].reale, motore = r.tempi["BM_RicostruzioneMotore"].reale;
    if (finestra > 0 && motore > 0)
        std::printf("rebuild from the window / engine = %.2f  (target: at most 1.5)\n", finestra / motore);
    benchmark::Shutdown();
    impostaInterceptore({});
    return 0;
}
