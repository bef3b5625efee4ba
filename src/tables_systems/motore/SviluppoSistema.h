#pragma once
// Development of a wheeling system on chosen numbers: position p of every
// sequence becomes the p-th smallest chosen number. The development file in
// "Stampe" (its name, its lines), read back by the check of developments, and
// the check itself: which played numbers and which cells a draw hits, and how
// many sequences hold one to five drawn numbers.

#include "core/CartellaProgramma.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace karvel
{

struct Sviluppo {
    std::vector<std::vector<int>> righe; // the developed numbers of each sequence, ascending
};

// Why a development cannot be made.
struct ErroreSviluppo {
    enum Tipo { QuantitaDiversa, NumeroRipetuto, NumeroNonValido, PosizioneFuoriIntervallo } tipo;
    int sequenza = 0; // PosizioneFuoriIntervallo: the sequence (from 1) and its position
    int posizione = 0;
};

// `scelti`: the chosen numbers (any order; each 1..90, no repeats);
// `sequenze`: the positions of each stored sequence. Every position must lie in 1..n.
struct EsitoSviluppo {
    std::optional<Sviluppo> sviluppo;
    std::optional<ErroreSviluppo> errore;
};
EsitoSviluppo sviluppaSistema(int n, const std::vector<int> &scelti, const std::vector<std::vector<int>> &sequenze);

// "Sequenza", the number right-aligned in 4, ":", each number right-aligned in 3.
QString rigaSviluppo(int numero, const std::vector<int> &numeri);
// The played numbers each right-aligned in 3, nothing between them.
QString rigaNumeriGiocati(const std::vector<int> &numeri);

// A title made safe for a file name: every character that a file name may not
// hold (path separators, \ / : * ? " < > | and control characters) becomes "_".
QString nomeFileSicuro(const QString &testo);

// The name "<wheel> - <title trimmed> dd-mm-yyyy NNN.Txt" with NNN the first
// serial 001..999 not yet taken in `cartellaStampe`; nothing when all are.
std::optional<QString> nomeFileSviluppo(const QString &cartellaStampe, const QString &ruota, const QString &titolo,
                                        const QDate &data);

// The lines of a development file (CR LF and Windows-1252 are the writer's):
// "Sviluppo del sistema: " and the title (30 characters), "Numeri giocati:",
// the played numbers, "Sequenze del sistema:", the development lines, and an
// empty line.
QStringList righeFileSviluppo(const QString &titolo30, const std::vector<int> &giocati, const QStringList &righeSviluppo);

// A development file read back. Only a file whose name holds "Numeri" is a
// development; the last line of the file is never a sequence (the writer ends
// every file with an empty line).
struct SviluppoLetto {
    QString intestazione;           // line 1
    std::vector<int> giocati;       // line 3
    QStringList titoliRighe;        // characters 1..13 of each sequence line
    std::vector<QStringList> celle; // the 3-character fields from character 14, without blanks
};
bool eFileSviluppo(const QString &nomeFile);
// Lines as the file holds them (the reader drops the leading blanks of each).
std::optional<SviluppoLetto> leggiSviluppo(const QStringList &righe);
std::optional<SviluppoLetto> leggiFileSviluppo(const QString &percorso);

// The check of a development against the five numbers of a wheel.
struct Controllo {
    std::vector<int> giocatiUsciti;              // played numbers drawn
    std::vector<std::vector<bool>> celleColpite; // per row, per cell
    std::array<int, 6> conteggi{};               // sequences by hits 0..5
};
Controllo controllaSviluppo(const SviluppoLetto &s, const std::array<int, 5> &estratti);

} // namespace karvel
