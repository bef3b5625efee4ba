#include "app/Aree.h"
#include "app/UscitaAlPrimoDisegno.h"
#include "shell/finestre/Form00.h"
#include "widgets/Controlli.h"
#include "widgets/RegistroFinestre.h"

#include <QApplication>
#include <QFont>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    QApplication::setFont(QFont(karvel::FamigliaTesto, 9));
    karvel::registraFinestreProgramma(karvel::registroFinestre());
    karvel::Form00 finestra{karvel::CartellaProgramma(QCoreApplication::applicationDirPath())};
    if (!finestra.caricamento())
        return 0;
    karvel::UscitaAlPrimoDisegno::installaSeRichiesta(finestra);
    finestra.show();
    return QApplication::exec();
}
