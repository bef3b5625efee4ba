#pragma once
// Small controls shared by the frequency and delay windows: a label that
// answers clicks, the cell of one number with its three figures (frequency
// red, current delay blue, historic delay green), the order arrows, and the
// colours of these windows (their fonts are the widget kit's, Caratteri.h).

#include "shell/comune/Caratteri.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>

namespace karvel {

namespace colori {
inline const QColor Rosso{255, 0, 0};
inline const QColor Blu{0, 0, 255};
inline const QColor Verde{0, 128, 0};
inline const QColor VerdeSincroni{0, 192, 0};
inline const QColor VerdeAcceso{0, 255, 0};
inline const QColor Giallo{255, 255, 0};
inline const QColor Ciano{0, 255, 255};
inline const QColor Grigio{192, 192, 192};
inline const QColor BluScuro{0, 0, 192};
inline const QColor GrigioScuro{64, 64, 64};
inline const QColor RossoChiaro{255, 192, 192};
inline const QColor BluChiaro{192, 192, 255};
inline const QColor VerdeChiaro{192, 255, 192};
inline const QColor GrigioChiaro{224, 224, 224};
}  // namespace colori


// The controls the statistics windows are built from: a titled frame, a
// button, a caption and a sunken value box, in the windows' fonts.
QGroupBox *riquadroStatistiche(const QString &titolo, QWidget *parent);
QPushButton *pulsanteStatistiche(const QString &testo, QWidget *parent, int larghezza = 0, int altezza = 28);
QLabel *etichettaTesto(const QString &testo, QWidget *parent, bool grassetto = false);
QLabel *etichettaValore(QWidget *parent, int larghezza);

// The colour of the face of buttons and of labels that take it back.
QColor coloreBottone();
// Background and text colour of any widget (labels fill their background).
void impostaSfondo(QWidget *w, const QColor &colore);
QColor sfondo(const QWidget *w);
void impostaTesto(QWidget *w, const QColor &colore);
QColor coloreTesto(const QWidget *w);

class EtichettaCliccabile : public QLabel {
    Q_OBJECT
public:
    explicit EtichettaCliccabile(const QString &testo = {}, QWidget *parent = nullptr);
signals:
    void clicked();
    void doppioClic();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
};

// An up (▲) or down (▼) order arrow: green while its order is in force, black otherwise.
class FrecciaOrdine : public EtichettaCliccabile {
    Q_OBJECT
public:
    FrecciaOrdine(bool su, QWidget *parent = nullptr);
    void impostaAttiva(bool attiva);
    bool attiva() const { return attiva_; }

private:
    bool attiva_ = false;
};

// One number's cell: the number on top (bold, clickable), under it its
// frequency, current delay and historic delay.
class CellaNumero : public QFrame {
    Q_OBJECT
public:
    explicit CellaNumero(QWidget *parent = nullptr, const QColor &verdeStorico = colori::Verde);

    EtichettaCliccabile *numero() const { return numero_; }
    QLabel *frequenza() const { return frequenza_; }
    QLabel *ritardo() const { return ritardo_; }
    QLabel *storico() const { return storico_; }

    // Shows a number and its three figures as plain texts.
    void mostra(int numero, int frequenza, int ritardo, int storico);
    void mostraTesti(const QString &numero, const QString &frequenza, const QString &ritardo, const QString &storico);
    // Ground of the number: yellow when selected, the button colour otherwise.
    void impostaSfondoNumero(const QColor &colore);

private:
    EtichettaCliccabile *numero_;
    QLabel *frequenza_;
    QLabel *ritardo_;
    QLabel *storico_;
};

}  // namespace karvel
