/*
 * A modal warning box with three centred text lines and up to three buttons; only the first shows
 * until impostaPulsanti sets captions. A press records the button's index and ends the dialog with
 * Accepted plus that index. Esc presses the third button only when it shows, and a close without a
 * press is ignored. avviso, impostazioniScritte and domanda each build, fill and show a fresh box.
 */
#include "Form04.h"
#include "widgets/Controlli.h"

#include "Modale.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvel
{

Form04::Form04(QWidget *parent) : QDialog(parent)
{
    // No close command: the box is left only through one of its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("ATTENZIONE!"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 16);
    layout->setSpacing(6);
    QFont carattere(FamigliaTesto, 10, QFont::Bold);
    for (std::size_t i = 0; i < 3; ++i) {
        auto *l = new QLabel(this);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(carattere);
        l->setMinimumWidth(460);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label_[i] = l;
        layout->addWidget(l);
    }
    layout->addSpacing(10);
    auto *riga = new QHBoxLayout;
    riga->addStretch();
    // The second and third slots both start as "ANNULLA" and are hidden; impostaPulsanti replaces
    // the captions it is given.
    const char *captions[3] = {"CONTINUA", "ANNULLA", "ANNULLA"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto *b = new QPushButton(QString::fromLatin1(captions[i]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setMinimumSize(120, 30);
        b->setAutoDefault(false);
        b->setVisible(i == 0);
        pulsante_[i] = b;
        riga->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { premi(static_cast<int>(i)); });
    }
    riga->addStretch();
    layout->addLayout(riga);
    pulsante_[0]->setFocus();
}

void Form04::impostaRighe(const QStringList &righe)
{
    for (int i = 0; i < 3; ++i)
        Label1(i)->setText(i < righe.size() ? righe[i] : QString());
}

void Form04::impostaPulsanti(const QStringList &captions)
{
    for (int i = 0; i < 3; ++i) {
        if (i < captions.size())
            Command1(i)->setText(captions[i]);
        // Buttons past the list are hidden: two captions show slots 0 and 1 and hide 2.
        Command1(i)->setVisible(i < captions.size());
    }
    // The right button, when shown, answers Enter and Esc.
    if (captions.size() >= 3) {
        Command1(2)->setDefault(true);
    }
}

void Form04::mostra()
{
    premuto_ = false;
    adjustSize();
    mostraModale(*this);
    // Once mostraModale returns, the three lines are emptied.
    impostaRighe({});
}

void Form04::premi(int i)
{
    indicePremuto_ = i;
    premuto_ = true;
    // Example: the third button gives done(Accepted + 2), which is 3.
    done(QDialog::Accepted + i);
}

void Form04::reject()
{
    // Esc does nothing unless the third button shows, so a box with one or two buttons stays until
    // one is pressed.
    if (Command1(2)->isVisible())
        premi(2);
}

void Form04::closeEvent(QCloseEvent *event)
{
    // A close without a button press changes nothing, and is not offered.
    if (!premuto_)
        event->ignore();
}

QStringList Form04::righe() const
{
    return {Label1(0)->text(), Label1(1)->text(), Label1(2)->text()};
}

QStringList Form04::pulsantiVisibili() const
{
    QStringList out;
    for (int i = 0; i < 3; ++i)
        if (!Command1(i)->isHidden())
            out << Command1(i)->text();
    return out;
}

void avviso(QWidget *parent, const QString &riga1, const QString &riga2, const QString &riga3)
{
    Form04 box(parent);
    box.impostaRighe({riga1, riga2, riga3});
    box.mostra();
}

bool impostazioniScritte(QWidget *parent, const EsitoScrittura &esito)
{
    if (!esito)
        avviso(parent, QStringLiteral("Impossibile scrivere il file delle impostazioni Karvel00.Dat."), testoCausa(esito));
    return esito.ok();
}

int domanda(QWidget *parent, const QStringList &righe, const QStringList &pulsanti, const QString &caption)
{
    Form04 box(parent);
    if (!caption.isEmpty())
        box.setWindowTitle(caption);
    box.impostaRighe(righe);
    box.impostaPulsanti(pulsanti);
    box.mostra();
    return box.premuto(static_cast<int>(pulsanti.size()) - 1);
}

} // namespace karvel
