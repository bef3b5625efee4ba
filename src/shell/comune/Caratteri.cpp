/*
 * Builds the two window fonts by family name. The style hint lets Qt pick a monospace or
 * sans-serif face when that family is missing.
 */
#include "Caratteri.h"

namespace karvel
{

QFont fontFisso(int punti, bool grassetto)
{
    QFont f(QStringLiteral("Liberation Mono"), punti, grassetto ? QFont::Bold : QFont::Normal);
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    return f;
}

QFont fontTesto(int punti, bool grassetto)
{
    QFont f(QStringLiteral("Liberation Sans"), punti, grassetto ? QFont::Bold : QFont::Normal);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

} // namespace karvel
