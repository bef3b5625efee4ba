#pragma once
// The library of wheeling systems: the index Karvel08.Dat (one RecordSistema
// per system, the id being the record number), and per system the sequence
// file "Sistemi/Karvel<id>.Sis" (SequenzaSistema records: the positions
// 1..N of each sequence) and the notes file "Sistemi/Karvel<id>.Txt".
//
// A save changes the index and the system's two files together through the
// journaled commit: all new or all old. A deletion only marks the record
// (N = 0); the files of the system stay, so the index and the files always
// agree. Either writes the bytes of its own record only: every other record
// of the index, a damaged one too, is written back as it was read.

#include "core/CartellaProgramma.h"
#include "core/CausaErrore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace karvel
{

// One record of Karvel08.Dat, 46 bytes.
struct RecordSistema {
    static constexpr int Lunghezza = 46;
    int16_t idSistema = 0;
    QByteArray titolo = QByteArray(30, ' ');  // 30 bytes, Windows-1252
    int16_t tipoSistema = 0;                  // 0 none, 1 symmetric, 2 orthogonal, 3 both
    int16_t tipoCombinazione = 0;             // 3..11
    QByteArray garanzia = QByteArray(4, ' '); // " g  "
    int16_t quantitaNumeri = 0;               // N 1..90; 0 = deleted
    int16_t numeroSequenze = 0;               // S
    int16_t statoSequenze = 0;                // -1 fewer stored than S, 0 as many, 1 more

    void scrivi(char *p) const;
    static RecordSistema leggi(const char *p);
    bool operator==(const RecordSistema &) const = default;

    // The guarantee read by its numeric value (1..5 when valid).
    int codiceGaranzia() const;
    void impostaGaranzia(int codice);
    QString titoloTesto() const; // the 30 characters as stored
    bool eliminato() const { return quantitaNumeri == 0; }
    // Whether the record, at record number `numero` of the index, holds what
    // the editor writes: its own id, N 1..90, S from 1, a combination type
    // 3..11, a guarantee 1..5, a system type 0..3 and a state -1..1. A
    // deleted record always does.
    bool integro(int numero) const;
};

// One record of a sequence file, 22 bytes.
struct SequenzaSistema {
    static constexpr int Lunghezza = 22;
    static constexpr int Celle = 10;
    int16_t numeroSequenza = 0;
    QByteArray posizioni = QByteArray(20, ' '); // ten cells of two characters

    void scrivi(char *p) const;
    static SequenzaSistema leggi(const char *p);
    bool operator==(const SequenzaSistema &) const = default;

    // The numeric value of cell j (0..9); 0 for a blank cell.
    int cella(int j) const;
    // The positions from the first cell up to the first cell whose value is 0.
    std::vector<int> valori() const;
    // The record of sequence `numero` holding `posizioni` (each 1..99), as two digits.
    static SequenzaSistema da(int numero, const std::vector<int> &posizioni);
};

// Combination types 3..11, guarantees 1..5, system types 0..3: their texts.
constexpr int TipoMiste = 11;
bool tipoCombinazioneValido(int tipo);
QString nomeTipoCombinazione(int tipo);      // "Terzine" .. "Decine", "Miste"
QString nomeListaTipoCombinazione(int tipo); // the 9-character list name " Terzine "
int posizioniPerSequenza(int tipo);          // 3..10; 0 for Miste (1 to 10)
QString testoGaranzia(int codice);           // "NESSUNA" .. "CINQUINA"; empty outside 1..5
QString testoTipoSistema(int tipo);          // "", "SIMMETRICO", "ORTOGONALE", "SIMMETRICO ORTOGONALE"

// The notes file: a double quote, the text, a double quote, CR LF. A double
// quote of the text is written twice, so that it survives; a file of the
// older form (no doubled quotes) reads as it always did: up to the next quote.
QByteArray codificaNote(const QString &note);
QString decodificaNote(const QByteArray &contenuto);

// Settings record through which the manager names the chosen system (I0 = id, 0 new).
constexpr int RecordSistemaSelezionato = 20;

// A file read from the library, with what was wrong with it.
enum class StatoFile {
    Ok,
    Mancante, // no such file (an empty library, a system without sequences)
    Rovinato, // a length that is not a whole number of records: the whole records are kept
};

struct IndiceSistemi {
    std::vector<RecordSistema> records;
    StatoFile stato = StatoFile::Ok;
};

struct SequenzeSistema {
    std::vector<SequenzaSistema> records;
    StatoFile stato = StatoFile::Ok;
};

class LibreriaSistemi
{
public:
    explicit LibreriaSistemi(CartellaProgramma cartella);

    static inline const QString NomeIndice = QStringLiteral("Karvel08.Dat");
    // "Sistemi/Karvel<id>.Sis" and "Sistemi/Karvel<id>.Txt".
    static QString nomeSequenze(int id);
    static QString nomeNote(int id);

    QString percorsoIndice() const;
    QString percorsoSequenze(int id) const;
    QString percorsoNote(int id) const;
    bool cartellaSistemiPresente() const;

    IndiceSistemi leggiIndice() const;
    // Record id (1..count), or nothing.
    std::optional<RecordSistema> leggiSistema(int id) const;
    SequenzeSistema leggiSequenze(int id) const;
    // The notes of the system; empty when it has none.
    QString leggiNote(int id) const;

    enum class Esito {
        Ok,
        CartellaMancante, // no "Sistemi" folder
        IdNonValido,      // an id that is neither an existing record nor the next one
        Troppi,           // the index is full (ids are 16-bit)
        ErroreScrittura,  // the commit failed: nothing changed
    };
    // Writes record `r` at its id (id = count + 1 appends), its sequence file
    // anew with `sequenze` (numbered 1, 2, .. in order) and its notes file,
    // all in one commit. After ErroreScrittura, `scrittura` (when given) says
    // which file failed and why.
    Esito salva(const RecordSistema &r, const std::vector<std::vector<int>> &sequenze, const QString &note,
                EsitoScrittura *scrittura = nullptr) const;
    // Marks the systems `ids` as deleted (N = 0), in one commit; their files
    // stay, and so do the other bytes of their records.
    Esito elimina(const std::vector<int> &ids, EsitoScrittura *scrittura = nullptr) const;
    Esito elimina(int id, EsitoScrittura *scrittura = nullptr) const { return elimina(std::vector{id}, scrittura); }

private:
    CartellaProgramma cartella_;
};

// The manager's list: one line per listed system, the display title (N right-
// aligned in 3, " numeri in ", S right-aligned in 3, the list name of the
// type, blanks to 30) and the id with a leading blank right-aligned in 10.
QString titoloListaSistema(const RecordSistema &r);
QString rigaListaSistema(const RecordSistema &r);
// The id of a list line: the numeric value of its last 10 characters (0 for a message line).
int idDaRigaLista(const QString &riga);
// Filters: combination type 3..11 (12 all), guarantee 2..4 (1 all). Listed in
// the order of N, then of type, then of id; deleted systems (N = 0) and
// damaged records (not `integro`) are never listed. A type filter that takes no
// record gives the two lines "Non esistono sistemi con" "queste caratteristiche..".
constexpr int FiltroTutteCombinazioni = 12;
constexpr int FiltroTutteGaranzie = 1;
QStringList righeListaSistemi(const std::vector<RecordSistema> &records, int filtroCombinazione, int filtroGaranzia);

// The message of a failed save, for the notice box.
QString messaggioEsito(LibreriaSistemi::Esito esito);
// The three lines of the notice of a failed save or deletion: `azione` (what
// was not done, "Il sistema non è stato salvato"), then why.
QStringList righeEsito(const QString &azione, LibreriaSistemi::Esito esito, const EsitoScrittura &scrittura);

// The damaged records of the index (not `integro`), by id, and the notice
// that names them and asks whether to delete them.
std::vector<int> sistemiRovinati(const std::vector<RecordSistema> &records);
QStringList avvisoSistemiRovinati(const std::vector<RecordSistema> &records, const std::vector<int> &rovinati);

} // namespace karvel
