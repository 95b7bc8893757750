#pragma once
// Services of the CAD program that need the window system: the installed TrueType fonts, forms
// made on demand and released after use, and outside programs started through the desktop.

#include "cad/base/fonti.h"
#include "cad/base/riga_messaggi.h"
#include "platform/ui/hourglass.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace cad {

// The installed TrueType faces, sorted, with the upper-case path of each face's file; the
// message line says "Impossibile trovare le fonti di Windows" when there is none.
ElencoFontiWindows CaricaFontiWindows(RigaMessaggi &messaggi);

// Makes the form into the variable when it is empty (hourglass meanwhile); false when that fails.
template <class Form, class... Argomenti>
bool CreaFormSeManca(QPointer<Form> &variabile, Argomenti &&...argomenti)
{
    if (variabile)
        return true;
    ui::Hourglass attesa;
    try {
        variabile = new Form(std::forward<Argomenti>(argomenti)...);
    } catch (...) {
        return false;
    }
    return !variabile.isNull();
}

// Frees the form held in the variable and empties it.
template <class Form>
bool LiberaForm(QPointer<Form> &variabile)
{
    ui::Hourglass attesa;
    delete variabile.data();
    variabile.clear();
    return true;
}

// Starts a program with its parameters (split as a command line, never through a shell) in
// the folder, or opens a document with its program; true when it started.
bool EseguiProgramma(const QString &programma, const QString &parametri, const QString &cartella);
// Opens the text file in the first text editor installed, the file as its argument (no file:
// an empty editor), in the folder when it exists; without an editor an existing file opens with
// the program the desktop associates with it.
bool ApriInBloccoNote(const QString &file, const QString &cartella);

}  // namespace cad
