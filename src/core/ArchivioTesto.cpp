/*
 * Writes and reads the fixed-column text archive. A draw line holds the date in columns 0-9,
 * storico in 10-14 and number in year in 15-18; from column 19 come wheel blocks 15 wide, each a
 * '|' followed by five two-column numbers separated by blanks, with a final closing '|'. The
 * writer places fields at those positions and pads every line to LunghezzaRigaTesto. The reader
 * splits the bytes into lines itself, skips the first two lines and any non-draw line, and stops
 * at the first bad line. Each line is checked first on a branchless path through class tables, and
 * parsed field by field only to word an error.
 */
#include "ArchivioTesto.h"

#include "Dominio.h"
#include "ValoreNumerico.h"

#include <QList>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cstring>

namespace karvel
{

namespace
{

// A block is a bar and 14 dashes; the blocks plus the closing bar span the wheel columns after the
// first 19.
const QByteArray kTrattini = QByteArray("|") + QByteArray(14, '-');

QByteArray barreTrattini()
{
    QByteArray t;
    for (int w = 0; w < NumeroRuote; ++w)
        t += kTrattini;
    return t + '|';
}

QByteArray barreNomi()
{
    QByteArray t;
    for (int ruota = 1; ruota <= NumeroRuote; ++ruota)
        t += '|' + nomeRuota(ruota).toLatin1().leftJustified(14, ' ');
    return t + '|';
}

// Split into three literals so that the hex escape ends at \xb0 instead of absorbing the hex digit
// E that follows; the whole is 19 bytes, filling the columns before the first wheel bar.
const QByteArray kDataNEs = QByteArray("Data      N\xb0"
                                       "Es N\xb0"
                                       "Es");

QByteArray completa(QByteArray riga)
{
    // Pads with blanks or cuts to exactly LunghezzaRigaTesto, so every written line has the same
    // length.
    return riga.leftJustified(LunghezzaRigaTesto, ' ', true);
}

// Column of number p (1..5) of wheel w (1..11), counted from 0.
constexpr int colonnaNumero(int w, int p)
{
    // Example: wheel 2, number 1 starts at 20 + 15 = 35, just after that wheel's bar at 34; the
    // units digit is at c + 1, and a blank is at c + 2 except after number 5, where the next bar
    // stands.
    return 20 + 15 * (w - 1) + 3 * (p - 1);
}

// A field of blanks then digits (at least one). -1 otherwise.
int campoNumerico(const char *riga, int da, int lunghezza)
{
    int v = 0;
    bool cifre = false;
    // A blank after a digit fails the digit test, so the digits must be contiguous and
    // right-aligned: "   42" gives 42, while " 4 2" and an all-blank field give -1.
    for (int k = da; k < da + lunghezza; ++k) {
        const char c = riga[k];
        if (c == ' ' && !cifre)
            continue;
        if (c < '0' || c > '9')
            return -1;
        cifre = true;
        v = v * 10 + (c - '0');
    }
    return cifre ? v : -1;
}

// campoNumerico of a two-character field, without a branch per character.
inline int campoDueCifre(const char *p)
{
    const bool cifra0 = p[0] >= '0' && p[0] <= '9';
    const bool cifra1 = p[1] >= '0' && p[1] <= '9';
    // Examples: " 7" and "07" give 7; "7 ", "  " and "x7" give -1.
    if (!cifra1 || (!cifra0 && p[0] != ' '))
        return -1;
    return (cifra0 ? (p[0] - '0') * 10 : 0) + (p[1] - '0');
}

// A date "dd/mm/yyyy" of the proleptic Gregorian calendar as yyyymmdd; 0 when
// the text is not one (no year 0, month 1..12, day within the month).
int dataInteraDi(const char *t, qsizetype lunghezza)
{
    if (lunghezza != 10 || t[2] != '/' || t[5] != '/')
        return 0;
    for (int k : {0, 1, 3, 4, 6, 7, 8, 9})
        if (t[k] < '0' || t[k] > '9')
            return 0;
    auto cifre = [t](int da, int n) {
        int v = 0;
        for (int k = da; k < da + n; ++k)
            v = v * 10 + (t[k] - '0');
        return v;
    };
    const int anno = cifre(6, 4), mese = cifre(3, 2), giorno = cifre(0, 2);
    if (anno < 1 || mese < 1 || mese > 12 || giorno < 1)
        return 0;
    static constexpr int giorni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Example: "29/02/2000" gives 20000229, but "29/02/1900" gives 0, since 1900 divides by 100
    // and not by 400.
    const bool bisestile = (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
    if (giorno > giorni[mese - 1] + (mese == 2 && bisestile ? 1 : 0))
        return 0;
    return anno * 10000 + mese * 100 + giorno;
}

QString testoData(int data)
{
    // Inverse of dataInteraDi, used in messages: 20000229 becomes "29/02/2000".
    return QStringLiteral("%1/%2/%3")
        .arg(data % 100, 2, 10, QLatin1Char('0'))
        .arg(data / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(data / 10000, 4, 10, QLatin1Char('0'));
}

// A draw line: the numeric value of its first 10 characters is above 0.
bool eRigaEstrazione(const char *riga, qsizetype lunghezza)
{
    return valoreNumerico(QString::fromLatin1(riga, std::min<qsizetype>(lunghezza, 10))) > 0;
}

} // namespace

int dataIntera(const QByteArray &testo)
{
    return dataInteraDi(testo.constData(), testo.size());
}

QByteArray intestazione1()
{
    return kDataNEs + barreTrattini();
}
QByteArray intestazione2()
{
    return QByteArray("estrazioneStor.Anno") + barreNomi();
}
QByteArray piede1()
{
    return kDataNEs + barreNomi();
}
QByteArray piede2()
{
    return QByteArray("estrazioneStor.anno") + barreTrattini();
}

QByteArray rigaEstrazione(const RecordEstrazione &r)
{
    QByteArray riga(LunghezzaRigaTesto, ' ');
    char *p = riga.data();
    for (int k = 0; k < 10; ++k)
        p[k] = k < r.data.size() ? r.data[k] : ' ';
    const QByteArray storico = QByteArray::number(r.storico).rightJustified(5, ' ');
    const QByteArray anno = QByteArray::number(r.numeroAnno).rightJustified(4, ' ');
    // right() keeps only the last five or four characters of a wider value, so a field never
    // spills into the next one.
    riga.replace(10, 5, storico.right(5));
    riga.replace(15, 4, anno.right(4));
    p[19] = '|';
    for (int w = 1; w <= NumeroRuote; ++w) {
        for (int q = 1; q <= NumeriPerRuota; ++q) {
            const int n = r.numero(w, q);
            const int c = colonnaNumero(w, q);
            // Only the last two digits are written, with a blank tens digit below 10, so 0 shows
            // as " 0", the form of a wheel not drawn.
            p[c] = n >= 10 ? static_cast<char>('0' + (n / 10) % 10) : ' ';
            p[c + 1] = static_cast<char>('0' + n % 10);
        }
        p[34 + 15 * (w - 1)] = '|';
    }
    return riga;
}

QByteArray scriviArchivioTesto(const Estrazioni &archivio, const QString &versione)
{
    QByteArray out;
    // Room for two headers, one line per draw and three footers, each LunghezzaRigaTesto bytes
    // plus CR LF.
    out.reserve(static_cast<qsizetype>(archivio.size() + 5) * (LunghezzaRigaTesto + 2));
    auto riga = [&out](const QByteArray &r) {
        out += completa(r);
        out += "\r\n";
    };
    riga(intestazione1());
    riga(intestazione2());
    for (const RecordEstrazione &r : archivio)
        riga(rigaEstrazione(r));
    riga(piede1());
    riga(piede2());
    // The version text is encoded as Windows-1252, like the rest of the file; this footer is also
    // padded or cut to the full line length.
    QStringEncoder cp1252("windows-1252");
    QByteArray piede3 = cp1252.encode(versione) + ' ';
    if (!archivio.empty())
        piede3 += archivio.back().data.right(4);
    riga(piede3);
    return out;
}

bool eRigaEstrazione(const QByteArray &riga)
{
    return eRigaEstrazione(riga.constData(), riga.size());
}

QList<QByteArray> righeDi(const QByteArray &contenuto)
{
    QList<QByteArray> righe;
    qsizetype inizio = 0;
    const qsizetype n = contenuto.size();
    for (qsizetype k = 0; k < n; ++k) {
        const char c = contenuto[k];
        // CR LF ends one line, and a lone CR or LF ends one each; an empty piece after the last
        // end is not added, so "a\r\n\nb" gives "a", "" and "b".
        if (c == '\r' || c == '\n') {
            righe.append(contenuto.mid(inizio, k - inizio));
            if (c == '\r' && k + 1 < n && contenuto[k + 1] == '\n')
                ++k;
            inizio = k + 1;
        }
    }
    if (inizio < n)
        righe.append(contenuto.mid(inizio));
    return righe;
}

QByteArray ultimaDataArchivioTesto(const QByteArray &contenuto)
{
    const QList<QByteArray> righe = righeDi(contenuto);
    // Runs backwards and stops before index 2, so the two header lines are never taken; footers
    // are passed over when they are not draw lines.
    for (qsizetype k = righe.size() - 1; k >= 2; --k)
        if (eRigaEstrazione(righe[k]))
            return righe[k].left(10);
    return {};
}

namespace
{

// The columns of the wheels, from the first '|' (column 20) to the last
// (column 185): what each character of a sound line is.
enum ClasseColonna : uint8_t { Cifra = 1, Spazio = 2, Barra = 4 };
constexpr int InizioRuote = 19, LarghezzaRuote = 15 * NumeroRuote + 1;
constexpr std::array<uint8_t, LarghezzaRuote> kColonneRuote = [] {
    std::array<uint8_t, LarghezzaRuote> c{};
    for (int k = 0; k < LarghezzaRuote; ++k) {
        // Index k is column 19 + k. Within a block, offset 0 is the bar; offsets 1, 4, 7, 10, 13
        // are tens (a digit or a blank); 2, 5, 8, 11, 14 are units (a digit only); and 3, 6, 9, 12
        // are blanks.
        const int q = k % 15;
        c[static_cast<std::size_t>(k)] = q == 0 ? Barra : q % 3 == 1 ? Cifra | Spazio : q % 3 == 2 ? Cifra : Spazio;
    }
    return c;
}();
constexpr std::array<uint8_t, 256> kClasse = [] {
    std::array<uint8_t, 256> c{};
    for (int k = '0'; k <= '9'; ++k)
        c[static_cast<std::size_t>(k)] = Cifra;
    c[' '] = Spazio;
    c['|'] = Barra;
    return c;
}();

// Whether the columns of the wheels (from `u`, the first '|') are those of a sound line.
bool colonneAlPosto(const unsigned char *u)
{
    unsigned fuoriPosto = 0;
    for (int k = 0; k < LarghezzaRuote; ++k)
        fuoriPosto |= (kClasse[u[k]] & kColonneRuote[static_cast<std::size_t>(k)]) == 0;
    return fuoriPosto == 0;
}

// The numbers of the eleven wheels of a line with every column in place and
// every wheel sound (five distinct numbers 1..90 or five zeros), read in one
// pass; false, with `r` half filled, for any other line.
bool numeriRegolari(const char *testo, RecordEstrazione &r)
{
    const auto *u = reinterpret_cast<const unsigned char *>(testo + InizioRuote);
    if (!colonneAlPosto(u))
        return false;
    // A blank tens digit reads as 0 (' ' & 15 == 0).
    int16_t *numeri = r.numeri.data();
    for (int w = 0; w < NumeroRuote; ++w)
        for (int p = 0; p < NumeriPerRuota; ++p) {
            const unsigned char *c = u + 15 * w + 1 + 3 * p;
            // Digits keep their value in the low four bits: " 7" gives 0·10 + 7 = 7, and "90"
            // gives 9·10 + 0 = 90.
            numeri[5 * w + p] = static_cast<int16_t>((c[0] & 15) * 10 + (c[1] & 15));
        }
    return ruoteRegolari(r);
}

// leggiRigaEstrazione, also giving the date as yyyymmdd.
RigaLetta leggiRiga(const QByteArray &rigaIntera, int &dataLetta)
{
    RigaLetta out;
    const QByteArray &riga = rigaIntera;
    // Longer lines are accepted; only their first LunghezzaRigaTesto columns are read.
    if (riga.size() < LunghezzaRigaTesto) {
        out.errore =
            QStringLiteral("la riga è troppo corta (%1 caratteri invece di %2).").arg(riga.size()).arg(LunghezzaRigaTesto);
        return out;
    }
    RecordEstrazione &r = out.record;
    r.data = riga.left(10);
    dataLetta = dataInteraDi(r.data.constData(), r.data.size());
    if (dataLetta == 0) {
        out.errore =
            QStringLiteral("la data \"%1\" non è una data esistente nella forma gg/mm/aaaa.").arg(QString::fromLatin1(r.data));
        return out;
    }
    const char *testo = riga.constData();
    const int storico = campoNumerico(testo, 10, 5);
    if (storico < 0) {
        out.errore = QStringLiteral("il numero storico (colonne 11-15) non è un numero.");
        return out;
    }
    const int annua = campoNumerico(testo, 15, 4);
    if (annua < 0) {
        out.errore = QStringLiteral("il numero annuo (colonne 16-19) non è un numero.");
        return out;
    }
    // The storico is clamped to MaxStorico before it is narrowed to int16_t.
    r.storico = static_cast<int16_t>(std::min(storico, MaxStorico));
    r.numeroAnno = static_cast<int16_t>(annua);
    // The usual line in one pass; a faulty one again field by field, for the message.
    if (numeriRegolari(testo, r))
        return out;
    for (int w = 1; w <= NumeroRuote; ++w) {
        const int inizio = 19 + 15 * (w - 1);
        if (testo[inizio] != '|' || testo[inizio + 15] != '|') {
            out.errore = QStringLiteral("le colonne della ruota di %1 non sono al loro posto.").arg(nomeRuota(w));
            return out;
        }
        for (int p = 1; p <= NumeriPerRuota; ++p) {
            const int c = colonnaNumero(w, p);
            const int n = campoDueCifre(testo + c);
            // After numbers 1 to 4, column c + 2 must be blank; after number 5 that column is the
            // bar already checked at inizio + 15.
            if (n < 0 || (p < NumeriPerRuota && testo[c + 2] != ' ')) {
                out.errore = QStringLiteral("sulla ruota di %1 il %2° numero (\"%3\") non è un numero.")
                                 .arg(nomeRuota(w))
                                 .arg(p)
                                 .arg(QString::fromLatin1(riga.mid(c, 2)));
                return out;
            }
            r.setNumero(w, p, n);
        }
    }
    // Layout and digits have passed, so any fault is in the values: range, duplicates, or zeros
    // mixed with numbers.
    out.errore = erroreNumeriRuote(r);
    return out;
}

} // namespace

RigaLetta leggiRigaEstrazione(const QByteArray &riga)
{
    int data = 0;
    return leggiRiga(riga, data);
}

bool ruoteRegolari(const RecordEstrazione &r)
{
    const int16_t *c = r.numeri.data();
    bool errore = false;
    for (int w = 0; w < NumeroRuote; ++w, c += NumeriPerRuota) {
        const int a = c[0], b = c[1], d = c[2], e = c[3], f = c[4];
        if ((a | b | d | e | f) == 0)
            continue;
        // Subtracting 1 as unsigned folds both bounds into one test: 0 and negatives wrap to large
        // values, so a 0 here means the wheel mixes zeros and numbers. The bitwise | keeps the
        // check free of branches.
        const bool fuori = (static_cast<unsigned>(a - 1) >= 90u) | (static_cast<unsigned>(b - 1) >= 90u) |
                           (static_cast<unsigned>(d - 1) >= 90u) | (static_cast<unsigned>(e - 1) >= 90u) |
                           (static_cast<unsigned>(f - 1) >= 90u);
        const bool doppio =
            (a == b) | (a == d) | (a == e) | (a == f) | (b == d) | (b == e) | (b == f) | (d == e) | (d == f) | (e == f);
        errore |= fuori | doppio;
    }
    return !errore;
}

QString erroreNumeriRuote(const RecordEstrazione &r)
{
    if (ruoteRegolari(r))
        return {};
    for (int w = 1; w <= NumeroRuote; ++w) {
        int zeri = 0;
        uint64_t visti[2] = {0, 0}; // the numbers 1..90 met so far on the wheel
        for (int p = 1; p <= NumeriPerRuota; ++p) {
            const int n = r.numero(w, p);
            if (n > 90)
                return QStringLiteral("sulla ruota di %1 il numero %2 è maggiore di 90.").arg(nomeRuota(w)).arg(n);
            if (n < 0)
                return QStringLiteral("sulla ruota di %1 il numero %2 non è compreso tra 1 e 90.").arg(nomeRuota(w)).arg(n);
            if (n == 0) {
                ++zeri;
                continue;
            }
            // Two 64-bit words cover 1..90: n >> 6 picks the word and n & 63 the bit, so 70 is bit
            // 6 of word 1.
            const uint64_t bit = uint64_t{1} << (n & 63);
            if (visti[n >> 6] & bit)
                return QStringLiteral("sulla ruota di %1 il numero %2 compare due volte.").arg(nomeRuota(w)).arg(n);
            visti[n >> 6] |= bit;
        }
        // Tested after the wheel's five numbers, so a range or duplicate fault on the same wheel
        // is reported first.
        if (zeri != 0 && zeri != NumeriPerRuota)
            return QStringLiteral("la ruota di %1 deve avere cinque numeri da 1 a 90 oppure cinque zeri.").arg(nomeRuota(w));
    }
    return {};
}

LetturaArchivioTesto leggiArchivioTesto(const QByteArray &contenuto)
{
    // One pass over the bytes: lines end at CR LF, LF or CR, as righeDi splits them.
    LetturaArchivioTesto out;
    const char *testo = contenuto.constData();
    const qsizetype n = contenuto.size();
    out.archivio.reserve(static_cast<std::size_t>(n / (LunghezzaRigaTesto + 2) + 1));
    int precedente = 0;
    int numeroRiga = 0;
    for (qsizetype inizio = 0; inizio < n;) {
        // The end of the line: the first CR or LF.
        const auto *lf = static_cast<const char *>(std::memchr(testo + inizio, '\n', static_cast<std::size_t>(n - inizio)));
        const qsizetype finoA = lf ? lf - testo : n;
        // The CR search stops at the LF, so the line ends at whichever comes first. Example: in
        // "A\r\nB" the line ends at 1 and the next one starts at 3; a lone CR or LF skips one
        // byte.
        const auto *cr = static_cast<const char *>(std::memchr(testo + inizio, '\r', static_cast<std::size_t>(finoA - inizio)));
        const qsizetype fine = cr ? cr - testo : finoA;
        const char *riga = testo + inizio;
        const qsizetype lunghezza = fine - inizio;
        inizio = fine + (fine + 1 < n && testo[fine] == '\r' && testo[fine + 1] == '\n' ? 2 : 1);
        // The first two lines are skipped by count, whatever they hold; footers and any other
        // non-draw lines are passed over without error.
        if (++numeroRiga <= 2 || !eRigaEstrazione(riga, lunghezza))
            continue;
        // Clears the records read so far, so a caller that gets an error gets no records.
        auto rifiuta = [&](const QString &motivo) {
            out.archivio.clear();
            out.errore = QStringLiteral("Riga %1 di Archivio.Txt: %2").arg(numeroRiga).arg(motivo);
            return out;
        };
        int data = 0;
        RigaLetta letta = leggiRiga(QByteArray::fromRawData(riga, lunghezza), data);
        if (!letta.errore.isEmpty())
            return rifiuta(letta.errore);
        // Dates must strictly increase; the first draw line has no predecessor, since precedente
        // is still 0.
        if (precedente != 0 && data <= precedente)
            return rifiuta(QStringLiteral("la data %1 non è successiva a quella dell'estrazione precedente (%2).")
                               .arg(testoData(data), testoData(precedente)));
        // The limit is tested before the storico, so a line beyond MaxStorico is refused for the
        // count.
        if (out.archivio.size() >= static_cast<std::size_t>(MaxStorico))
            return rifiuta(QStringLiteral("l'archivio non può contenere più di %1 estrazioni.").arg(MaxStorico));
        const int atteso = static_cast<int>(out.archivio.size()) + 1;
        if (letta.record.storico != atteso)
            return rifiuta(QStringLiteral("il numero storico %1 non segue quello dell'estrazione precedente (atteso %2).")
                               .arg(letta.record.storico)
                               .arg(atteso));
        // mesePrecedente is taken from precedente before it is overwritten; as in
        // rinumeraOrdinaliMese, only the month number is compared, not the year.
        const int mese = data / 100 % 100;
        const int mesePrecedente = precedente / 100 % 100;
        precedente = data;
        RecordEstrazione &r = letta.record;
        r.ordinaleMese =
            static_cast<int16_t>(out.archivio.empty() || mesePrecedente != mese ? 1 : out.archivio.back().ordinaleMese + 1);
        out.archivio.push_back(std::move(r));
    }
    return out;
}

} // namespace karvel
