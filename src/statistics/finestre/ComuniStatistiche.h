#pragma once
// Pieces the statistics windows of the analysed period, the positions and
// the board share: the "Parametri" frame that shows the analysed wheel and
// period. The window frame comes from the widget kit (CorniceFinestra.h),
// fonts and the colouring of controls from Controlli.h.

#include "core/PeriodoArchivio.h"
#include "statistics/motore/ParametriAnalisi.h"
#include "widgets/Controlli.h"
#include "widgets/CorniceFinestra.h"
#include <QDialog>
#include <QVBoxLayout>

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <functional>
#include <map>

class QPushButton;

namespace karvel
{

// The "Parametri" frame of the windows about an analysed period. Captions at
// 0 "Ruota analizzata:", 2 "Dal", 3 "al", 4 "Mese analizzato:", 13
// "Considerare la RUOTA NAZIONALE:", 17 "Estrazioni analizzate:", 19
// "Estrazioni in archivio:"; values at 1 the wheel, 5/6/15 number in year,
// date and storico of the first draw, 7/8/16 those of the last, 9 the month,
// 11 "Si"/"No", 18 the draws of the period, 20 the draws archived.
class RiquadroParametri : public QGroupBox
{
    Q_OBJECT
public:
    explicit RiquadroParametri(QWidget *parent = nullptr);
    QLabel *Label1(int i) const;
    void mostra(const ParametriAnalisi &parametri, const IndiciArchivio &indici);

private:
    std::map<int, QLabel *> label_;
};

} // namespace karvel
