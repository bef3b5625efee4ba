#pragma once
// The notes of numbers: a set of Lotto numbers the user keeps aside between
// windows and between runs. Karvel09.Dat holds the notes (record 1),
// Karvel10.Dat the notes per wheel (records 1..11 for the wheels, 12 for all
// wheels together). A record is 91 16-bit flags, element n for number n;
// exactly 1 means noted, element 0 is no number and is kept as read.
//
// Everything here is inline so the notes need nothing but this header.

#include "Bytes.h"
#include "CartellaProgramma.h"
#include "Dominio.h"
#include "FileRecord.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace karvel
{

struct RecordAppunti {
    static constexpr int Lunghezza = 182;
    static constexpr int Elementi = 91;
    std::array<int16_t, Elementi> elemento{};

    bool notato(int numero) const { return numero >= 1 && numero <= 90 && elemento[static_cast<std::size_t>(numero)] == 1; }
    void nota(int numero, bool si) { elemento[static_cast<std::size_t>(numero)] = si ? 1 : 0; }
    // Any of 1..90 noted (element 0 is not looked at).
    bool vuoto() const
    {
        for (int n = 1; n <= 90; ++n)
            if (notato(n))
                return false;
        return true;
    }
    std::vector<int> numeri() const
    {
        std::vector<int> out;
        for (int n = 1; n <= 90; ++n)
            if (notato(n))
                out.push_back(n);
        return out;
    }

    void scrivi(char *p) const
    {
        for (std::size_t k = 0; k < elemento.size(); ++k)
            bytes::scriviI16(p + 2 * k, elemento[k]);
    }
    static RecordAppunti leggi(const char *p)
    {
        RecordAppunti r;
        for (std::size_t k = 0; k < r.elemento.size(); ++k)
            r.elemento[k] = bytes::leggiI16(p + 2 * k);
        return r;
    }
    bool operator==(const RecordAppunti &) const = default;
};

inline const QString FileAppunti = QStringLiteral("Karvel09.Dat");
inline const QString FileAppuntiRuote = QStringLiteral("Karvel10.Dat");
inline constexpr int RecordAppuntiTutte = 12; // the "TUTTE" record of Karvel10.Dat

// Karvel09.Dat. A missing file reads as no numbers noted; the first write creates it.
inline RecordAppunti leggiAppunti(const CartellaProgramma &cartella)
{
    return RecordAppunti::leggi(fileDi<RecordAppunti>(cartella.percorso(FileAppunti)).leggi(1).constData());
}

inline EsitoScrittura scriviAppunti(const CartellaProgramma &cartella, const RecordAppunti &r)
{
    FileRecord f = fileDi<RecordAppunti>(cartella.percorso(FileAppunti));
    return f.scrivi(1, codifica(r));
}

// The clear button: every number unnoted, element 0 too.
inline EsitoScrittura cancellaAppunti(const CartellaProgramma &cartella)
{
    return scriviAppunti(cartella, RecordAppunti{});
}

// Karvel10.Dat: the twelve records, zeros where the file ends early.
using AppuntiRuote = std::array<RecordAppunti, 12>; // element w-1 is wheel w

inline bool esistonoAppuntiRuote(const CartellaProgramma &cartella)
{
    return cartella.esiste(FileAppuntiRuote);
}

inline AppuntiRuote leggiAppuntiRuote(const CartellaProgramma &cartella)
{
    const FileRecord f = fileDi<RecordAppunti>(cartella.percorso(FileAppuntiRuote));
    const QByteArray tutto = f.leggiTutto();
    AppuntiRuote out{};
    for (int w = 1; w <= 12; ++w) {
        QByteArray b(RecordAppunti::Lunghezza, '\0');
        const qsizetype da = static_cast<qsizetype>(w - 1) * RecordAppunti::Lunghezza;
        if (da < tutto.size())
            b.replace(0, std::min<qsizetype>(RecordAppunti::Lunghezza, tutto.size() - da),
                      tutto.mid(da, RecordAppunti::Lunghezza));
        out[static_cast<std::size_t>(w - 1)] = RecordAppunti::leggi(b.constData());
    }
    return out;
}

// Writes records 1..12 as one replacement of the file; bytes beyond record 12
// (none in a sound file) are kept.
inline EsitoScrittura scriviAppuntiRuote(const CartellaProgramma &cartella, const AppuntiRuote &ruote)
{
    FileRecord f = fileDi<RecordAppunti>(cartella.percorso(FileAppuntiRuote));
    QByteArray contenuto = codificaTutti(std::vector<RecordAppunti>(ruote.begin(), ruote.end()));
    const QByteArray vecchio = f.leggiTutto();
    if (vecchio.size() > contenuto.size())
        contenuto += vecchio.mid(contenuto.size());
    return f.scriviTutto(contenuto);
}

// Whether any of the records of wheels 1..11 holds a noted number (record 12
// is not consulted).
inline bool ciSonoAppuntiRuote(const AppuntiRuote &ruote)
{
    for (int w = 1; w <= NumeroRuote; ++w)
        if (!ruote[static_cast<std::size_t>(w - 1)].vuoto())
            return true;
    return false;
}

// Stores the highlighted numbers of a shown draw into the notes per wheel.
// `numeri` and `evidenziato` are the 55 cells, slot 5(w-1)+p. With
// `sovrascrivi` each wheel 1..11 is emptied first (element 0 too); otherwise
// the numbers are added to those present. Record 12 is never touched, and a
// cell whose value is not a number 1..90 adds nothing.
inline AppuntiRuote memorizzaEvidenziati(AppuntiRuote ruote, const std::array<int, NumeriPerEstrazione> &numeri,
                                         const std::array<bool, NumeriPerEstrazione> &evidenziato, bool sovrascrivi)
{
    for (int w = 1; w <= NumeroRuote; ++w) {
        RecordAppunti &r = ruote[static_cast<std::size_t>(w - 1)];
        if (sovrascrivi)
            r = RecordAppunti{};
        for (int p = 1; p <= NumeriPerRuota; ++p) {
            const auto slot = static_cast<std::size_t>(5 * (w - 1) + p - 1);
            const int v = numeri[slot];
            if (evidenziato[slot] && v >= 1 && v <= 90)
                r.nota(v, true);
        }
    }
    return ruote;
}

} // namespace karvel
