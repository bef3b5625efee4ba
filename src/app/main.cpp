#include "app/Aree.h"
#include "app/Avvio.h"
#include "widgets/Controlli.h"
#include "widgets/RegistroFinestre.h"

#include <QApplication>
#include <QFont>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // No organisation: the user's data folder is ~/.local/share/Karvel.
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    QApplication::setFont(QFont(karvel::FamigliaTesto, 9));
    karvel::registraFinestreProgramma(karvel::registroFinestre());
    return karvel::avviaProgramma(QCoreApplication::applicationDirPath());
}
