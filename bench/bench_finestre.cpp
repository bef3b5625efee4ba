// How long each window of the program takes to open on the real archive:
// built, shown and painted once (offscreen), the notices it may raise
// answered at once. Also the complete rebuild started from its window,
// click to done, against the engine alone. Prints every figure at the end;
// with --benchmark_repetitions the medians.

#include "SupportoBench.h"
#include "analyses/finestre/Form10.h"
#include "analyses/finestre/Form50.h"
#include "analyses/finestre/Form60.h"
#include "app/Aree.h"
#include "core/ArchivioTesto.h"
#include "core/FileRecord.h"
#include "core/GruppiClassici.h"
#include "maintenance/finestre/Form07.h"
#include "maintenance/finestre/Form08.h"
#include "maintenance/finestre/Form17.h"
#include "maintenance/finestre/Form90.h"
#include "maintenance/finestre/Form91.h"
#include "maintenance/finestre/Form92.h"
#include "maintenance/finestre/Form93.h"
#include "maintenance/motore/RicostruzioneArchivi.h"
#include "shell/finestre/Form00.h"
#include "shell/finestre/Form01.h"
#include "shell/finestre/Form02.h"
#include "shell/finestre/Form03.h"
#include "shell/finestre/Form05.h"
#include "shell/finestre/Form12.h"
#include "shell/finestre/Form15.h"
#include "shell/finestre/Form16.h"
#include "shell/finestre/Form98.h"
#include "shell/finestre/Form99.h"
#include "statistics/finestre/Form80.h"
#include "statistics/finestre/Form82.h"
#include "statistics/finestre/Form83.h"
#include "statistics/finestre/Form84.h"
#include "statistics/finestre/Form86.h"
#include "statistics/finestre/Form87.h"
#include "statistics/finestre/Form88.h"
#include "statistics/finestre/Form89.h"
#include "tables_systems/finestre/Form30.h"
#include "tables_systems/finestre/Form31.h"
#include "tables_systems/finestre/Form32.h"
#include "tables_systems/finestre/Form40.h"
#include "tables_systems/finestre/Form41.h"
#include "widgets/Form04.h"
#include "widgets/Form95.h"
#include "widgets/Form96.h"
#include "widgets/Immagini.h"
#include "widgets/Modale.h"
#include "widgets/RegistroFinestre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

using namespace karvel;

namespace
{

// A program folder rebuilt from the real archive, installed, off-line.
struct Cartella : bench::CartellaDaRicostruire {
    Cartella()
    {
        ricostruisciArchivi(cartella);
        bench::scriviFile(cartella.percorso(CartellaProgramma::Opzioni), QByteArray(16 * 100, '\0'));
    }
};

Cartella &cartellaComune()
{
    static Cartella *c = new Cartella;
    return *c;
}

using Costruttore = std::function<std::unique_ptr<QWidget>(const CartellaProgramma &)>;

// Built, shown and painted; the time stops before the window is destroyed.
void apriFinestra(benchmark::State &state, const Costruttore &costruisci)
{
    const CartellaProgramma &c = cartellaComune().cartella;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        std::unique_ptr<QWidget> w = costruisci(c);
        w->show();
        QCoreApplication::processEvents();
        const auto fine = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(fine - inizio).count());
        w->hide();
    }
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

template <typename F> Costruttore conCaption()
{
    return [](const CartellaProgramma &c) { return std::make_unique<F>(c, [] {}); };
}

