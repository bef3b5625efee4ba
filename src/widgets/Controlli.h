#pragma once
// The small controls every window is built from: the two fonts (one family
// for proportional text, one fixed-pitch for the column lists), the builders
// of frames, buttons, labels and value boxes, the colouring of controls, the
// cell of one number with its three figures (frequency red, current delay
// blue, historic delay green) and the order arrows.

#include "widgets/Colori.h"
#include "widgets/EtichettaCliccabile.h"
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace karvel
{

// Fixed pitch for texts aligned by columns, and the proportional font of captions.
// The two font families of the program.
inline const QString FamigliaTesto = QStringLiteral("Liberation Sans");
inline const QString FamigliaFissa = QStringLiteral("Liberation Mono");
QFont fontFisso(int punti, bool grassetto = false);
QFont fontTesto(int punti, bool grassetto = false, bool corsivo = false);

// The controls the statistics windows are built from: a titled frame, a
// button, a caption and a sunken value box, in the windows' fonts.
QGroupBox *riquadroStatistiche(const QString &titolo, QWidget *parent);
QPushButton *pulsanteStatistiche(const QString &testo, QWidget *parent, int larghezza = 0, int altezza = 28);
// A command button that never is the default of its window, at least
// `larghezza` x `altezza` (0: no minimum), in `font` when given.
QPushButton *pulsanteComando(const QString &testo, QWidget *parent, int larghezza, int altezza, const QFont *font = nullptr);
// A button that shows a picture of `lato` in place of a caption: `suggerimento`
// is its tooltip and its name for a screen reader. Never the default button.
QPushButton *pulsanteFigura(const QIcon &figura, QSize lato, const QString &suggerimento, QWidget *parent);
// A caption in the text family, `punti` points. The "&" of an access key
// marks it only once the caption is given its control (setBuddy); until
// then the label shows it as typed.
QLabel *etichettaTesto(const QString &testo, QWidget *parent, bool grassetto = false, int punti = 9);
QLabel *etichettaValore(QWidget *parent, int larghezza);
// A frameless vertical scroll area around `contenuto`: it asks for the whole
// height of its content and gives it up only on a screen too short for the
// window, so the window's buttons stay on the screen and this part scrolls.
QWidget *areaScorrevole(QWidget *contenuto, QWidget *parent);

// The colour of the face of buttons and of labels that take it back.
QColor coloreBottone();
// Background and text colour of any widget (labels fill their background).
void impostaSfondo(QWidget *w, const QColor &colore);
QColor sfondo(const QWidget *w);
void impostaTesto(QWidget *w, const QColor &colore);
QColor coloreTesto(const QWidget *w);

// An up (▲) or down (▼) order arrow: green while its order is in force, black otherwise.
class FrecciaOrdine : public EtichettaCliccabile
{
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
class CellaNumero : public QFrame
{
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

} // namespace karvel
