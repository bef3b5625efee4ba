#pragma once
// Helpers of the window tests: a program folder with a small archive, and a
// stand-in user that answers the notice box and records every modal window.

#include "core/Archivio.h"
#include "core/Record.h"
#include "support/Fixture.h"
#include "support/UtenteFinto.h"
#include "widgets/Form04.h"
#include "widgets/Modale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <deque>
#include <functional>
#include <vector>

namespace karvel::test
{

// Archive files and the settings file as the installation leaves it (100 records of zeros).
inline void preparaCartella(const CartellaTemporanea &t, const Estrazioni &a)
{
    t.scrivi(CartellaProgramma::Archivio, codificaTutti(a));
    t.scrivi(CartellaProgramma::IndiceEstrazioni, codificaTutti(costruisciIndiceEstrazioni(a)));
    t.scrivi(CartellaProgramma::TabellaMesi, codificaTutti(costruisciTabellaMesi(a)));
    t.scrivi(CartellaProgramma::IndiceAnni, codificaTutti(costruisciIndiceAnni(a)));
    t.scrivi(CartellaProgramma::Opzioni, QByteArray(16 * 100, '\0'));
}

// `n` draws a week apart from 07/01/1939; `numeri(s)` gives the draw's 55 numbers.
inline Estrazioni archivioSettimanale(int n, const std::function<std::array<int, 55>(int)> &numeri)
{
    std::vector<Estrazione> e;
    for (int s = 1; s <= n; ++s) {
        Estrazione x;
        x.data = QDate(1939, 1, 7).addDays(7 * (s - 1)).toString(QStringLiteral("dd/MM/yyyy"));
        const std::array<int, 55> v = numeri(s);
        for (int w = 1; w <= 11; ++w) {
            std::vector<int> cinque(v.begin() + 5 * (w - 1), v.begin() + 5 * w);
            if (cinque != std::vector<int>(5, 0))
                x.ruote[w] = cinque;
        }
        e.push_back(x);
    }
    return archivioDi(e);
}

// Types `testo` into an editable combo box (replacing its text) and takes the focus away.
inline void scriviELascia(QComboBox *c, const QString &testo)
{
    c->lineEdit()->selectAll();
    c->lineEdit()->clear();
    QTest::keyClicks(c->lineEdit(), testo);
    QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(c, &uscita);
}

// The lines of a list, top to bottom.
inline QStringList testiLista(const QListWidget *l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

inline RecordOpzioni recordOpzioni(const CartellaTemporanea &t, int n)
{
    return RecordOpzioni::leggi(t.leggi(CartellaProgramma::Opzioni).mid(16 * (n - 1), 16).leftJustified(16, '\0').constData());
}

inline void scriviRecordOpzioni(const CartellaTemporanea &t, int n, const std::array<int16_t, 8> &v)
{
    QByteArray file = t.leggi(CartellaProgramma::Opzioni);
    RecordOpzioni r;
    r.i = v;
    file.replace(16 * (n - 1), 16, codifica(r));
    t.scrivi(CartellaProgramma::Opzioni, file);
}

} // namespace karvel::test
