/*
 * Runs the one-value dialog of the ambi search and the number check it shares with the interval
 * dialog. APPLICA calls applica, which closes the dialog accepted only when the text passes
 * controllaValoriTesto and its magnitude is below ValoreMassimoAmbi. valore() reads the box again
 * on each call.
 */
#include "Form31.h"

#include "ControlliTabelle.h"
#include "tables_systems/motore/TabellaAmbi.h"
#include "widgets/Convenzioni.h"
#include "widgets/Form04.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace karvel
{

bool controllaValoriTesto(QWidget *parent, const QStringList &testi)
{
    // Texts are checked in order, stopping at the first bad one, which is quoted in the notice.
    // Blank or whitespace-only texts pass whatever valoreConEsponente reports.
    for (const QString &t : testi) {
        bool numerico = false;
        valoreConEsponente(t, &numerico);
        if (!numerico && !t.trimmed().isEmpty()) {
            avviso(parent, QStringLiteral("Il valore inserito non è un numero:"), QLatin1Char('"') + t + QLatin1Char('"'),
                   QStringLiteral("inserire un numero oppure premere ANNULLA."));
            return false;
        }
    }
    return true;
}

Form31::Form31(const QString &domanda, QWidget *parent) : DialogoRicerca(parent)
{
    setWindowTitle(QStringLiteral("Tabella degli ambi - Parametro ricerca"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(16, 14, 16, 12);
    v->setSpacing(10);
    auto *riga = new QHBoxLayout;
    label1_ = new QLabel(domanda, this);
    label1_->setFont(fontTesto(10, true));
    text1_ = new QLineEdit(QStringLiteral("0"), this);
    text1_->setFont(fontFisso(11, true));
    text1_->setFixedWidth(90);
    text1_->setAlignment(Qt::AlignRight);
    EvidenziaFocus(text1_);
    riga->addWidget(label1_);
    riga->addWidget(text1_);
    v->addLayout(riga);
    command1_ = pulsantiApplicaAnnulla(this, v, [this] { applica(); });
    text1_->setFocus();
    // The box starts at 0 and selected, so typing replaces it.
    text1_->selectAll();
}

double Form31::valore() const
{
    return valoreConEsponente(text1_->text());
}

void Form31::applica()
{
    if (!controllaValoriTesto(this, {text1_->text()}))
        return;
    // Beyond any figure of the table, and beyond what the summary shows in digits.
    if (std::fabs(valore()) >= ValoreMassimoAmbi) {
        avviso(this, QStringLiteral("Il valore inserito è fuori dall'intervallo ammesso:"),
               QLatin1Char('"') + text1_->text() + QLatin1Char('"'),
               QStringLiteral("inserire un numero più piccolo oppure premere ANNULLA."));
        // A refused value leaves the dialog open for another try.
        return;
    }
    accept();
}

} // namespace karvel
