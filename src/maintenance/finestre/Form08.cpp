/*
 * Builds the two-page installation instructions dialog entirely in its constructor. Both pages are
 * frames placed in the same grid cell. The mostraPagina lambda shows one page together with the
 * buttons that belong to it: AVANTI on the first page, INDIETRO and FINE on the second. FINE
 * accepts the dialog, and the dialog keeps no other state.
 */
#include "Form08.h"
#include "widgets/Controlli.h"

#include "widgets/Immagini.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

const QSize kImmagine(360, 230);

// Makes each instruction text a word-wrapped, framed panel at least 330 pixels wide.
// setAutoFillBackground is what makes the pale yellow Window colour of the palette get painted.
QLabel *testo(const QString &t, QWidget *parent)
{
    auto *l = new QLabel(t, parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setFont(QFont(FamigliaTesto, 11));
    l->setMinimumWidth(330);
    l->setMargin(10);
    l->setFrameShape(QFrame::StyledPanel);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 238));
    l->setPalette(pal);
    return l;
}

QPushButton *pulsante(const QString &caption, QWidget *parent)
{
    const QFont font(FamigliaTesto, 10, QFont::Bold);
    return pulsanteComando(caption, parent, 130, 34, &font);
}

} // namespace

Form08::Form08(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Installazione di Karvel"));
    setWindowIcon(iconaProgramma());

    const std::array<QString, 4> testi = {
        QStringLiteral("In ambienti Windows 7/8/10, sia a 32 che a 64 bit, è consigliato impostare Karvel affinché venga "
                       "eseguito con il privilegio di ammistratore; per fare questo posizionarsi sopra l'icona di Karvel che è "
                       "stata creata sul desktop durante l'installazione e fare click con il pulsante desto del mouse.\n"
                       "Fatto questo appare una finestra come quella riportata a destra.\n"
                       "Cliccare su Proprietà:"),
        QStringLiteral("e successivamente, sul tab \"Compatibilità\" cliccare sulla casella evidenziata e poi confermare con "
                       "Applica e Ok."),
        QStringLiteral("e successivamente sul comando Esegui comunque"),
        QStringLiteral("Qualora Smartscreen \nbloccasse \nl'esecuzione del \nprogramma, cliccare \nsu Ulteriori \n"
                       "informazioni, come \nindicato nell'immagine a destra"),
    };

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(10);
    auto *posto = new QGridLayout; // both pages in the same place
    layout->addLayout(posto);

    // Page k holds the texts and pictures of its two steps, in this order.
    const std::array<std::array<int, 2>, 2> testiPagina = {{{0, 1}, {3, 2}}};
    // On page 1 the text and picture indexes cross: row 0 pairs text 3 with picture 2, and row 1
    // pairs text 2 with picture 3. The Text1 and Picture1 accessors therefore follow the order of
    // testi, not the page layout.
    const std::array<std::array<int, 2>, 2> immaginiPagina = {{{0, 1}, {2, 3}}};
    for (std::size_t k = 0; k < 2; ++k) {
        auto *pagina = new QFrame(this);
        pagina->setObjectName(QStringLiteral("Frame1_%1").arg(k));
        auto *g = new QGridLayout(pagina);
        g->setContentsMargins(0, 0, 0, 0);
        g->setHorizontalSpacing(14);
        g->setVerticalSpacing(12);
        // In each row the text goes in column 0 and its picture in column 1.
        // istruzioneInstallazione gets the picture index and the fixed 360 by 230 size.
        for (int riga = 0; riga < 2; ++riga) {
            const auto t = static_cast<std::size_t>(testiPagina[k][static_cast<std::size_t>(riga)]);
            const auto im = static_cast<std::size_t>(immaginiPagina[k][static_cast<std::size_t>(riga)]);
            testi_[t] = testo(testi[t], pagina);
            testi_[t]->setObjectName(QStringLiteral("Text1_%1").arg(t));
            immagini_[im] = new QLabel(pagina);
            immagini_[im]->setObjectName(QStringLiteral("Picture1_%1").arg(im));
            immagini_[im]->setPixmap(istruzioneInstallazione(static_cast<int>(im), kImmagine));
            immagini_[im]->setFixedSize(kImmagine);
            g->addWidget(testi_[t], riga, 0);
            g->addWidget(immagini_[im], riga, 1);
        }
        pagine_[k] = pagina;
        // Both pages go into cell (0,0) of posto, so they overlap and only their visibility
        // decides which one shows.
        posto->addWidget(pagina, 0, 0);
    }

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    command2_[0] = pulsante(QStringLiteral("AVANTI"), this);
    command2_[0]->setObjectName(QStringLiteral("Command2_0"));
    command2_[1] = pulsante(QStringLiteral("INDIETRO"), this);
    command2_[1]->setObjectName(QStringLiteral("Command2_1"));
    command1_ = pulsante(QStringLiteral("FINE"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    // They sit after a stretch in the order INDIETRO, AVANTI, FINE. Hidden buttons take no space,
    // so the visible ones stay right-aligned.
    pulsanti->addWidget(command2_[1]);
    pulsanti->addWidget(command2_[0]);
    pulsanti->addWidget(command1_);
    layout->addLayout(pulsanti);

    // The lambda captures only this, so the copies held by both connections act on the dialog's
    // own members.
    auto mostraPagina = [this](int k) {
        pagine_[0]->setVisible(k == 0);
        pagine_[1]->setVisible(k == 1);
        command2_[0]->setVisible(k == 0);
        command2_[1]->setVisible(k == 1);
        command1_->setVisible(k == 1);
    };
    connect(command2_[0], &QPushButton::clicked, this, [mostraPagina] { mostraPagina(1); });
    connect(command2_[1], &QPushButton::clicked, this, [mostraPagina] { mostraPagina(0); });
    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
    // Page 0 is shown before adjustSize, so the size is computed from the page and buttons visible
    // at opening.
    mostraPagina(0);
    adjustSize();
}

} // namespace karvel
