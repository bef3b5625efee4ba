/*
 * Builds the help window with one read-only text box per method, all hidden and stacked in the
 * same grid cell, and a FINE button that accepts. mostraTesto decides which box is visible;
 * mostraAiuto builds the window, picks a text and runs it through mostraModale.
 */
#include "Form98.h"
#include "widgets/Controlli.h"

#include "widgets/Immagini.h"
#include "widgets/Modale.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace karvel
{

Form98::Form98(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Informazioni "));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);

    // The eleven texts share one cell of the grid: same place, same size.
    auto *pila = new QGridLayout;
    for (int k = 0; k < NumeroTesti; ++k) {
        auto *t = new QTextEdit(this);
        t->setObjectName(QStringLiteral("Text1_%1").arg(k));
        t->setReadOnly(true);
        t->setAcceptRichText(false);
        t->setFont(QFont(FamigliaTesto, 10));
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->document()->setDocumentMargin(10);
        // Text k comes from Form98::testo, so box k always holds the help of method k.
        t->setPlainText(testo(k));
        // The title line in bold.
        QTextCursor titolo(t->document()->firstBlock());
        // BlockUnderCursor selects the whole first block, up to the first newline, so only the
        // opening title line changes; mergeCharFormat adds the bold weight and keeps the 10-point
        // font.
        titolo.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat grassetto;
        grassetto.setFontWeight(QFont::Bold);
        titolo.mergeCharFormat(grassetto);
        QPalette p = t->palette();
        p.setColor(QPalette::Base, QColor(255, 255, 192));
        p.setColor(QPalette::Text, Qt::black);
        t->setPalette(p);
        // Hidden until mostraTesto picks one; with none picked the shared cell stays empty.
        t->hide();
        pila->addWidget(t, 0, 0);
        testo_[static_cast<std::size_t>(k)] = t;
    }

    fine_ = new QPushButton(QStringLiteral("FINE"), this);
    fine_->setObjectName(QStringLiteral("Command1"));
    fine_->setMinimumSize(120, 32);
    // Default button, so Enter closes the window.
    fine_->setDefault(true);
    connect(fine_, &QPushButton::clicked, this, &QDialog::accept);

    auto *riga = new QHBoxLayout;
    riga->addStretch();
    riga->addWidget(fine_);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addLayout(pila, 1);
    layout->addLayout(riga);
    setWindowIcon(iconaProgramma());
    resize(680, 460);
}

void Form98::mostraTesto(int k)
{
    // A k outside 0..10 hides every box and skips the cursor move; otherwise the cursor goes to
    // the start so the text opens scrolled to its title.
    for (int i = 0; i < NumeroTesti; ++i)
        testo_[static_cast<std::size_t>(i)]->setVisible(i == k);
    if (k >= 0 && k < NumeroTesti)
        Text1(k)->moveCursor(QTextCursor::Start);
}

void Form98::mostraAiuto(int k, QWidget *parent)
{
    // The window lives on the stack and is destroyed when this function returns.
    Form98 finestra(parent);
    finestra.mostraTesto(k);
    mostraModale(finestra);
}

} // namespace karvel
