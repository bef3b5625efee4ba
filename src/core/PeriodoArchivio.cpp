/*
 * Loads the year index and the draw index whole and looks them up by position: a year by its
 * offset from AnnoIniziale, a draw by its storico. It also builds and parses the fixed-column
 * lines of a draw list, and steps the year buttons round between the first and last year.
 */
#include "PeriodoArchivio.h"

#include "core/FileRecord.h"
#include "core/RigheEstrazione.h"

#include <algorithm>

namespace karvel
{

int IndiciArchivio::ultimoAnno() const
{
    return anni.empty() ? 0 : valoreNumerico(QString::fromLatin1(anni.back().anno));
}

const RecordAnno *IndiciArchivio::anno(int a) const
{
    // Year AnnoIniziale + 2 is element 2. A year before AnnoIniziale gives a negative k and so
    // nullptr.
    const int k = a - AnnoIniziale;
    return k >= 0 && k < static_cast<int>(anni.size()) ? &anni[static_cast<std::size_t>(k)] : nullptr;
}

const RecordIndiceEstrazione *IndiciArchivio::estrazione(int storico) const
{
    // Storico 1 is element 0, so a storico of 0 or one past the last record gives nullptr.
    return storico >= 1 && storico <= static_cast<int>(estrazioni.size()) ? &estrazioni[static_cast<std::size_t>(storico - 1)]
                                                                          : nullptr;
}

int IndiciArchivio::ultimoStorico() const
{
    return estrazioni.empty() ? 0 : estrazioni.back().storico;
}

IndiciArchivio caricaIndiciArchivio(const CartellaProgramma &cartella)
{
    IndiciArchivio i;
    i.anni = fileDi<RecordAnno>(cartella.percorso(CartellaProgramma::IndiceAnni)).leggiRecords<RecordAnno>();
    i.estrazioni = fileDi<RecordIndiceEstrazione>(cartella.percorso(CartellaProgramma::IndiceEstrazioni))
                       .leggiRecords<RecordIndiceEstrazione>();
    return i;
}

QString RigaPeriodo(const RecordIndiceEstrazione &e, int separatore)
{
    return QStringLiteral("%1 %2%3%4")
        .arg(static_cast<int>(e.numeroAnno), 3, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(e.data.left(10)), -10)
        .arg(QString(separatore, QLatin1Char(' ')))
        .arg(static_cast<int>(e.storico), 5);
}

VocePeriodo leggiRigaPeriodo(const QString &riga)
{
    // The storico is read from the line's end, so any separator width used by RigaPeriodo reads
    // back the same.
    return {riga.left(3), riga.mid(4, 10), riga.right(5)};
}

std::vector<QString> righeAnno(const IndiciArchivio &indici, int anno, bool discendente, int separatore)
{
    std::vector<QString> out;
    const RecordAnno *a = indici.anno(anno);
    if (!a)
        return out;
    // The loop stops at the first storico outside 1..ultimo, so primo 0 gives no lines. Storici
    // missing from the draw index are skipped.
    for (int s = a->primo; s >= 1 && s <= a->ultimo; ++s)
        if (const RecordIndiceEstrazione *e = indici.estrazione(s))
            out.push_back(RigaPeriodo(*e, separatore));
    if (discendente)
        std::reverse(out.begin(), out.end());
    return out;
}

int annoAccanto(int anno, int passo, int ultimoAnno)
{
    const int a = anno + passo;
    // Wraps both ways: a step back from AnnoIniziale gives ultimoAnno, and a step on from
    // ultimoAnno gives AnnoIniziale.
    if (a < AnnoIniziale)
        return ultimoAnno;
    if (a > ultimoAnno)
        return AnnoIniziale;
    return a;
}

} // namespace karvel
