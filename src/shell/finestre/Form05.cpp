/*
 * Shows one archived draw in a dialog: a heading with its number in the year, date, storico and
 * ordinal in the month, and a grid with one row per wheel and five positions. The constructor
 * builds the labels, counts the archive records and takes the storico to show from the settings,
 * falling back to the last draw. MostraEstrazione reads that record from the archive file on each
 * call and fills the labels. passo moves the storico by one within the archive and redraws.
 */
#include "Form05.h"
#include "widgets/Controlli.h"

#include "core/Dominio.h"
#include "core/FileRecord.h"
#include "core/Impostazioni.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvel
{

namespace
{
QLabel *etichetta(const QString &testo, QWidget *parent, const QFont &font,
                  Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(testo, parent);
    l->setFont(font);
    l->setAlignment(allineamento);
    return l;
}
} // namespace

Form05::Form05(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setWindowTitle(QStringLiteral("Visualizza estrazioni"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);

    const QFont normale(FamigliaTesto, 10);
    const QFont grassetto(FamigliaTesto, 10, QFont::Bold);
    const QFont numeri(FamigliaTesto, 12, QFont::Bold);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    auto *cornice = new QGroupBox(QStringLiteral("--------------Estrazione:----------------"), this);
    cornice->setFont(grassetto);
    layout->addWidget(cornice);
    auto *interno = new QVBoxLayout(cornice);
    interno->setSpacing(8);

    // Heading: "ESTRAZIONE: numero: n del: date storica: s mensile: m"
    auto *testa = new QHBoxLayout;
    testa->setSpacing(6);
    auto *label24 = etichetta(QStringLiteral("ESTRAZIONE:"), cornice, grassetto);
    label24->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    testa->addWidget(label24);
    const char *captions[4] = {"numero:", "del:", "storica:", "mensile:"};
    for (int i = 0; i < 4; ++i) {
        testa->addSpacing(i ? 8 : 2);
        testa->addWidget(etichetta(QString::fromLatin1(captions[i]), cornice, normale));
        auto *v = etichetta(QString(), cornice, grassetto);
        v->setObjectName(QStringLiteral("Label1_%1").arg(i));
        // The date value gets a wider minimum width than the three numeric values.
        v->setMinimumWidth(i == 1 ? 86 : 40);
        v->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160);"));
        valore_[static_cast<std::size_t>(i)] = v;
        testa->addWidget(v);
    }
    testa->addStretch();
    interno->addLayout(testa);

    auto *griglia = new QGridLayout;
    griglia->setHorizontalSpacing(4);
    griglia->setVerticalSpacing(3);
    griglia->addWidget(etichetta(QStringLiteral("RUOTA:"), cornice, grassetto), 0, 0);
    for (int p = 1; p <= 5; ++p)
        griglia->addWidget(etichetta(QStringLiteral("%1°").arg(p), cornice, grassetto, Qt::AlignCenter), 0, p);
    for (int w = 1; w <= NumeroRuote; ++w) {
        auto *nome = etichetta(nomeRuota(w), cornice, grassetto);
        nome->setMinimumWidth(110);
        griglia->addWidget(nome, w, 0);
        for (int p = 1; p <= 5; ++p) {
            // Number labels run wheel by wheel: wheel 3, position 2 gives 5·2+2 = 12, the index
            // Label6 uses and the same order as the record's numeri.
            const int i = 5 * (w - 1) + p;
            auto *l = etichetta(QString(), cornice, numeri, Qt::AlignCenter);
            l->setObjectName(QStringLiteral("Label6_%1").arg(i));
            l->setFixedSize(62, 26);
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            l->setAutoFillBackground(true);
            QPalette pl = l->palette();
            pl.setColor(QPalette::Window, Qt::white);
            pl.setColor(QPalette::WindowText, Qt::black);
            l->setPalette(pl);
            numero_[static_cast<std::size_t>(i - 1)] = l;
            griglia->addWidget(l, w, p);
        }
    }
    auto *centro = new QHBoxLayout;
    centro->addStretch();
    centro->addLayout(griglia);
    centro->addStretch();
    interno->addLayout(centro);

    auto *passi = new QHBoxLayout;
    passi->addStretch();
    const char *frecce[2] = {"<", ">"};
    const char *suggerimenti[2] = {"Precedente", "Successiva"};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(QString::fromLatin1(frecce[i]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setToolTip(QString::fromLatin1(suggerimenti[i]));
        b->setFont(grassetto);
        b->setFixedSize(56, 30);
        b->setAutoDefault(false);
        comando_[static_cast<std::size_t>(i)] = b;
        passi->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { passo(i == 0 ? -1 : 1); });
    }
    passi->addStretch();
    layout->addLayout(passi);

    // Load: the draw asked for in settings record 5, 0 (or a storico out of
    // the archive) meaning the last one.
    numeroEstrazioni_ = fileDi<RecordEstrazione>(cartella_.percorso(CartellaProgramma::Archivio)).conteggio();
    storico_ = Impostazioni(cartella_).leggi(Impostazioni::EstrazioneDaVisualizzare).i[0];
    // With an empty archive the count is 0, so storico_ becomes 0 and MostraEstrazione only clears
    // the labels.
    if (storico_ <= 0 || storico_ > numeroEstrazioni_)
        storico_ = numeroEstrazioni_;
    MostraEstrazione();
}

void Form05::MostraEstrazione()
{
    // storico_ falls below 1 only when the archive count is below 1, so the labels are cleared
    // instead of reading a record.
    if (storico_ < 1) {
        for (QLabel *l : valore_)
            l->clear();
        for (QLabel *l : numero_)
            l->clear();
        return;
    }
    // The record is read from the archive file on every call, so each step shows what is stored at
    // that moment; leggi is given the storico itself, from 1 to the record count.
    const RecordEstrazione r = RecordEstrazione::leggi(
        fileDi<RecordEstrazione>(cartella_.percorso(CartellaProgramma::Archivio)).leggi(storico_).constData());
    Label1(0)->setText(QString::number(r.numeroAnno));
    Label1(1)->setText(r.dataTesto());
    Label1(2)->setText(QString::number(r.storico));
    Label1(3)->setText(QString::number(r.ordinaleMese));
    for (int i = 1; i <= NumeriPerEstrazione; ++i)
        Label6(i)->setText(QString::number(r.numeri[static_cast<std::size_t>(i - 1)]));
}

void Form05::passo(int delta)
{
    // The lower bound is min(1, count), so with an empty archive both bounds are 0 and std::clamp
    // never gets a lower bound above the upper. With 500 draws, ">" on draw 500 gives 501, clamped
    // back to 500.
    const int nuovo = std::clamp(storico_ + delta, std::min(1, numeroEstrazioni_), numeroEstrazioni_);
    // At either end the storico does not change, so the archive is not read again.
    if (nuovo == storico_)
        return;
    storico_ = nuovo;
    MostraEstrazione();
}

} // namespace karvel
