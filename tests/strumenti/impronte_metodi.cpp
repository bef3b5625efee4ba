// Fingerprints of everything the eleven method windows show and write, over a
// set of runs on the real archive: every list's lines in order, the texts of
// every label and line box, and every file of the program folder after the
// reminder and the reports of each tab. A tool, not a test: it checks nothing
// and is run by hand before and after a change of the method code that must
// leave every output as it was:
//
//     KARVEL_IMPRONTE=<file> build/tests/karvel_impronte_metodi
//
// then compare the two files (one line an output: window, run, output, count, digest).

#include "core/ArchivioTesto.h"
#include "core/Impostazioni.h"
#include "methods/SupportoMetodi.h"
#include "methods/ambo_reale/finestre/Form78.h"
#include "methods/determinata_diabolica/finestre/Form74.h"
#include "methods/fantasma/finestre/Form72.h"
#include "methods/ombra/finestre/Form70.h"
#include "methods/ombra_ciclica/finestre/Form73.h"
#include "methods/somma/finestre/Form75.h"
#include "methods/stealth/finestre/Form76.h"
#include "methods/templare/finestre/Form77.h"
#include "methods/vento/finestre/Form66.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace karvel;

namespace
{

// Digest of raw bytes: the SHA-1 in hex, cut to its first 20 characters (80 of its 160 bits). This
// keeps each output on one short line while still telling two different outputs apart when the
// files are compared.
QString impronta(const QByteArray &dati)
{
    return QString::fromLatin1(QCryptographicHash::hash(dati, QCryptographicHash::Sha1).toHex().left(20));
}

// The lines are joined with newlines before hashing, so their order counts. An empty list and a
// list holding one empty line give the same digest, which is why every caller writes the count
// next to it.
QString impronta(const QStringList &righe)
{
    return impronta(righe.join(QLatin1Char('\n')).toUtf8());
}

// One run: the parameters set on the window before ESEGUI.
struct Corsa {
    // Label of the run, written into every output line after the window's name.
    QString nome;
    // Sets the controls before ESEGUI. It gets the temporary folder as well, so it can write a
    // settings record there.
    std::function<void(FinestraMetodo &, const test::CartellaTemporanea &)> imposta;
    // What the user does after the run (a click on a row, a switch), each step
    // fingerprinted on its own.
    std::vector<std::pair<QString, std::function<void(FinestraMetodo &)>>> passi = {};
};

// One window under test. The factory is called once, and the runs then follow one another on that
// same window object, so each run starts from whatever the one before it left.
struct Finestra {
    QString nome;
    std::function<std::unique_ptr<FinestraMetodo>(const CartellaProgramma &)> crea;
    std::vector<Corsa> corse;
};

// Writes settings record n in the temporary folder. Values not given are zero, since a braced list
// shorter than eight fills the rest of the std::array with zeros: {18, 80, 110} writes 18, 80,
// 110, 0, 0, 0, 0, 0.
void record(const test::CartellaTemporanea &t, int n, std::array<int16_t, 8> valori)
{
    RecordOpzioni r;
    r.i = valori;
    Impostazioni(t.cartella()).scrivi(n, r);
}

// Months and colpi typed, a record written (none: left as it is), the spy number typed (empty: left).
Corsa corsa(const char *mesi, const char *colpi, int numeroRecord = 0, std::array<int16_t, 8> valori = {}, const char *spia = "")
{
    // Only the first four values of the record go into the name, e.g. " record75=18,80,110,0".
    QString nome = QStringLiteral("mesi=%1 colpi=%2").arg(QLatin1String(mesi), QLatin1String(colpi));
    // A record number of 0 means no record: nothing is written and nothing is added to the name.
    if (numeroRecord)
        nome +=
            QStringLiteral(" record%1=%2,%3,%4,%5").arg(numeroRecord).arg(valori[0]).arg(valori[1]).arg(valori[2]).arg(valori[3]);
    // Testing the first character is enough: the default empty spy adds nothing to the name and
    // types nothing.
    if (*spia)
        nome += QStringLiteral(" spia=%1").arg(QLatin1String(spia));
    // The texts are kept as QStrings captured by value, because the lambda is called long after
    // this function has returned.
    const QString m = QLatin1String(mesi), c = QLatin1String(colpi), s = QLatin1String(spia);
    // The record is written when the run is set up, not when the list is built, so it lands in the
    // folder of the window being run at that moment.
    return {nome, [=](FinestraMetodo &f, const test::CartellaTemporanea &t) {
                if (numeroRecord)
                    record(t, numeroRecord, valori);
                // Each combo is checked for null, so windows without a months, colpi or spy box
                // skip that step and one helper serves every window.
                if (f.comboMesi())
                    f.comboMesi()->setEditText(m);
                if (f.comboColpi())
                    f.comboColpi()->setEditText(c);
                if (!s.isEmpty() && f.comboSpia())
                    f.comboSpia()->setEditText(s);
            }};
}

// OMBRA CICLICA: the pair of wheels and the draw of the month chosen, the months typed.
Corsa corsaCiclica(int coppia, int estrazione, const char *mesi)
{
    // The wheel pair and the draw are chosen with click(), which emits the button's clicked signal
    // as a user click would, before the months are typed.
    const QString m = QLatin1String(mesi);
    return Corsa{QStringLiteral("coppia %1, estrazione %2, mesi %3").arg(coppia).arg(estrazione).arg(m),
                 [=](FinestraMetodo &f, const test::CartellaTemporanea &) {
                     // The downcast holds only because these runs are used only in Form73 entries,
                     // whose factory makes a Form73.
                     auto &w = static_cast<Form73 &>(f);
                     w.Option1(coppia)->click();
                     w.Option2(estrazione)->click();
                     w.comboMesi()->setEditText(m);
                 }};
}

// Factory for window F on the given folder, handed back as the base pointer that Finestra::crea
// returns.
template <class F> std::function<std::unique_ptr<FinestraMetodo>(const CartellaProgramma &)> crea()
{
    return [](const CartellaProgramma &c) { return std::make_unique<F>(c); };
}

std::vector<Finestra> finestre()
{
    std::vector<Finestra> tutte;
    tutte.push_back({QStringLiteral("Form75"),
                     crea<Form75>(),
                     {corsa(" 60", " 18"), corsa("24", "5", 75, {18, 80, 110}), corsa("120", "30", 75, {0, 0, 0}),
                      corsa("12", "1", 75, {9, 95, 0})}});
    tutte.push_back(
        {QStringLiteral("Form77"),
         crea<Form77>(),
         {corsa(" 60", " 18"), corsa("24", "9", 77, {18, 170, 185}), corsa("1051", "18", 77, {0, 0, 0}), corsa("6", "3")}});
    tutte.push_back({QStringLiteral("Form66"), crea<Form66>(), {corsa("60", "18"), corsa("24", "9"), corsa("120", "30")}});
    tutte.push_back({QStringLiteral("Form76"),
                     crea<Form76>(),
                     {corsa("60", "14"), corsa("24", "9", 76, {9, 30, 60}, "7"), corsa("36", "18", 76, {0, 0, 0}, "45"),
                      corsa("12", "5", 76, {14, 1, 90}, "90")}});
    tutte.push_back({QStringLiteral("Form79"),
                     crea<Form79>(),
                     {corsa("60", "14"), corsa("24", "9", 79, {9, 20, 70}, "11"), corsa("36", "18", 79, {0, 0, 0}, "80")}});
    tutte.push_back({QStringLiteral("Form78"),
                     crea<Form78>(),
                     {corsa("48", "18"), corsa("48", "50"), corsa("12", "9", 78, {9, 30, 60, 1}, "33"),
                      corsa("24", "14", 78, {14, 45, 51, 0}, "5")}});
    tutte.push_back({QStringLiteral("Form71"),
                     crea<Form71>(),
                     {corsa("48", "18"), corsa("24", "9", 78, {9, 30, 60, 1}, "12"), corsa("12", "14", 78, {14, 45, 51, 0})}});
    // The same run twice: the second shows whether repeating a run on the state left by the first
    // changes any output.
    tutte.push_back({QStringLiteral("Form72"), crea<Form72>(), {corsa("60", "18"), corsa("60", "18")}});
    // The months and colpi refused (months below 3 without a notice), the shortest period, every case in play.
    tutte.push_back({QStringLiteral("Form74"),
                     crea<Form74>(),
                     {corsa("60", "18"), corsa("24", "25"), corsa("120", "9"), corsa("2", "25"), corsa("1", "25"),
                      corsa("0", "25"), corsa("24", "1000"), corsa("24", "0"), corsa("3", "999")}});
    {
        // The first run goes through the generic helper, which finds the months, colpi and spy
        // boxes through the base class.
        Finestra c{QStringLiteral("Form73"), crea<Form73>(), {}};
        c.corse.push_back(corsa("60", "9"));
        c.corse.push_back(corsaCiclica(3, 2, "24"));
        c.corse.push_back(corsaCiclica(5, 7, "120"));
        // A run that stops with a notice after completed ones: the window keeps what it showed.
        c.corse.push_back(corsaCiclica(2, 1, "0"));
        tutte.push_back(c);
    }
    {
        Finestra o{QStringLiteral("Form70"), crea<Form70>(), {}};
        // Ticks exactly the listed wheels among 1 to 11 and unticks all the others, so a run never
        // inherits wheels ticked by the one before it.
        const auto ruote = [](std::initializer_list<int> r, const char *mesi, const char *colpi) {
            QString nome = QStringLiteral("ruote");
            for (int w : r)
                nome += QLatin1Char(' ') + QString::number(w);
            nome += QStringLiteral(" mesi=%1 colpi=%2").arg(QLatin1String(mesi), QLatin1String(colpi));
            // The wheels are copied into a vector because the array behind an initializer_list
            // lives only as long as this call, while the lambda is run later.
            const std::vector<int> v(r);
            const QString m = QLatin1String(mesi), c = QLatin1String(colpi);
            return Corsa{nome, [=](FinestraMetodo &f, const test::CartellaTemporanea &) {
                             auto &w = static_cast<Form70 &>(f);
                             for (int k = 1; k <= 11; ++k)
                                 w.Check1(k)->setChecked(std::find(v.begin(), v.end(), k) != v.end());
                             w.Combo1()->setEditText(m);
                             w.Combo2()->setEditText(c);
                         }};
        };
        o.corse = {ruote({1, 2}, "60", "9"), ruote({3, 7}, "24", "1"), ruote({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "12", "18")};
        // The threshold and the draw count as typed, and the monthly draw.
        // "-": the default threshold, the whole archive (as the window opened).
        const auto archivioPieno = std::make_shared<QString>();
        // Wraps a wheels run. Its own setter first does what the wheels run does, then picks the
        // monthly draw option and sets the threshold and the draw count.
        const auto variante = [&](const char *nome, std::initializer_list<int> r, const char *mesi, const char *colpi,
                                  const char *soglia, const char *estrazioni, int scelta) {
            Corsa c = ruote(r, mesi, colpi);
            c.nome += QStringLiteral(" soglia='%1' estrazioni='%2' scelta=%3 (%4)")
                          .arg(QLatin1String(soglia), QLatin1String(estrazioni))
                          .arg(scelta)
                          .arg(QLatin1String(nome));
            // The wheels setter is kept so the new one can call it first and add the variant's
            // settings on top.
            const auto prima = c.imposta;
            const QString s = QLatin1String(soglia), e = QLatin1String(estrazioni);
            // The shared pointer is captured by copy, so every variant shares one saved text that
            // outlives this function.
            c.imposta = [=, archivioPieno = archivioPieno](FinestraMetodo &f, const test::CartellaTemporanea &t) {
                prima(f, t);
                auto &w = static_cast<Form70 &>(f);
                w.Option1(scelta)->click();
                // The first variant to be set up saves the draw-count text shown at that moment.
                // Later "-" draw counts put that text back.
                if (archivioPieno->isEmpty())
                    *archivioPieno = w.TestoEstrazioni()->text();
                // A threshold of "-" is not typed: CaricaCombo3 reloads the box instead.
                if (s != QLatin1String("-"))
                    w.Combo3()->setEditText(s);
                else
                    w.CaricaCombo3();
                w.TestoEstrazioni()->setText(e != QLatin1String("-") ? e : *archivioPieno);
            };
            return c;
        };
        // Every row from 0 to 9 of List7 is selected in turn; the riga helper clamps indexes past
        // the end to the last row.
        const std::vector<int> tutteLeRighe = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        // Adds the steps done after the run. It switches to the test view, selects rows in List3,
        // List1, List7 and List8, and switches back, each step fingerprinted on its own.
        const auto clic = [&](Corsa c) {
            // Selects row n of a list. A negative n means the last row, and an n past the end
            // clamps to the last row: 7 on a list of 5 rows selects row 4. On an empty list
            // nothing is selected, but the step is still fingerprinted.
            const auto riga = [](const char *lista, int n, std::function<QAbstractItemView *(Form70 &)> vista) {
                return std::pair<QString, std::function<void(FinestraMetodo &)>>{
                    QStringLiteral("%1 riga %2").arg(QLatin1String(lista)).arg(n), [vista, n](FinestraMetodo &f) {
                        auto &w = static_cast<Form70 &>(f);
                        QAbstractItemView *v = vista(w);
                        const int righe = v->model()->rowCount();
                        if (righe > 0)
                            v->setCurrentIndex(v->model()->index(n < 0 ? righe - 1 : std::min(n, righe - 1), 0));
                    }};
            };
            // Clicks option 1 of the second group and ticks Check3 before any row is selected.
            c.passi.push_back({QStringLiteral("vista test"), [](FinestraMetodo &f) {
                                   auto &w = static_cast<Form70 &>(f);
                                   w.Option2(1)->click();
                                   w.Check3()->setChecked(true);
                               }});
            for (const int n : {0, 7, -1})
                c.passi.push_back(riga("List3", n, [](Form70 &w) { return w.List3(); }));
            for (const int n : {0, 3, -1})
                c.passi.push_back(riga("List1", n, [](Form70 &w) { return w.List1(); }));
            for (const int n : tutteLeRighe)
                c.passi.push_back(riga("List7", n, [](Form70 &w) { return static_cast<QAbstractItemView *>(w.List7()); }));
            for (const int n : {0, 4, -1})
                c.passi.push_back(riga("List8", n, [](Form70 &w) { return w.List8(); }));
            // After List8, row 0 of List7 is selected once more.
            c.passi.push_back(riga("List7", 0, [](Form70 &w) { return static_cast<QAbstractItemView *>(w.List7()); }));
            // Back to option 0 with Check3 unticked, so the reports and the next run start from
            // this view.
            c.passi.push_back({QStringLiteral("vista risultato"), [](FinestraMetodo &f) {
                                   auto &w = static_cast<Form70 &>(f);
                                   w.Option2(0)->click();
                                   w.Check3()->setChecked(false);
                               }});
            return c;
        };
        o.corse.push_back(clic(variante("soglia alta", {1, 2}, "60", "9", " 40/60", "-", 1)));
        o.corse.push_back(clic(variante("archivio ridotto", {4, 9}, "36", "12", "-", "9000", 5)));
        o.corse.push_back(clic(variante("ultima", {5, 6}, "48", "6", "-", "-", 18)));
        o.corse.push_back(clic(variante("soglia senza spazi", {1, 2}, "60", "9", "5/60", "-", 2)));
        o.corse.push_back(clic(variante("soglia corta", {7, 8}, "24", "3", "  3", "-", 17)));
        o.corse.push_back(clic(variante("soglia zero", {10, 11}, "12", "2", "  0/1", "-", 1)));
        o.corse.push_back(clic(variante("mesi oltre mille", {4, 9}, "1040", "12", "-", "-", 1)));
        o.corse.push_back(clic(variante("mesi cento", {2, 3}, "120", "9", "-", "-", 3)));
        // These runs add no steps: only the run, its notices and the printing are fingerprinted.
        for (const auto &[nome, soglia, estrazioni] :
             std::vector<std::tuple<const char *, const char *, const char *>>{{"soglia illeggibile", "abc", "-"},
                                                                               {"soglia vuota", "", "-"},
                                                                               {"soglia oltre i mesi", "75/60", "-"},
                                                                               {"estrazioni zero", "-", "0"},
                                                                               {"estrazioni troppe", "-", "99999"},
                                                                               {"estrazioni vuote", "-", ""}})
            o.corse.push_back(variante(nome, {1, 2}, "60", "9", soglia, estrazioni, 1));
        // Comes after the zero, oversized and empty draw counts. Its "-" puts the saved text back
        // in the box, so the state after refused counts is seen again.
        o.corse.push_back(variante("estrazioni ripristinate", {1, 2}, "60", "9", " 59/60", "-", 1));
        tutte.push_back(o);
    }
    {
        // The test controls and the single wheel (settings record 70), the trace file.
        Finestra o{QStringLiteral("Form70"),
                   [](const CartellaProgramma &c) {
                       // The record is written inside the factory, so it is already in the folder
                       // when the window is constructed. Values after the first two are zero.
                       RecordOpzioni r;
                       r.i = {1, 1};
                       Impostazioni(c).scrivi(OpzioniOmbra::Record, r);
                       return std::make_unique<Form70>(c);
                   },
                   {}};
        // Ticks only the one wheel given and sets the trace box, then types the months and colpi.
        const auto una = [](int ruota, const char *mesi, const char *colpi, bool traccia) {
            const QString m = QLatin1String(mesi), c = QLatin1String(colpi);
            return Corsa{QStringLiteral("una ruota %1 mesi=%2 colpi=%3 traccia=%4").arg(ruota).arg(m, c).arg(traccia),
                         [=](FinestraMetodo &f, const test::CartellaTemporanea &) {
                             auto &w = static_cast<Form70 &>(f);
                             for (int k = 1; k <= 11; ++k)
                                 w.Check1(k)->setChecked(k == ruota);
                             w.Check2()->setChecked(traccia);
                             w.Combo1()->setEditText(m);
                             w.Combo2()->setEditText(c);
                         }};
        };
        o.corse = {una(11, "24", "9", false), una(3, "12", "1", true), una(8, "6", "12", false)};
        tutte.push_back(o);
    }
    {
        // OMBRA CICLICA: the last draw of the month, and the notices of the search.
        Finestra c{QStringLiteral("Form73"), crea<Form73>(), {}};
        c.corse = {corsaCiclica(2, 18, "36"), corsaCiclica(4, 17, "12"), corsaCiclica(1, 1, "0"), corsaCiclica(1, 1, "1200"),
                   corsaCiclica(3, 9, "1040")};
        tutte.push_back(c);
    }
    return tutte;
}

// Every list, label and line box of the window, then every file of the folder.
void annota(QTextStream &out, const QString &chi, const FinestraMetodo &f, const test::CartellaTemporanea &t)
{
    // Entries are sorted before writing, but an unnamed view is named by its position in
    // findChildren, so only those names depend on the order of the children.
    QStringList voci;
    int k = 0;
    for (const QAbstractItemView *v : f.findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *m = v->model();
        QStringList righe;
        // Only column 0 of each row is read. A view without a model counts as a list of zero rows.
        for (int r = 0; m && r < m->rowCount(); ++r)
            righe << m->index(r, 0).data().toString();
        const QString nome = v->objectName().isEmpty() ? QStringLiteral("#%1").arg(k) : v->objectName();
        ++k;
        voci << QStringLiteral("lista %1 %2 %3").arg(nome).arg(righe.size()).arg(impronta(righe));
    }
    QStringList etichette, caselle;
    for (const QLabel *l : f.findChildren<QLabel *>())
        etichette << l->text();
    for (const QLineEdit *e : f.findChildren<QLineEdit *>())
        caselle << e->text();
    // Sorting means only the set of texts counts, not which label or box holds each one.
    etichette.sort();
    caselle.sort();
    voci << QStringLiteral("etichette %1 %2").arg(etichette.size()).arg(impronta(etichette));
    voci << QStringLiteral("caselle %1 %2").arg(caselle.size()).arg(impronta(caselle));
    // Every file under the folder root, subfolders included, is listed with its path relative to
    // the root, its size and its digest.
    QDirIterator it(t.cartella().radice(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile file(p);
        // A file that cannot be opened yields no bytes and appears with size 0.
        file.open(QIODevice::ReadOnly);
        const QByteArray dati = file.readAll();
        voci << QStringLiteral("file %1 %2 %3")
                    .arg(QDir(t.cartella().radice()).relativeFilePath(p))
                    .arg(dati.size())
                    .arg(impronta(dati));
    }
    voci.sort();
    // Each entry is written on its own line, prefixed by the window and run.
    for (const QString &v : voci)
        out << chi << " | " << v << '\n';
}

// The reminder, the report of each tab that can be chosen and the administrator's report.
void stampa(FinestraMetodo &f)
{
    // Command3 is clicked only while it is enabled.
    if (f.Command3()->isEnabled())
        QTest::mouseClick(f.Command3(), Qt::LeftButton);
    // Each visible tab is brought forward with ColoraTab before the report button is clicked.
    // Windows without a report button skip the tabs.
    for (const SchedaMetodo &s : f.configurazione().schede)
        if (s.visibile && f.CmdStampaReport()) {
            f.ColoraTab(s.indice);
            QTest::mouseClick(f.CmdStampaReport(), Qt::LeftButton);
        }
    if (f.pulsanteReportAmministratore())
        QTest::mouseClick(f.pulsanteReportAmministratore(), Qt::LeftButton);
}

} // namespace

// KARVEL_IMPRONTE_FINESTRA, when set, keeps only the windows of that name. Form70 and Form73 each
// appear more than once in the list, so all their entries run.
TEST(Impronte, MetodiSullArchivioReale)
{
    const QString percorso = qEnvironmentVariable("KARVEL_IMPRONTE");
    if (percorso.isEmpty())
        FAIL() << "KARVEL_IMPRONTE must name the file of the fingerprints";
    QFile file(percorso);
    // Truncate makes each launch rewrite the file from scratch.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream out(&file);
    // The archive is read once and shared by every window's folder.
    const LetturaArchivioTesto l = leggiArchivioTesto(test::archivioReale());
    ASSERT_TRUE(l.ok());
    const QString solo = qEnvironmentVariable("KARVEL_IMPRONTE_FINESTRA");
    int corse = 0;
    for (const Finestra &w : finestre()) {
        if (!solo.isEmpty() && solo != w.nome)
            continue;
        // A fresh temporary folder for each window, so no window's files reach the fingerprints of
        // another.
        test::CartellaTemporanea t;
        test::preparaCartellaMetodi(t, l.archivio);
        // The administrator file is written before the window is made.
        t.scrivi(FileAmministratore, QByteArray("x"));
        test::EditoreMetodi editore;
        test::UtenteFinto utente;
        std::unique_ptr<FinestraMetodo> f = w.crea(t.cartella());
        // The state right after opening, before any setting is changed.
        annota(out, w.nome + QStringLiteral(" | apertura"), *f, t);
        // Before any run the reminder and the reports have nothing to write.
        stampa(*f);
        annota(out, w.nome + QStringLiteral(" | apertura | stampe"), *f, t);
        for (const Corsa &c : w.corse) {
            c.imposta(*f, t);
            const bool fatta = test::eseguiEAttendi(*f);
            const QString chi = w.nome + QStringLiteral(" | ") + c.nome;
            QStringList avvisi;
            for (const test::UtenteFinto::Finestra &v : utente.viste)
                avvisi << v.classe << v.righe << v.pulsanti;
            // The class, lines and buttons of each notice are joined in order into one digest,
            // written with the number of notices.
            out << chi << " | eseguita " << fatta << " avvisi " << utente.viste.size() << ' ' << impronta(avvisi) << '\n';
            annota(out, chi, *f, t);
            for (const auto &[passo, fai] : c.passi) {
                fai(*f);
                annota(out, chi + QStringLiteral(" | ") + passo, *f, t);
            }
            // The printing comes after the run and all of its steps, so the report files reflect
            // the last view and selection.
            stampa(*f);
            annota(out, chi + QStringLiteral(" | stampe"), *f, t);
            out << chi << " | editore " << editore.aperti.size() << '\n';
            ++corse;
            // Flushing after each run keeps the completed runs in the file even if a later run
            // stops the process.
            out.flush();
        }
    }
    // The final count tells a complete file from a cut one.
    out << "corse " << corse << '\n';
}
