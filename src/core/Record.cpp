/*
 * Converts each record type to and from its bytes at fixed offsets, using the bytes helpers for
 * integers and fixed-width texts. Every scrivi writes into a buffer the caller has sized to
 * Lunghezza, and the matching leggi reads the same offsets back, so the two must change together.
 * Draw dates are read as numbers by position, pair keys are built as right-aligned numbers, and a
 * group's text is scanned for the two-digit numbers it holds.
 */
#include "Record.h"

#include <bit>
#include <cstring>

#include "Bytes.h"

namespace karvel
{

using namespace bytes;

namespace
{
// Numeric value of the leading digits of a text, as the date fields are read.
int valoreCampo(const QByteArray &data, int da, int lunghezza)
{
    // Reads digits from `da` up to a non-digit, the field's end or the data's end. For
    // "07/03/1998" it gives 7 at 0, 3 at 3 and 1998 at 6; a blank date gives 0.
    int v = 0;
    for (int k = da; k < da + lunghezza && k < data.size(); ++k) {
        const char c = data[k];
        if (c < '0' || c > '9')
            return v;
        v = v * 10 + (c - '0');
    }
    return v;
}
} // namespace

int RecordEstrazione::giorno() const
{
    return valoreCampo(data, 0, 2);
}
int RecordEstrazione::mese() const
{
    return valoreCampo(data, 3, 2);
}
int RecordEstrazione::anno() const
{
    return valoreCampo(data, 6, 4);
}

void RecordEstrazione::scrivi(char *p) const
{
    // The 128 bytes hold storico at 0, the date at 2..11 and the numbers from 12, then numeroAnno,
    // ordinaleMese and riservato at 122, 124 and 126.
    scriviI16(p, storico);
    scriviTesto(p + 2, 10, data);
    // On a little-endian host the int16 array already has the file's byte order, so one copy does
    // the per-number writes.
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(p + 12, numeri.data(), sizeof(int16_t) * NumeriPerEstrazione);
    else
        for (int k = 0; k < NumeriPerEstrazione; ++k)
            scriviI16(p + 12 + 2 * k, numeri[static_cast<std::size_t>(k)]);
    scriviI16(p + 122, numeroAnno);
    scriviI16(p + 124, ordinaleMese);
    scriviI16(p + 126, riservato);
}

RecordEstrazione RecordEstrazione::leggi(const char *p)
{
    RecordEstrazione r;
    r.storico = leggiI16(p);
    r.data = leggiTesto(p + 2, 10);
    for (int k = 0; k < NumeriPerEstrazione; ++k)
        r.numeri[static_cast<std::size_t>(k)] = leggiI16(p + 12 + 2 * k);
    r.numeroAnno = leggiI16(p + 122);
    r.ordinaleMese = leggiI16(p + 124);
    r.riservato = leggiI16(p + 126);
    return r;
}

void RecordIndiceEstrazione::scrivi(char *p) const
{
    scrivi(p, storico, data, numeroAnno);
}

void RecordIndiceEstrazione::scrivi(char *p, int16_t storico, const QByteArray &data, int16_t numeroAnno)
{
    scriviI16(p, storico);
    scriviTesto(p + 2, 10, data);
    scriviI16(p + 12, numeroAnno);
}

RecordIndiceEstrazione RecordIndiceEstrazione::leggi(const char *p)
{
    return {leggiI16(p), leggiTesto(p + 2, 10), leggiI16(p + 12)};
}

void RecordAnno::scrivi(char *p) const
{
    scriviTesto(p, 4, anno);
    scriviI16(p + 4, primo);
    scriviI16(p + 6, ultimo);
}

RecordAnno RecordAnno::leggi(const char *p)
{
    return {leggiTesto(p, 4), leggiI16(p + 4), leggiI16(p + 6)};
}

void RecordMesiAnno::scrivi(char *p) const
{
    for (int k = 0; k < 12; ++k) {
        // The firsts fill bytes 0..23 and the lasts fill 24..47, with month k+1 at 2k in each
        // half.
        scriviI16(p + 2 * k, primo[static_cast<std::size_t>(k)]);
        scriviI16(p + 24 + 2 * k, ultimo[static_cast<std::size_t>(k)]);
    }
}

RecordMesiAnno RecordMesiAnno::leggi(const char *p)
{
    RecordMesiAnno r;
    for (int k = 0; k < 12; ++k) {
        r.primo[static_cast<std::size_t>(k)] = leggiI16(p + 2 * k);
        r.ultimo[static_cast<std::size_t>(k)] = leggiI16(p + 24 + 2 * k);
    }
    return r;
}

void RecordOpzioni::scrivi(char *p) const
{
    for (int k = 0; k < 8; ++k)
        scriviI16(p + 2 * k, i[static_cast<std::size_t>(k)]);
}

RecordOpzioni RecordOpzioni::leggi(const char *p)
{
    RecordOpzioni r;
    for (int k = 0; k < 8; ++k)
        r.i[static_cast<std::size_t>(k)] = leggiI16(p + 2 * k);
    return r;
}

void RecordAmbo::scrivi(char *p) const
{
    scriviTesto(p, 6, chiave);
    // After the six-byte key, wheel w takes the eight bytes from 6 + 8w, so wheel 11 ends at byte
    // 102.
    for (int w = 0; w < 12; ++w)
        scriviValori(p + 6 + 8 * w, ruote[static_cast<std::size_t>(w)]);
}

void RecordAmbo::scriviValori(char *p, const Valori &v)
{
    scriviI16(p, v.ultimaUscita);
    scriviI16(p + 2, v.numeroAnno);
    scriviI16(p + 4, v.frequenza);
    scriviI16(p + 6, v.ritardoMassimo);
}

void RecordAmbo::scriviChiave(char *p, int i, int j)
{
    // Each number right-aligned in three characters.
    for (const int n : {i, j}) {
        // Leading zeros become blanks, so (1, 2) gives "  1  2" and (12, 90) gives " 12 90".
        p[0] = n >= 100 ? static_cast<char>('0' + n / 100 % 10) : ' ';
        p[1] = n >= 10 ? static_cast<char>('0' + n / 10 % 10) : ' ';
        p[2] = static_cast<char>('0' + n % 10);
        p += 3;
    }
}

RecordAmbo RecordAmbo::leggi(const char *p)
{
    RecordAmbo r;
    r.chiave = leggiTesto(p, 6);
    for (int w = 0; w < 12; ++w)
        r.ruote[static_cast<std::size_t>(w)] = leggiValori(p + 6 + 8 * w);
    return r;
}

RecordAmbo::Valori RecordAmbo::leggiValori(const char *p)
{
    return {leggiI16(p), leggiI16(p + 2), leggiI16(p + 4), leggiI16(p + 6)};
}

QByteArray RecordAmbo::chiaveAmbo(int i, int j)
{
    QByteArray chiave(6, Qt::Uninitialized);
    scriviChiave(chiave.data(), i, j);
    return chiave;
}

QByteArray RecordAmbo::chiaveConteggio(int estrazioni)
{
    // The truncating leftJustified keeps the key at six bytes: 1234 gives " 1234 ", and a
    // six-digit count loses its last digit.
    return (" " + QByteArray::number(estrazioni)).leftJustified(6, ' ', true);
}

bool RecordGruppo::contiene(int numero) const
{
    return numero >= 1 && numero <= 90 && numeriNelTesto()[static_cast<std::size_t>(numero)];
}

std::bitset<100> RecordGruppo::numeriNelTesto() const
{
    std::bitset<100> out;
    auto cifra = [](char c) { return c >= '0' && c <= '9'; };
    // Adjacent digits overlap, so "05 12" sets 5 and 12, while "123" sets 12 and 23. A lone digit
    // sets nothing.
    for (qsizetype k = 0; k + 1 < testo.size(); ++k)
        if (cifra(testo[k]) && cifra(testo[k + 1]))
            out.set(static_cast<std::size_t>((testo[k] - '0') * 10 + (testo[k + 1] - '0')));
    return out;
}

void RecordGruppo::scrivi(char *p) const
{
    scriviTesto(p, 60, testo);
    scriviI16(p + 60, quantita);
    // scriviValori adds offset 62 itself, so it takes the record's start; the values end at byte
    // 782.
    scriviValori(p, valori);
}

void RecordGruppo::scriviValori(char *p, const std::array<int32_t, 180> &valori)
{
    for (int k = 0; k < 180; ++k)
        scriviI32(p + 62 + 4 * k, valori[static_cast<std::size_t>(k)]);
}

RecordGruppo RecordGruppo::leggi(const char *p)
{
    RecordGruppo r;
    r.testo = leggiTesto(p, 60);
    r.quantita = leggiI16(p + 60);
    for (int k = 0; k < 180; ++k)
        r.valori[static_cast<std::size_t>(k)] = leggiI32(p + 62 + 4 * k);
    return r;
}

} // namespace karvel
