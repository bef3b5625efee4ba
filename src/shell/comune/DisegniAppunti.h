#pragma once
// Pictures drawn in code for the notes buttons and the notes windows.

#include <QIcon>

namespace karvel
{

QIcon iconaMostraAppunti();   // a notepad with ruled lines
QIcon iconaCancellaAppunti(); // the notepad crossed in red
QIcon iconaFine();            // a door with an arrow out
QIcon iconaApplica();         // a green tick

} // namespace karvel
