/*
 * Builds the per-wheel notes window: a row of twelve wheel labels and a small number label, the
 * shared ninety-tile grid, a hint line and the command row. stato_ holds one record per wheel,
 * conteggio_ holds each wheel's count, and ruota_ holds the wheel shown, with 0 for none. Choosing
 * a wheel repaints the tiles from its record through CaricaTabella. Tile clicks edit only that
 * record. Button 1 writes all twelve records through applica; button 0 rejects the dialog without
 * writing anything.
 */
#include "Form96.h"
#include "widgets/Controlli.h"

#include "DisegniAppunti.h"
#include "EtichettaCliccabile.h"
#include "Form04.h"
#include "Form95.h"
#include "core/Impostazioni.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvel
{

namespace
{
// A QColor copy of the shared light grey, used for the window background and for every wheel label
// not chosen.
const QColor GrigioChiaroQ = colori::GrigioChiaro;
} // namespace

Form96::Form96(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setWindowTitle(QStringLiteral("Visualizza appunti"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, GrigioChiaroQ);
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(10);

    auto *ruote = new QHBoxLayout;
    ruote->setSpacing(3);
    // Entry k-1 of this table captions label k, which leaves slot 0 of ruotaLabel_ for the number
    // label.
    static const char *sigle[12] = {"BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE", "RN", "TUTTE"};
    for (int k = 1; k <= 12; ++k) {
        auto *l = new EtichettaCliccabile(QString::fromLatin1(sigle[k - 1]), this, Fondo::Pieno);
        l->setObjectName(QStringLiteral("Label4_%1").arg(k));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
        l->setFont(QFont(FamigliaTesto, 10, QFont::Bold));
        l->setFixedHeight(28);
        // The last label is wider and gets stretch 2 in the row, against 1 for the others.
        l->setMinimumWidth(k == 12 ? 56 : 30);
        l->setCursor(Qt::PointingHandCursor);
        l->colora(GrigioChiaroQ, Qt::black);
        // ruotaLabel_ is indexed by k itself (1..12), matching Label4(k).
        ruotaLabel_[static_cast<std::size_t>(k)] = l;
        ruote->addWidget(l, k == 12 ? 2 : 1);
        connect(l, &EtichettaCliccabile::clicked, this, [this, k] { cliccaRuota(k); });
    }
    // The small label with the number of the wheel shown; a click on it does nothing.
    auto *numero = new EtichettaCliccabile(QStringLiteral("0"), this, Fondo::Pieno);
    numero->setObjectName(QStringLiteral("Label4_0"));
    numero->setAlignment(Qt::AlignCenter);
    numero->setFixedSize(24, 28);
    numero->setFont(QFont(FamigliaTesto, 8));
    numero->colora(GrigioChiaroQ, QColor(96, 96, 96));
    // Slot 0 holds the number label; it gets no click connection.
    ruotaLabel_[0] = numero;
    ruote->addWidget(numero);
    layout->addLayout(ruote);

    layout->addLayout(grigliaTessere(this, tessera_, [this](int n) { cliccaTessera(n); }));

    suggerimento_ = new QLabel(this);
    suggerimento_->setObjectName(QStringLiteral("Label5"));
    suggerimento_->setWordWrap(true);
    suggerimento_->setFont(QFont(FamigliaTesto, 9, QFont::Normal, true));
    layout->addWidget(suggerimento_);

    auto *riga = rigaComandiAppunti(this, conteggioLabel_, comando_);
    connect(comando_[0], &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(comando_[1], &QPushButton::clicked, this, [this] { applica(); });
    layout->addLayout(riga);

    // Opening: the stored notes, or a new file of twelve empty records.
    if (esistonoAppuntiRuote(cartella_))
        stato_ = leggiAppuntiRuote(cartella_);
    else
        scriviAppuntiRuote(cartella_, AppuntiRuote{});
    // Each wheel's count starts as the size of its list of noted numbers; when no file existed,
    // stato_ is the default one just written.
    for (int w = 1; w <= 12; ++w)
        conteggio_[static_cast<std::size_t>(w - 1)] = static_cast<int>(stato_[static_cast<std::size_t>(w - 1)].numeri().size());

    // Field i[1] of that settings record names the wheel to open with. Any value outside 1..12
    // gives 0, no wheel chosen; for example 13 or -1 both give 0.
    const int richiesta = Impostazioni(cartella_).leggi(Impostazioni::RuotaAppunti).i[1];
    ruota_ = richiesta >= 1 && richiesta <= 12 ? richiesta : 0;
    // All tiles start unselected and the count at zero; a wheel's numbers are painted only when
    // that wheel is loaded.
    for (int n = 1; n <= 90; ++n)
        coloraTessera(Label1(n), false);
    conteggioLabel_->setText(QStringLiteral(" 0"));
    if (ruota_ != 0) {
        // Only the requested label is turned yellow; the others keep the grey set when they were
        // made.
        Label4(ruota_)->colora(Giallo);
        CaricaTabella(ruota_);
    } else {
        suggerimento_->setText(QStringLiteral("Cliccare sulla sigla della ruota per visualizzare i numeri messi negli appunti."));
    }
    // Label 0 always shows ruota_, including 0 when no wheel is chosen.
    Label4(0)->setText(QString::number(ruota_));
}

void Form96::cliccaRuota(int k)
{
    // After this loop exactly one label, the clicked one, is yellow.
    for (int j = 1; j <= 12; ++j)
        Label4(j)->colora(j == k ? Giallo : GrigioChiaroQ);
    ruota_ = k;
    Label4(0)->setText(QString::number(k));
    // CaricaTabella only repaints and recounts; it leaves stato_ unchanged.
    CaricaTabella(k);
}

void Form96::CaricaTabella(int ruota)
{
    // This wheel's count is rebuilt from its record, replacing the value kept since the opening.
    int &conteggio = conteggio_[static_cast<std::size_t>(ruota - 1)];
    conteggio = 0;
    for (int n = 1; n <= 90; ++n) {
        const bool si = selezionato(ruota, n);
        coloraTessera(Label1(n), si);
        conteggio += si ? 1 : 0;
    }
    conteggioLabel_->setText(QStringLiteral(" %1").arg(conteggio));
}

void Form96::cliccaTessera(int numero)
{
    // With no wheel chosen a tile click does nothing, so stato_ cannot change before a wheel is
    // picked.
    if (ruota_ == 0)
        return;
    RecordAppunti &r = stato_[static_cast<std::size_t>(ruota_ - 1)];
    // The new state is the inverse of what the record holds, read back through notato rather than
    // from the tile colour.
    const bool si = !r.notato(numero);
    r.nota(numero, si);
    int &conteggio = conteggio_[static_cast<std::size_t>(ruota_ - 1)];
    conteggio += si ? 1 : -1;
    coloraTessera(Label1(numero), si);
    conteggioLabel_->setText(QStringLiteral(" %1").arg(conteggio));
}

void Form96::applica()
{
    // A copy is normalised and written, so stato_ itself is left as edited.
    AppuntiRuote daScrivere = stato_;
    for (RecordAppunti &r : daScrivere)
        for (int n = 1; n <= 90; ++n)
            r.nota(n, r.notato(n)); // stored as 0 and 1 only
    if (const EsitoScrittura scritto = scriviAppuntiRuote(cartella_, daScrivere); !scritto)
        avviso(this, QString(), QStringLiteral("Impossibile salvare gli appunti."), testoCausa(scritto));
    // The dialog is accepted even when the write failed, after the notice.
    done(QDialog::Accepted);
}

} // namespace karvel
