#pragma once
// The table of one combination: its sortite among the records of the scan
// file Karvel06.Dat, in file order, each with the gap since the one before,
// the current delay, and for each wheel searched the frequency, the current
// delay, the longest gap and their difference. The table is kept in the
// random-access file Karvel06.Txt (61-byte records) and shown again from it.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace karvel::combinazioni
{

struct ParametriTabella {
    QString combinazione;         // the line of the list: " 05 12" and blanks
    int iniziale = 1;             // S, the first draw of the period
    int ultimoStorico = 0;        // the last archived draw
    std::array<bool, 12> ruote{}; // element i-1: the box of wheel i (12: all wheels) ticked
    int ruotaAnalizzata = 12;
    int nazionaleEsclusa = 1;
};

struct RigaTabella {
    int progressivo = 0;
    int ruota = 0;
    int numeroAnno = 0;
    QString data;
    int storico = 0;
    QString tipo; // the record's kind name, 8 characters
    int gap = 0;
};

struct StatisticaRuota {
    int frequenza = 0;
    int ritardo = 0;        // the last archived draw less the last sortita
    int ritardoStorico = 0; // the longest gap
    int differenza() const { return ritardo - ritardoStorico; }
};

struct TabellaCombinazione {
    std::vector<RigaTabella> righe;
    int ritardoAttuale = 0;
    // Element i-1: row i (1..11 the wheels, 12 all wheels); empty for a row not computed.
    std::array<std::optional<StatisticaRuota>, 12> statistiche{};
};

// `sortite`: the bytes of Karvel06.Dat (a trailing piece shorter than a
// record is left out; a record with a wheel outside 1..11 is no sortita).
TabellaCombinazione costruisciTabella(const QByteArray &sortite, const ParametriTabella &p);
// The same, reading the open file a block of records at a time into one
// buffer: the sortite file of a large scan runs to tens of megabytes, and
// reading it whole into a new buffer costs far more than the table itself.
TabellaCombinazione costruisciTabella(QIODevice &sortite, const ParametriTabella &p);

// The six cells of a row and of the closing row, as the table shows them.
QStringList celleRiga(const RigaTabella &riga, const QString &combinazione);
QStringList celleRitardo(int ritardoAttuale);
// "BARI" .. "NAZIONALE", "TUTTE LE RUOTE" filled to 15 characters.
QString nomeRuota15(int ruota);
// The wheel 1..11 whose 15-character name is `testo`; 0 when none is.
int ruotaDaNome(const QString &testo);
// The numbers' text of a row, as handed to the browsing window: without its trailing blanks.
QString senzaBlanchiFinali(const QString &testo);

// Karvel06.Txt, RigaTabellaCombinazione.
struct RigaFileTabella {
    static constexpr int Lunghezza = 61;
    int freq = 0;
    QByteArray ruota;     // 15
    QByteArray nr;        // 4
    QByteArray data;      // 10
    QByteArray storico;   // 5
    QByteArray giocata;   // 8
    QByteArray nrInGioco; // 15
    int rit = 0;

    void scrivi(char *p) const;
    static RigaFileTabella leggi(const char *p);
    bool operator==(const RigaFileTabella &) const = default;
};
QByteArray codificaTabella(const TabellaCombinazione &t, const QString &combinazione);
// The whole records of the file, in order.
std::vector<RigaFileTabella> leggiTabella(const QByteArray &contenuto);
QStringList celleFile(const RigaFileTabella &r);

// The program folder's report file, the one the method windows write their
// play reminder to: the last writer's content is what it holds.
inline const QString FileReport = QStringLiteral("Report.Txt");
// The table as a report: the heading, then each record's cells joined by
// tabs, every line enclosed in double quotes and ended by CR LF.
QByteArray reportTabella(const std::vector<RigaFileTabella> &righe);

} // namespace karvel::combinazioni
