// The program as a user starts it, made usable from a test that runs it in a
// process of its own. The differences, and nothing else:
// - every modal window is written down in the file named by
//   KARVEL_PROVA_MODALI, one line each: its class, then for a notice its
//   three lines and its buttons, separated by " | "; and answered at once,
//   a notice with its last button (the refusal of what it offers), any
//   other window closed without doing anything;
// - the line "Form00" is written when the main window is first shown;
// - KARVEL_PROVA_ESEGUIBILE names the folder that stands for the
//   executable's own (the program folder, or the shipped files).

#include "app/Avvio.h"
#include "widgets/Form04.h"
#include "widgets/Modale.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPushButton>

namespace
{

void annota(const QString &riga)
{
    QFile file(qEnvironmentVariable("KARVEL_PROVA_MODALI"));
    if (file.open(QIODevice::Append))
        file.write(riga.toUtf8() + '\n');
}

class MostraPrincipale : public QObject
{
protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show && !vista_ && oggetto->inherits("karvel::Form00")) {
            vista_ = true;
            annota(QStringLiteral("Form00"));
        }
        return false;
    }

private:
    bool vista_ = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    karvel::preparaProgramma();
    MostraPrincipale principale;
    app.installEventFilter(&principale);
    karvel::InterceptoreTemporaneo modali([](QDialog &d) {
        QString riga = QString::fromLatin1(d.metaObject()->className()).remove(QStringLiteral("karvel::"));
        if (auto *box = qobject_cast<karvel::Form04 *>(&d)) {
            const QStringList pulsanti = box->pulsantiVisibili();
            riga += QStringLiteral(" | ") + box->righe().join(QStringLiteral(" | ")) + QStringLiteral(" | ") +
                    pulsanti.join(QLatin1Char('/'));
            annota(riga);
            box->premi(static_cast<int>(pulsanti.size()) - 1);
            return 0;
        }
        annota(riga);
        return 0;
    });
    return karvel::avviaProgramma(qEnvironmentVariable("KARVEL_PROVA_ESEGUIBILE"));
}
