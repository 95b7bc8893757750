/*
 * Holds one editor callback for the whole program and sends each request to edit a description
 * through it. With none registered, the text comes back as it was received.
 */
#include "common/ui/testo_descrizione.h"

#include <utility>

namespace {

EditorDescrizione &EditorRegistrato()
{
    // Built on the first call, so a registration made during static initialisation already finds
    // it.
    static EditorDescrizione editor;
    return editor;
}

} // namespace

EditorDescrizione RegistraEditorDescrizione(EditorDescrizione editor)
{
    return std::exchange(EditorRegistrato(), std::move(editor));
}

QString ModificaTestoDescrizione(const QString &titolo, const QString &testo, bool editabile, int archivio,
                                 const QString &capitolo)
{
    // a copy: the editor may register another while it runs
    const EditorDescrizione editor = EditorRegistrato();
    return editor ? editor(titolo, testo, editabile, archivio, capitolo) : testo;
}
