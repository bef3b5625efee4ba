#pragma once
// The fixed-length records of the data files. Each record type knows its
// length and converts itself to and from exactly that many bytes
// (little-endian, fields back to back, no padding).

#include "Dominio.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

namespace karvel
{

// One draw of the draw archive Karvel02.Dat (and of the copy Karvel02w.Dat).
struct RecordEstrazione {
    static constexpr int Lunghezza = 128;
    int16_t storico = 0;
    QByteArray data;                                   // 10 bytes, "dd/mm/yyyy"; zero bytes in a record past the end
    std::array<int16_t, NumeriPerEstrazione> numeri{}; // wheel w position p at 5(w-1)+(p-1)
    int16_t numeroAnno = 0;
    int16_t ordinaleMese = 0;
    int16_t riservato = 0;

    int16_t numero(int ruota, int posizione) const { return numeri[static_cast<std::size_t>(5 * (ruota - 1) + posizione - 1)]; }
    void setNumero(int ruota, int posizione, int n)
    {
        numeri[static_cast<std::size_t>(5 * (ruota - 1) + posizione - 1)] = static_cast<int16_t>(n);
    }
    int giorno() const;
    int mese() const;
    int anno() const;
    QString dataTesto() const { return QString::fromLatin1(data); }

    void scrivi(char *p) const;
    static RecordEstrazione leggi(const char *p);
    bool operator==(const RecordEstrazione &) const = default;
};

// One entry of the draw index Karvel01.Dat.
struct RecordIndiceEstrazione {
    static constexpr int Lunghezza = 14;
    int16_t storico = 0;
    QByteArray data; // 10 bytes
    int16_t numeroAnno = 0;

    void scrivi(char *p) const;
    // The same fields written without a record (no copy of the date).
    static void scrivi(char *p, int16_t storico, const QByteArray &data, int16_t numeroAnno);
    static RecordIndiceEstrazione leggi(const char *p);
    bool operator==(const RecordIndiceEstrazione &) const = default;
};

// One year of the year index Karvel04.Dat.
struct RecordAnno {
    static constexpr int Lunghezza = 8;
    QByteArray anno; // 4 bytes, "1939"
    int16_t primo = 0;
    int16_t ultimo = 0;

    void scrivi(char *p) const;
    static RecordAnno leggi(const char *p);
    bool operator==(const RecordAnno &) const = default;
};

// One year of the month table Karvel03.Dat: first and last storico of months 1..12.
struct RecordMesiAnno {
    static constexpr int Lunghezza = 48;
    std::array<int16_t, 12> primo{};
    std::array<int16_t, 12> ultimo{};

    void scrivi(char *p) const;
    static RecordMesiAnno leggi(const char *p);
    bool operator==(const RecordMesiAnno &) const = default;
};

// One settings record of Karvel00.Dat: eight 16-bit integers I0..I7.
struct RecordOpzioni {
    static constexpr int Lunghezza = 16;
    std::array<int16_t, 8> i{};

    void scrivi(char *p) const;
    static RecordOpzioni leggi(const char *p);
    bool operator==(const RecordOpzioni &) const = default;
};

// Pair statistics Karvel07.Dat: key "  1  2" and four values for wheels 0..11.
struct RecordAmbo {
    static constexpr int Lunghezza = 102;
    static constexpr int NumeroAmbi = 4005;
    static constexpr int RecordConteggio = 4006;
    struct Valori {
        int16_t ultimaUscita = 0;
        int16_t numeroAnno = 0;
        int16_t frequenza = 0;
        int16_t ritardoMassimo = 0;
        bool operator==(const Valori &) const = default;
    };
    QByteArray chiave; // 6 bytes
    std::array<Valori, 12> ruote{};

    void scrivi(char *p) const;
    // The parts of a record written one by one: the key of the pair (i, j),
    // 1 <= i < j <= 90, in six bytes; one wheel's values in eight.
    static void scriviChiave(char *p, int i, int j);
    static void scriviValori(char *p, const Valori &v);
    static Valori leggiValori(const char *p);
    static RecordAmbo leggi(const char *p);
    bool operator==(const RecordAmbo &) const = default;

    // Record number of the pair (i, j), 1 <= i < j <= 90.
    static constexpr int numeroRecord(int i, int j) { return (i - 1) * (180 - i) / 2 + (j - i); }
    static QByteArray chiaveAmbo(int i, int j);
    // Key of record 4006: a blank and the count, left-aligned in six characters.
    static QByteArray chiaveConteggio(int estrazioni);
};

// Group statistics Karvel05.Dat: numbers text, count, 180 32-bit values.
struct RecordGruppo {
    static constexpr int Lunghezza = 782;
    enum Statistica { Frequenza = 1, UltimaUscita = 2, RitardoMassimo = 3 };
    QByteArray testo; // 60 bytes
    int16_t quantita = 0;
    std::array<int32_t, 180> valori{};

    // Value (w, t, s): wheel 0..11, kind 1..5, statistic 1..3.
    static constexpr int indice(int ruota, int sorte, int statistica) { return ruota + 12 * (sorte - 1) + 60 * (statistica - 1); }
    int32_t valore(int ruota, int sorte, int statistica) const
    {
        return valori[static_cast<std::size_t>(indice(ruota, sorte, statistica))];
    }
    int32_t &valore(int ruota, int sorte, int statistica)
    {
        return valori[static_cast<std::size_t>(indice(ruota, sorte, statistica))];
    }
    // Whether the number's two-digit text occurs in the group's text.
    bool contiene(int numero) const;
    // Every n in 0..99 whose two-digit text occurs in the text.
    std::bitset<100> numeriNelTesto() const;

    void scrivi(char *p) const;
    // The 180 values alone, into the record at `p` (text and count left as they are).
    static void scriviValori(char *p, const std::array<int32_t, 180> &valori);
    static RecordGruppo leggi(const char *p);
    bool operator==(const RecordGruppo &) const = default;
};

// Whole-file conversions: `bytes` holds count*L bytes (a trailing partial record is ignored).
template <typename R> std::vector<R> decodificaTutti(QByteArrayView bytes)
{
    const int n = static_cast<int>(bytes.size() / R::Lunghezza);
    std::vector<R> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        out.push_back(R::leggi(bytes.constData() + static_cast<qsizetype>(k) * R::Lunghezza));
    return out;
}

template <typename R> QByteArray codificaTutti(const std::vector<R> &records)
{
    QByteArray out(static_cast<qsizetype>(records.size()) * R::Lunghezza, '\0');
    char *p = out.data();
    for (const R &r : records) {
        r.scrivi(p);
        p += R::Lunghezza;
    }
    return out;
}

template <typename R> QByteArray codifica(const R &r)
{
    QByteArray out(R::Lunghezza, '\0');
    r.scrivi(out.data());
    return out;
}

} // namespace karvel