const std::vector<std::pair<const char *, Costruttore>> kFinestre = {
    {"Form00",
     [](const CartellaProgramma &c) -> std::unique_ptr<QWidget> {
         auto f = std::make_unique<Form00>(c);
         f->caricamento();
         return f;
     }},
    {"Form01", conCaption<Form01>()},
    {"Form02", semplice<Form02>()},
    {"Form03", semplice<Form03>()},
    {"Form04", senzaCartella<Form04>()},
    {"Form05", semplice<Form05>()},
    {"Form07", semplice<Form07>()},
    {"Form08", senzaCartella<Form08>()},
    {"Form10", semplice<Form10>()},
    {"Form12", semplice<Form12>()},
    {"Form15", semplice<Form15>()},
    {"Form16", semplice<Form16>()},
    {"Form17", semplice<Form17>()},
    {"Form30", semplice<Form30>()},
    {"Form31",
     [](const CartellaProgramma &) -> std::unique_ptr<QWidget> {
         return std::make_unique<Form31>(QStringLiteral("Numero da cercare"));
     }},
    {"Form32", senzaCartella<Form32>()},
    {"Form40", semplice<Form40>()},
    {"Form41", semplice<Form41>()},
    {"Form50", semplice<Form50>()},
    {"Form60", semplice<Form60>()},
    {"Form80", semplice<Form80>()},
    {"Form82", semplice<Form82>()},
    {"Form83", semplice<Form83>()},
    {"Form84", semplice<Form84>()},
    {"Form86", semplice<Form86>()},
    {"Form87", semplice<Form87>()},
    {"Form88", semplice<Form88>()},
    {"Form89", semplice<Form89>()},
    {"Form90", semplice<Form90>()},
    {"Form91", conCaption<Form91>()},
    {"Form92", conCaption<Form92>()},
    {"Form93", conCaption<Form93>()},
    {"Form95", semplice<Form95>()},
    {"Form96", semplice<Form96>()},
    {"Form98", senzaCartella<Form98>()},
    {"Form99", semplice<Form99>()},
};

// A window known only to the registry (the method windows): opened through it
// with the modal seam standing in for exec(); the time runs from the opening
// to the window shown and painted, notices it raises answered at once.
void apriDalRegistro(benchmark::State &state, Finestra finestra)
{
    const CartellaProgramma &c = cartellaComune().cartella;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        auto fine = inizio;
        bool mostrata = false;
        impostaInterceptore([&](QDialog &d) {
            if (!mostrata && !qobject_cast<Form04 *>(&d)) {
                mostrata = true;
                d.show();
                QCoreApplication::processEvents();
                fine = std::chrono::steady_clock::now();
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
}

const std::vector<std::pair<const char *, Finestra>> kFinestreMetodi = {
    {"Form66", Finestra::Form66}, {"Form70", Finestra::Form70}, {"Form71", Finestra::Form71}, {"Form72", Finestra::Form72},
    {"Form73", Finestra::Form73}, {"Form74", Finestra::Form74}, {"Form75", Finestra::Form75}, {"Form76", Finestra::Form76},
    {"Form77", Finestra::Form77}, {"Form78", Finestra::Form78}, {"Form79", Finestra::Form79},
};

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
    for (const auto &[nome, finestra] : kFinestreMetodi)
        benchmark::RegisterBenchmark(nome, [f = finestra](benchmark::State &s) { apriDalRegistro(s, f); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Sfondo", BM_Sfondo)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark("BM_RicostruzioneDallaFinestra", BM_RicostruzioneDallaFinestra)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_RicostruzioneMotore", BM_RicostruzioneMotore)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    bench::Raccoglitore r;
    benchmark::RunSpecifiedBenchmarks(&r);

    std::printf("\nopening of each window (built, shown, painted), target within 100 ms:\n");
    double peggiore = 0;
    for (const std::string &nome : r.ordine)
        if (nome.rfind("Form", 0) == 0) {
            std::printf("  %-8s %7.1f ms\n", nome.c_str(), r.tempi[nome].reale);
            peggiore = std::max(peggiore, r.tempi[nome].reale);
        }
    if (peggiore > 0)
        std::printf("  slowest  %7.1f ms\n", peggiore);
    const double finestra = r.tempi["BM_RicostruzioneDallaFinestra"].reale, motore = r.tempi["BM_RicostruzioneMotore"].reale;
    if (finestra > 0 && motore > 0)
        std::printf("rebuild from the window / engine = %.2f  (target: at most 1.5)\n", finestra / motore);
    benchmark::Shutdown();
    impostaInterceptore({});
    return 0;
}
