#pragma once
// The notice box: a caption, three centred lines and up to three buttons.
// The caller fills it, shows it with mostra() and reads premuto(), the index
// of the button pressed (0, 1 or 2).

#include "core/CausaErrore.h"

#include <QDialog>
#include <QStringList>
#include <array>

class QLabel;
class QPushButton;

namespace karvel
{

class Form04 : public QDialog
{
    Q_OBJECT
public:
    explicit Form04(QWidget *parent = nullptr);

    QLabel *Label1(int i) const { return label_[static_cast<std::size_t>(i)]; }
    QPushButton *Command1(int i) const { return pulsante_[static_cast<std::size_t>(i)]; }

    // Fills the three lines (missing ones stay empty).
    void impostaRighe(const QStringList &righe);
    // Sets the captions of the buttons in order and shows as many as given.
    void impostaPulsanti(const QStringList &captions);

    // Shows the box modal; returns when a button closed it.
    void mostra();
    // Presses button i, as a click does.
    void premi(int i);

    // The index of the button that closed the box, or `seNessuno` when none did.
    int premuto(int seNessuno) const { return premuto_ ? indicePremuto_ : seNessuno; }

    QStringList righe() const;
    QStringList pulsantiVisibili() const;

protected:
    void reject() override; // Esc presses the right button while it is shown, else nothing
    void closeEvent(QCloseEvent *event) override;

private:
    std::array<QLabel *, 3> label_{};
    std::array<QPushButton *, 3> pulsante_{};
    bool premuto_ = false;
    int indicePremuto_ = 0;
};

// A plain notice: three lines and "CONTINUA".
void avviso(QWidget *parent, const QString &riga1, const QString &riga2 = {}, const QString &riga3 = {});
// After a write of the settings file: true when it was done; otherwise a
// notice naming the file and the cause, and false (the caller then goes no
// further, since whatever it meant to pass on through the record was not).
bool impostazioniScritte(QWidget *parent, const EsitoScrittura &esito);
// A question: three lines and the given buttons; returns the index of the
// button pressed. A box closed without a button (the user cannot do it)
// answers with its last button, the refusal of every question.
int domanda(QWidget *parent, const QStringList &righe, const QStringList &pulsanti, const QString &caption = {});

} // namespace karvel
