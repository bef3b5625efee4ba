/*
 * Builds and fills the "Parametri" group box shared by the statistics windows. The constructor
 * lays out two rows of caption and value labels and files each label under a fixed index in
 * label_, and Label1 looks them up by that index. mostra then writes one ParametriAnalisi record
 * and the archive index into the value labels. mostra touches indexes 1, 5–9, 11, 15, 16, 18 and
 * 20, and the constructor creates every one of them.
 */
#include "ComuniStatistiche.h"

#include "statistics/motore/StatistichePeriodo.h"
#include "statistics/motore/TestoNumeri.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace karvel
{

RiquadroParametri::RiquadroParametri(QWidget *parent) : QGroupBox(QStringLiteral("Parametri"), parent)
{
    setFont(fontTesto(9, true));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(10, 6, 10, 6);
    v->setSpacing(4);
    // Creates label i and files it under that index. Value labels are bold navy and captions
    // plain. Because label_ is a std::map, reusing an index would replace the earlier entry, so
    // each index has to appear once across both rows.
    auto nuova = [this](int i, const QString &testo, bool valore) {
        auto *l = new QLabel(testo, this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setFont(valore ? fontTesto(9, true) : fontTesto(9));
        if (valore)
            impostaTesto(l, QColor(0, 0, 128));
        label_[i] = l;
        return l;
    };
    // Each row: caption and value pairs, a wider gap between pairs.
    auto riga = [&](std::initializer_list<std::initializer_list<std::pair<int, const char *>>> gruppi) {
        auto *h = new QHBoxLayout;
        h->setSpacing(6);
        bool primo = true;
        for (const auto &gruppo : gruppi) {
            // The 26-pixel gap goes before every group except the first, so it separates caption
            // and value pairs and never leads the row.
            if (!primo)
                h->addSpacing(26);
            primo = false;
            // A nullptr caption marks a value label: it starts empty and takes the value style
            // until mostra fills it.
            for (const auto &[i, testo] : gruppo)
                h->addWidget(nuova(i, testo ? QString::fromUtf8(testo) : QString(), testo == nullptr));
        }
        // The trailing stretch keeps the pairs packed to the left as the frame widens.
        h->addStretch();
        v->addLayout(h);
    };
    // First row: wheel, month and national wheel. Indexes 9 and 11 are value labels even though
    // they sit after other captions.
    riga({{{0, "Ruota analizzata:"}, {1, nullptr}},
          {{4, "Mese analizzato:"}, {9, nullptr}},
          {{13, "Considerare la RUOTA NAZIONALE:"}, {11, nullptr}}});
    // Second row: each end of the period takes three value labels (number in year, date, storico),
    // followed by the two draw counts.
    riga({{{2, "Dal"}, {5, nullptr}, {6, nullptr}, {15, nullptr}},
          {{3, "al"}, {7, nullptr}, {8, nullptr}, {16, nullptr}},
          {{17, "Estrazioni analizzate:"}, {18, nullptr}},
          {{19, "Estrazioni in archivio:"}, {20, nullptr}}});
}

// Returns nullptr for an index the constructor never created. Callers here only ask for created
// indexes.
QLabel *RiquadroParametri::Label1(int i) const
{
    const auto it = label_.find(i);
    return it == label_.end() ? nullptr : it->second;
}

void RiquadroParametri::mostra(const ParametriAnalisi &p, const IndiciArchivio &indici)
{
    Label1(1)->setText(nomeRuotaAnalizzata(p.ruota));
    Label1(20)->setText(QString::number(indici.ultimoStorico()));
    // Fills the three labels of one end of the period from the index entry for that storico. If
    // the index has no such draw, all three are cleared so they cannot keep showing an earlier
    // period.
    auto estrazione = [&](int storico, int nr, int giorno, int stor) {
        if (const RecordIndiceEstrazione *e = indici.estrazione(storico)) {
            Label1(nr)->setText(QString::number(e->numeroAnno));
            // Only the first 10 characters of the stored date are shown.
            Label1(giorno)->setText(QString::fromLatin1(e->data.left(10)));
            Label1(stor)->setText(str(e->storico));
        } else {
            Label1(nr)->clear();
            Label1(giorno)->clear();
            Label1(stor)->clear();
        }
    };
    estrazione(p.primo, 5, 6, 15);
    estrazione(p.ultimo, 7, 8, 16);
    // Draws in the period, counting both ends: primo 100 and ultimo 149 give 50. A reversed period
    // shows 0 instead of a negative count.
    Label1(18)->setText(QString::number(std::max(p.ultimo - p.primo + 1, 0)));
    // Any month outside 1..12 is shown as month 13 in black. A real month is shown in red.
    const bool tutti = p.mese < 1 || p.mese > 12;
    Label1(9)->setText(nomeMese(tutti ? 13 : p.mese));
    impostaTesto(Label1(9), tutti ? QColor(Qt::black) : QColor(255, 0, 0));
    // nazionale 1 reads "No". Every other value, 0 included, reads "Si".
    Label1(11)->setText(p.nazionale == 1 ? QStringLiteral("No") : QStringLiteral("Si"));
}

} // namespace karvel
