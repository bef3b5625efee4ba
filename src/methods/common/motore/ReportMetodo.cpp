/*
 * Assembles the line lists of the play reminder and of the statistics reports, and writes them as
 * Windows text files in the program folder. The file name and footer come from the method's
 * DescrizioneMetodo. reportStatisticaScheda picks one of several fixed four-tab tables by the
 * method's reportSchede kind, and the caption tail in a tab's entry decides whether that tab has a
 * report at all. scriviReport is the single writer: it converts the lines with testoWindows and
 * hands the bytes to scriviFileTesto.
 */
#include "ReportMetodo.h"

#include "core/Dominio.h"
#include "core/FileTesto.h"

#include <QFileInfo>
#include <array>

namespace karvel
{

QString fileStatistica(const DescrizioneMetodo &metodo)
{
    return QStringLiteral("Statistica metodo ") + metodo.nome + QStringLiteral(".Txt");
}

QString codaStatistica(const DescrizioneMetodo &metodo)
{
    return rigaVersione() + QStringLiteral(" Metodo ") + metodo.nome + QStringLiteral(" by ") + metodo.autore +
           QStringLiteral(" & Karvel Software.");
}

QStringList PromemoriaGiocoLayout(const DescrizioneMetodo &metodo, const QString &testoStato, const QStringList &listaGioco,
                                  const QString &rigaExtra)
{
    QStringList r;
    // Fixed order: title, status text, a blank line, the fixed heading and another blank line; the
    // optional extra line goes right before the play list.
    r << metodo.titolo << testoStato << QString() << QStringLiteral("Le previsioni ricavate sono le seguenti:") << QString();
    if (!rigaExtra.isEmpty())
        r << rigaExtra;
    r << listaGioco;
    // The version line is glued to the method's own reminder tail with no separator.
    r << QString() << rigaVersione() + metodo.codaPromemoria;
    return r;
}

QStringList righeReportStatistica(const QString &intestazione, const QStringList &righe, const QString &coda)
{
    QStringList r;
    r << intestazione << QString() << righe << QString() << coda;
    return r;
}

QStringList righeReportSchede(const QString &intestazione, const std::vector<SchedaReport> &schede, const QString &coda)
{
    QStringList r;
    r << intestazione;
    // Every tab block opens with a blank line, so tabs are separated and the header stands apart
    // from the first caption.
    for (const SchedaReport &s : schede)
        r << QString() << s.caption << QString() << s.righe;
    r << QString() << coda;
    return r;
}

bool scriviReport(const CartellaProgramma &cartella, const QString &nome, const QStringList &righe, QString *errore)
{
    if (!scriviFileTesto(cartella.percorso(nome), testoWindows(righe))) {
        // The message names only the file part of nome, even when nome holds a path.
        if (errore)
            *errore = QStringLiteral("Impossibile scrivere il file ") + QFileInfo(nome).fileName() + QLatin1Char('.');
        return false;
    }
    return true;
}

namespace
{

// The report a tab prints: the tail of its caption after "Metodo NAME", and
// whether it goes to the print file (Stampa.metodo.NAME.Txt) instead of the
// statistics file; no tail, no report.
struct ReportDellaScheda {
    const char *coda = nullptr;
    bool stampa = false;
};
using ReportSchede = std::array<ReportDellaScheda, 4>;

// Each table holds four tab entries indexed from 0; an entry built with {} has a null caption tail
// and therefore no report.
const ReportSchede SchedeReportDiabolica{{{" - Report statistica sintetica:"}, {" - Report statistica analitica:"}, {}, {}}};
// Only the second tab of the Vincite kind sets stampa, sending its report to the print file.
const ReportSchede SchedeReportSomme{
    {{" - Report statistica vincite:"}, {" - Stampa contenuto report analisi analistica", true}, {}, {}}};
const ReportSchede SchedeReportAmbata{
    {{}, {" - Report casi ambata non sortita:"}, {" - Report casi ambata sortita:"}, {" - Report statistica analitica:"}}};
const ReportSchede SchedeReportCasi{
    {{}, {" - Report casi negativi:"}, {" - Report casi positivi:"}, {" - Report statistica analitica:"}}};
const ReportSchede SchedeSenzaReport{};

const ReportSchede &schedeReport(const DescrizioneMetodo &metodo)
{
    switch (metodo.reportSchede) {
    case ReportSchedeMetodo::Diabolica:
        return SchedeReportDiabolica;
    case ReportSchedeMetodo::Vincite:
        return SchedeReportSomme;
    case ReportSchedeMetodo::Casi:
        return SchedeReportCasi;
    case ReportSchedeMetodo::CasiAmbata:
        return SchedeReportAmbata;
    // Nessuno, and any value the switch does not list, fall to the empty table, where every tab
    // yields nothing.
    case ReportSchedeMetodo::Nessuno:
        break;
    }
    return SchedeSenzaReport;
}

} // namespace

std::optional<FileReportScheda> reportStatisticaScheda(const DescrizioneMetodo &metodo, int scheda)
{
    const ReportSchede &schede = schedeReport(metodo);
    // The bounds test runs before indexing, so any tab number outside 0..3 returns nothing instead
    // of reading past the table.
    if (scheda < 0 || scheda >= static_cast<int>(schede.size()) || !schede[static_cast<std::size_t>(scheda)].coda)
        return std::nullopt;
    const ReportDellaScheda &report = schede[static_cast<std::size_t>(scheda)];
    QString file = fileStatistica(metodo);
    if (report.stampa) {
        QString nome = metodo.nome;
        // Spaces of the method name become dots in the print file name: "OMBRA SOMMA" gives
        // "Stampa.metodo.OMBRA.SOMMA.Txt".
        nome.replace(QLatin1Char(' '), QLatin1Char('.'));
        file = QStringLiteral("Stampa.metodo.") + nome + QStringLiteral(".Txt");
    }
    // The header is "Metodo " + name + the tab's tail, e.g. "Metodo OMBRA SOMMA - Report
    // statistica vincite:".
    return FileReportScheda{file, QStringLiteral("Metodo ") + metodo.nome + QString::fromUtf8(report.coda)};
}

} // namespace karvel
