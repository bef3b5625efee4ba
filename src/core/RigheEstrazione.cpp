#include "RigheEstrazione.h"

namespace karvel
{

int valoreNumerico(const QString &testo)
{
    qsizetype k = 0;
    while (k < testo.size() && (testo[k] == QLatin1Char(' ') || testo[k] == QLatin1Char('\t')))
        ++k;
    bool negativo = false;
    if (k < testo.size() && (testo[k] == QLatin1Char('-') || testo[k] == QLatin1Char('+')))
        negativo = testo[k++] == QLatin1Char('-');
    long long v = 0;
    while (k < testo.size() && testo[k].isDigit() && testo[k].unicode() < 128 && v < 1000000000)
        v = v * 10 + (testo[k++].unicode() - '0');
    return static_cast<int>(negativo ? -v : v);
}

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
