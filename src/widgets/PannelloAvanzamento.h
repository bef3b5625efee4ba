#pragma once
// The progress panel of a long run: a caption, a bar and "valore / massimo".

#include <QFrame>

class QLabel;
class QProgressBar;

namespace karvel
{

class EsecuzioneLunga;

class PannelloAvanzamento : public QFrame
{
    Q_OBJECT
public:
    explicit PannelloAvanzamento(const QString &caption = {}, QWidget *parent = nullptr);

    void mostra(int valore, int massimo);
    // Follows the progress of `esecuzione`.
    void segui(EsecuzioneLunga &esecuzione);

    QProgressBar *barra() const { return barra_; }
    QLabel *conteggio() const { return conteggio_; }

private:
    QProgressBar *barra_;
    QLabel *conteggio_;
};

} // namespace karvel
