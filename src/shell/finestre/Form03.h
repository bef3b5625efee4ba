#pragma once
// The draw calendar: one month, weeks from Monday with their numbers, the
// draw days in blue and today in yellow. A click on a draw day opens that
// draw in the single-draw viewer.

#include "core/CartellaProgramma.h"
#include "shell/motore/Calendari.h"

#include <QDate>
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace karvel
{

class EtichettaCliccabile;

class Form03 : public QDialog
{
    Q_OBJECT
public:
    explicit Form03(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    int anno() const { return anno_; }
    int mese() const { return mese_; }
    // 0 the coloured bar, 1 month and year, 2 today's line.
    QLabel *Label1(int i) const { return label1_[static_cast<std::size_t>(i)]; }
    // Day cells 1..42 (row r, column c at 7(r-1)+c, Monday first).
    EtichettaCliccabile *Label4(int i) const { return cella_[static_cast<std::size_t>(i - 1)]; }
    // Week numbers of rows 1..6.
    QLabel *Label3(int riga) const { return settimana_[static_cast<std::size_t>(riga - 1)]; }
    QPushButton *Command1(int i) const { return comando_[static_cast<std::size_t>(i)]; }
    // Storico of the draw on day d of the month shown, 0 for none.
    int storicoDelGiorno(int giorno) const { return giorno >= 1 && giorno <= 31 ? giorni_[static_cast<std::size_t>(giorno)] : 0; }

    // Shows another month (the "<" and ">" buttons step through months).
    void mostraMese(int anno, int mese);

private:
    void Calendario();
    void cliccaCella(int i);

    CartellaProgramma cartella_;
    int anno_ = 0;
    int mese_ = 0;
    std::array<int, 32> giorni_{};
    std::array<QLabel *, 3> label1_{};
    std::array<EtichettaCliccabile *, 42> cella_{};
    std::array<QLabel *, 6> settimana_{};
    std::array<QPushButton *, 2> comando_{};
};

} // namespace karvel
