#pragma once
// The first-run installation: what it reads of the text archive and of the
// downloaded archive copy, which update it offers, the default settings
// records, and the finishing steps (settings file, folders, systems files).

#include "core/CartellaProgramma.h"
#include "core/CausaErrore.h"
#include "core/Record.h"

#include <QByteArray>
#include <vector>

namespace karvel
{

// Number of records of a freshly installed settings file.
inline constexpr int RecordOpzioniInstallate = 100;

struct DimensioniSchermo {
    int larghezzaTwips = 0;
    int altezzaTwips = 0;
};

// Screen size in twips (15 twips a pixel at the usual 96 dpi).
DimensioniSchermo dimensioniInTwips(int larghezzaPixel, int altezzaPixel);

// Records 1..100 of the settings file as the installation writes them.
// `annoUltimaEstrazione` is the year of the last archived draw; 0 (no draw)
// leaves record 50 at 0, which its reader takes as "the last year minus 1".
// Screen sizes beyond what a 16-bit field holds are stored as 32767.
std::vector<RecordOpzioni> opzioniPredefinite(int annoUltimaEstrazione, const DimensioniSchermo &schermo);

// What the installation takes of Archivio.Txt: the number of draws (lines
// minus the five header and footer lines, never below 0) and the date of the
// last draw line.
struct StatoArchivioTesto {
    bool presente = false;
    int estrazioni = 0;
    QByteArray ultimaData;
};
StatoArchivioTesto leggiStatoArchivioTesto(const QByteArray &contenuto);
StatoArchivioTesto statoArchivioTesto(const CartellaProgramma &cartella);

// The downloaded archive copy Karvel02w.Dat: its whole records and the date
// of the last one (empty when it holds no whole record).
struct StatoCopiaArchivio {
    bool presente = false;
    int estrazioni = 0;
    QByteArray ultimaData;
};
StatoCopiaArchivio statoCopiaArchivio(const CartellaProgramma &cartella);

// Year of the last record of the draw archive; 0 when there is none.
int annoUltimaEstrazione(const CartellaProgramma &cartella);

// Which update the installation offers before it writes the settings: the
// copy when it is newer than the archive; the text archive only when no copy
// was downloaded and it is newer.
enum class AggiornamentoInstallazione { Nessuno, DaCopia, DaArchivioTesto };
AggiornamentoInstallazione sceltaAggiornamento(int estrazioniCopia, int estrazioniTesto, int estrazioniLocali);

// Files whose absence the installation reports, in the order of its notices.
enum class FileMancante { ArchivioTesto, StatisticheAmbi, StatisticheGruppi };
std::vector<FileMancante> fileMancanti(const CartellaProgramma &cartella);

// Writes the settings file whole: records 1..100 (1600 bytes). When it cannot
// be written, an existing file is left as it was.
EsitoScrittura scriviOpzioniPredefinite(const CartellaProgramma &cartella, const DimensioniSchermo &schermo);

// Creates "Sistemi" and "Stampe" in the program folder (existing ones are fine).
void creaCartelle(const CartellaProgramma &cartella);

// Moves the shipped systems files "Karvel<i>.Sis" (and "Karvel<i>.Txt" when
// present) into "Sistemi", i = 1 .. the records of the systems index
// Karvel08.Dat. A source is deleted only after its copy succeeded; missing
// files are skipped. Returns the number of files moved.
int spostaSistemi(const CartellaProgramma &cartella);

inline constexpr int LunghezzaRecordSistema = 46;
inline const QString IndiceSistemi = QStringLiteral("Karvel08.Dat");

} // namespace karvel
