/*
 * Writes and reads the fixed-width fields of case lines. Numeric fields are written straight into
 * a QStringBuilder buffer by scriviCampo, and QConcatenable declares their exact width so the line
 * is sized once. Fields are read back through a clamped view by column and width, and date fields
 * are turned into sortable keys for a stable date sort.
 */
#include "RigaCaso.h"

#include "Trasformazioni.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace karvel
{

QString campoTesto(const QString &testo, int larghezza)
{
    if (testo.size() >= larghezza)
        return testo.left(larghezza);
    return testo.rightJustified(larghezza, QLatin1Char(' '));
}

void scriviCampo(CampoNumero campo, QChar *&out)
{
    // Sixteen characters hold the decimal text of any int, sign included.
    char cifre[16];
    const int lunghezza = static_cast<int>(std::to_chars(cifre, cifre + sizeof cifre, campo.numero).ptr - cifre);
    // Blanks pad only when the digits are shorter: 7 in width 3 writes "  7"; 123 in width 2
    // writes no blank and then "12".
    for (int i = lunghezza; i < campo.larghezza; ++i)
        *out++ = QLatin1Char(' ');
    // Writing stops at the width, so exactly max(larghezza, 0) characters are written, matching
    // the size QConcatenable declares.
    for (int i = 0; i < std::min(lunghezza, campo.larghezza); ++i)
        *out++ = QLatin1Char(cifre[i]);
}

QString &operator+=(QString &riga, CampoNumero campo)
{
    return riga += QStringView() % campo;
}

QString campoNumero(int numero, int larghezza)
{
    // Widths below 1 go through QString::left: 0 gives an empty text, a negative width the whole
    // number text.
    if (larghezza < 1)
        return campoTesto(QString::number(numero), larghezza);
    return QStringView() % campo(numero, larghezza);
}

namespace
{

QStringView vistaCampo(const QString &riga, int colonna, int larghezza)
{
    if (colonna < 1 || larghezza < 1)
        return {};
    // mid on the view clamps at the end of the line, so a field past the end reads as empty rather
    // than failing.
    return QStringView(riga).mid(colonna - 1, larghezza);
}

} // namespace

QString testoCampo(const QString &riga, int colonna, int larghezza)
{
    return vistaCampo(riga, colonna, larghezza).toString();
}

int valoreCampo(const QString &riga, int colonna, int larghezza)
{
    // The field's blanks are ignored ("  1" and " 1 " are 1); then the one rule of the number of a text.
    return valoreNumerico(testoCampo(riga, colonna, larghezza).remove(QLatin1Char(' ')));
}

QString chiaveData(const QString &riga, int colonna)
{
    // For "25/12/2023" at column 1, the year (columns 7..10), month (4..5) and day (1..2) give
    // "20231225", which orders correctly as plain text.
    return vistaCampo(riga, colonna + 6, 4) % vistaCampo(riga, colonna + 3, 2) % vistaCampo(riga, colonna, 2);
}

void ordinaPerData(QStringList &righe, int colonna)
{
    // Each key is computed once per line, not at every comparison.
    std::vector<std::pair<QString, QString>> coppie;
    coppie.reserve(static_cast<std::size_t>(righe.size()));
    for (const QString &r : righe)
        coppie.emplace_back(chiaveData(r, colonna), r);
    // stable_sort keeps lines with equal dates in their incoming order.
    std::stable_sort(coppie.begin(), coppie.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    righe.clear();
    for (auto &c : coppie)
        righe << std::move(c.second);
}

} // namespace karvel
