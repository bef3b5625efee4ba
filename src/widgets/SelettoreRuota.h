#pragma once
// The wheel selector: one button a wheel, BARI .. NAZIONALE, and optionally
// TUTTE; exactly one is chosen at a time.

#include "core/Dominio.h"

#include <QWidget>
#include <vector>

class QButtonGroup;
class QPushButton;

namespace karvel
{

class SelettoreRuota : public QWidget
{
    Q_OBJECT
public:
    // `conTutte` adds the TUTTE button (wheel RuotaTutte); `colonne` buttons a row.
    explicit SelettoreRuota(bool conTutte, int colonne = 4, QWidget *parent = nullptr);

    int ruota() const; // 1..11, 12 for TUTTE; 0 before any choice
    void impostaRuota(int ruota);
    QPushButton *pulsante(int ruota) const;

signals:
    void ruotaScelta(int ruota);

private:
    QButtonGroup *gruppo_;
};

} // namespace karvel
