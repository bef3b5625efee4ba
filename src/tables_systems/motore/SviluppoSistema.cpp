/*
 * Turns a stored system into real numbers, writes and names the development file, reads such a
 * file back and checks it against a draw. sviluppaSistema validates the chosen numbers, sorts them
 * and maps each position p to the p-th smallest. rigaSviluppo, rigaNumeriGiocati and
 * righeFileSviluppo lay out the file in fixed 3-character fields, and nomeFileSviluppo picks a
 * free name in the prints folder. leggiFileSviluppo decodes a file and hands its lines to
 * leggiSviluppo, which rebuilds the played numbers and cells from those widths. controllaSviluppo
 * then marks what the five drawn numbers hit.
 */
#include "SviluppoSistema.h"

#include "core/RigheEstrazione.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <bitset>

namespace karvel
{

EsitoSviluppo sviluppaSistema(int n, const std::vector<int> &scelti, const std::vector<std::vector<int>> &sequenze)
{
    EsitoSviluppo e;
    // The checks run in order and stop at the first fault, so a count mismatch is reported before
    // any bad or repeated number.
    if (static_cast<int>(scelti.size()) != n) {
        e.errore = ErroreSviluppo{ErroreSviluppo::QuantitaDiversa};
        return e;
    }
    // 91 bits, so a number 1..90 indexes its own bit directly and bit 0 stays unused.
    std::bitset<91> visti;
    for (int x : scelti) {
        if (x < 1 || x > 90) {
            e.errore = ErroreSviluppo{ErroreSviluppo::NumeroNonValido};
            return e;
        }
        if (visti[static_cast<std::size_t>(x)]) {
            e.errore = ErroreSviluppo{ErroreSviluppo::NumeroRipetuto};
            return e;
        }
        visti.set(static_cast<std::size_t>(x));
    }
    // c(p): the p-th smallest chosen number.
    std::vector<int> c(scelti);
    // Example: scelti {40, 7, 23} gives c = {7, 23, 40}, so the sequence {1, 3} becomes {7, 40}.
    std::sort(c.begin(), c.end());
    Sviluppo s;
    s.righe.reserve(sequenze.size());
    for (std::size_t i = 0; i < sequenze.size(); ++i) {
        std::vector<int> riga;
        riga.reserve(sequenze[i].size());
        for (int p : sequenze[i]) {
            if (p < 1 || p > n) {
                // The sequence is reported from 1 together with its bad position; no partial
                // development is returned.
                e.errore = ErroreSviluppo{ErroreSviluppo::PosizioneFuoriIntervallo, static_cast<int>(i + 1), p};
                return e;
            }
            riga.push_back(c[static_cast<std::size_t>(p - 1)]);
        }
        // Positions may map out of order, e.g. {3, 1} gives {40, 7}, so each row is sorted to {7,
        // 40}.
        std::sort(riga.begin(), riga.end());
        s.righe.push_back(std::move(riga));
    }
    e.sviluppo = std::move(s);
    return e;
}

QString rigaSviluppo(int numero, const std::vector<int> &numeri)
{
    // The prefix is always 13 characters, which is why leggiSviluppo takes the first 13 as the
    // title and reads the cells from there: numero 5 with {7, 23} gives "Sequenza   5:  7 23".
    QString r = QStringLiteral("Sequenza") + QString::number(numero).rightJustified(4) + QLatin1Char(':');
    r.reserve(13 + 3 * static_cast<qsizetype>(numeri.size()));
    for (int x : numeri)
        r += QString::number(x).rightJustified(3);
    return r;
}

QString rigaNumeriGiocati(const std::vector<int> &numeri)
{
    // Example: {7, 23, 40} gives "  7 23 40"; each width of 3 keeps a blank before each number
    // below 100.
    QString r;
    for (int x : numeri)
        r += QString::number(x).rightJustified(3);
    return r;
}

QString nomeFileSicuro(const QString &testo)
{
    static const QString vietati = QStringLiteral("\\/:*?\"<>|");
    QString out = testo;
    for (QChar &c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || vietati.contains(c))
            c = QLatin1Char('_');
    return out;
}

std::optional<QString> nomeFileSviluppo(const QString &cartellaStampe, const QString &ruota, const QString &titolo,
                                        const QDate &data)
{
    // Only the title is trimmed; the wheel name is kept as passed.
    const QString base = nomeFileSicuro(ruota) + QStringLiteral(" - ") + nomeFileSicuro(titolo.trimmed()) + QLatin1Char(' ') +
                         data.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ');
    const QDir dir(cartellaStampe);
    // Names match regardless of letter case, as the folder's other files do.
    QStringList presenti;
    // Hidden and system files are listed as well, so a name they take is also skipped.
    for (const QString &f : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        presenti << f.toLower();
    // The serial is zero-padded to three digits; if "…001.Txt" exists in any letter case,
    // "…002.Txt" is returned.
    for (int k = 1; k <= 999; ++k) {
        const QString nome = base + QString::number(k).rightJustified(3, QLatin1Char('0')) + QStringLiteral(".Txt");
        if (!presenti.contains(nome.toLower()))
            return nome;
    }
    return std::nullopt;
}

QStringList righeFileSviluppo(const QString &titolo30, const std::vector<int> &giocati, const QStringList &righeSviluppo)
{
    QStringList r;
    r << QStringLiteral("Sviluppo del sistema: ") + titolo30 << QStringLiteral("Numeri giocati:") << rigaNumeriGiocati(giocati)
      << QStringLiteral("Sequenze del sistema:");
    r += righeSviluppo;
    // The closing empty line is the last line that leggiSviluppo never reads as a sequence.
    r << QString();
    return r;
}

bool eFileSviluppo(const QString &nomeFile)
{
    // Only the file name is tested, never the folder names in the path.
    return QFileInfo(nomeFile).fileName().contains(QStringLiteral("Numeri"));
}

std::optional<SviluppoLetto> leggiSviluppo(const QStringList &righeFile)
{
    // Every line without its leading blanks, as the file is read field by field.
    QStringList righe;
    for (const QString &r : righeFile) {
        qsizetype k = 0;
        // Only spaces are stripped, not tabs.
        while (k < r.size() && r[k] == QLatin1Char(' '))
            ++k;
        righe << r.mid(k);
    }
    // Lines 1 to 4, then at least one sequence line before the last line.
    if (righe.size() < 6)
        return std::nullopt;
    SviluppoLetto s;
    s.intestazione = righe[0];
    // Line 3: its blanks put back so that it holds fields of 3 characters.
    const QString &g = righe[2];
    const qsizetype l = g.size();
    // Stripping removed the blanks before the first number, so they are restored to realign the
    // fields: "  7 23 40" read back as "7 23 40" (7 characters, 7 % 3 == 1) gets two blanks, and
    // "23 40" (5 characters) gets one.
    const QString piena = (l % 3 == 1 ? QStringLiteral("  ") : QStringLiteral(" ")) + g;
    for (qsizetype k = 0; k + 3 <= piena.size(); k += 3) {
        const int x = valoreNumerico(piena.mid(k, 3));
        // Fields outside 1..90 are dropped, not kept as zero.
        if (x >= 1 && x <= 90)
            s.giocati.push_back(x);
    }
    for (qsizetype i = 4; i + 1 < righe.size(); ++i) {
        const QString &r = righe[i];
        s.titoliRighe << r.left(13);
        QStringList celle;
        // At most ten 3-character fields, as a stored sequence holds ten cells; blanks are
        // removed, so "  7" is stored as "7".
        for (qsizetype k = 13; k < r.size() && celle.size() < 10; k += 3)
            celle << r.mid(k, 3).remove(QLatin1Char(' '));
        s.celle.push_back(celle);
    }
    return s;
}

std::optional<SviluppoLetto> leggiFileSviluppo(const QString &percorso)
{
    if (!eFileSviluppo(percorso))
        return std::nullopt;
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringDecoder d("windows-1252");
    // At most 16 MiB (16 << 20 bytes) is read.
    QString testo = d.decode(f.read(16 << 20));
    // CR LF is replaced first so it becomes one LF; a lone CR then becomes LF too.
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    testo.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList righe = testo.split(QLatin1Char('\n'));
    if (!righe.isEmpty() && righe.back().isEmpty())
        righe.removeLast(); // the end of the last line, not a line of its own
    return leggiSviluppo(righe);
}

Controllo controllaSviluppo(const SviluppoLetto &s, const std::array<int, 5> &estratti)
{
    Controllo c;
    std::bitset<91> usciti;
    for (int d : estratti)
        if (d >= 1 && d <= 90)
            usciti.set(static_cast<std::size_t>(d));
    for (int x : s.giocati)
        if (usciti[static_cast<std::size_t>(x)])
            c.giocatiUsciti.push_back(x);
    for (const QStringList &riga : s.celle) {
        std::vector<bool> colpite(static_cast<std::size_t>(riga.size()), false);
        int colpi = 0;
        for (qsizetype j = 0; j < riga.size(); ++j) {
            const int x = valoreNumerico(riga[j]);
            // A cell that is not a number 1..90 never counts as hit.
            if (x >= 1 && x <= 90 && usciti[static_cast<std::size_t>(x)]) {
                colpite[static_cast<std::size_t>(j)] = true;
                ++colpi;
            }
        }
        // The count is capped at 5 so it always indexes the six tallies.
        ++c.conteggi[static_cast<std::size_t>(std::min(colpi, 5))];
        c.celleColpite.push_back(std::move(colpite));
    }
    return c;
}

} // namespace karvel
