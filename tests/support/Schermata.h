#pragma once
// Pictures of windows for looking at them: with KARVEL_SCHERMATE set to a
// folder, schermata() shows the window and saves it there as <nome>.png.

#include <QDir>
#include <QTest>
#include <QWidget>

namespace karvel::test
{

inline void schermata(QWidget &w, const QString &nome)
{
    const QString cartella = qEnvironmentVariable("KARVEL_SCHERMATE");
    if (cartella.isEmpty())
        return;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return;
    QTest::qWait(50); // pending layouts settle
    w.grab().save(QDir(cartella).filePath(nome + QStringLiteral(".png")));
}

} // namespace karvel::test
