#pragma once
// The notice box: a caption, three centred lines and up to three buttons.
// The caller fills it, shows it with mostra() and reads Pubblica, the index
// of the button pressed (0, 1 or 2). Pubblica outlives the box and is
// written only by a button press.

#include <QDialog>
#include <QStringList>
#include <array>

class QLabel;
class QPushButton;

namespace karvel {

class Form04 : public QDialog {
    Q_OBJECT
public:
    explicit Form04(QWidget *parent = nullptr);

    // The index of the last button pressed, program-wide; 0 at start.
    static inline int Pubblica = 0;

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

    QStringList righe() const;
    QStringList pulsantiVisibili() const;

protected:
    void reject() override;  // Esc presses the right button while it is shown, else nothing
    void closeEvent(QCloseEvent *event) override;

private:
    std::array<QLabel *, 3> label_{};
    std::array<QPushButton *, 3> pulsante_{};
    bool premuto_ = false;
};

// A plain notice: three lines and "CONTINUA".
void avviso(QWidget *parent, const QString &riga1, const QString &riga2 = {}, const QString &riga3 = {});
// A question: three lines and the given buttons; returns Pubblica after the answer.
int domanda(QWidget *parent, const QStringList &righe, const QStringList &pulsanti, const QString &caption = {});

}  // namespace karvel
