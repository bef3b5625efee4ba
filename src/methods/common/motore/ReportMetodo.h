#pragma once
// The two reports of the method windows: the play reminder "Report.Txt"
// (PromemoriaGioco) and the statistics files "Statistica metodo NAME.Txt"
// (ReportStatistica). The functions here build the lines and write them as
// Windows-1252 text with CR LF; the window opens the file in the editor.

#include "core/CartellaProgramma.h"
#include "core/FileTesto.h" // testoWindows, the bytes of the reports
#include "core/Metodi.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace karvel
{

inline const QString FilePromemoria = QStringLiteral("Report.Txt");

// "Statistica metodo " & NAME & ".Txt".
QString fileStatistica(const DescrizioneMetodo &metodo);

// Footer of every statistics file: version & " Metodo " & NAME & " by <author> & Karvel Software."
// (Form66: " Metodo VENTO by Velastri & Karvel Software.").
QString codaStatistica(const DescrizioneMetodo &metodo);

// Play reminder of the windows of layouts A and B: title, status text, the
// fixed lines, `rigaExtra` when not empty (Form74), the play list, the version line.
QStringList PromemoriaGiocoLayout(const DescrizioneMetodo &metodo, const QString &testoStato, const QStringList &listaGioco,
                                  const QString &rigaExtra = {});

// A tab to copy into a statistics file.
struct SchedaReport {
    QString caption;
    QStringList righe;
};
// Header, empty, every line, empty, footer (Form74..Form66, one tab at a time).
QStringList righeReportStatistica(const QString &intestazione, const QStringList &righe, const QString &coda);
// Header, then for each tab: empty, caption, empty, lines; then empty, footer (Form72, Form73).
QStringList righeReportSchede(const QString &intestazione, const std::vector<SchedaReport> &schede, const QString &coda);

// Replaces the file `nome` of the program folder with the lines. False when the
// file could not be written (a message for the notice in `errore`); then the
// old file, if any, is left as it was.
bool scriviReport(const CartellaProgramma &cartella, const QString &nome, const QStringList &righe, QString *errore = nullptr);

// Where the statistics report of a tab goes (windows of layouts A and B): the
// file and its first line. Nothing for a tab that has no report.
struct FileReportScheda {
    QString nomeFile;
    QString intestazione;
};
std::optional<FileReportScheda> reportStatisticaScheda(const DescrizioneMetodo &metodo, int scheda);

} // namespace karvel
