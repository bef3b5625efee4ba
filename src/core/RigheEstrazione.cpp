/*
 * Builds fixed-column lines that show draws and years in lists and combo boxes, and reads the
 * storico or year back by position, so each reader relies on its builder's exact field widths.
 */
#include "RigheEstrazione.h"

namespace karvel
{

QString intestazioneListaEstrazioni()
{
    return QStringLiteral("  Nr Data estr. Storica");
}

QString rigaListaEstrazione(int numeroAnno, const QString &data, int storico)
{
    return QStringLiteral("%1 %2%3").arg(numeroAnno, 4).arg(data, -10).arg(storico, 5);
}

int storicoDaRigaLista(const QString &riga)
{
    return valoreNumerico(riga.right(5));
}

QString rigaComboEstrazione(int storico, const QString &data)
{
    return QStringLiteral("N°%1 del %2").arg(storico, 5).arg(data, -10);
}

int storicoDaRigaCombo(const QString &riga)
{
    // For example, storico 42 gives "N°   42 del …", and mid(2, 5) yields "   42".
    return valoreNumerico(riga.mid(2, 5));
}

QString rigaAnno(int anno)
{
    return QStringLiteral("%1").arg(anno, 14);
}

int annoDaRiga(const QString &riga)
{
    return valoreNumerico(riga);
}

} // namespace karvel
