#pragma once
// The editor of a long descriptive text, with the archive of standard descriptions. Its dialogs
// belong to the document templates, built after the forms that open them: the program registers
// them at start-up (UsaEditorDescrizioni) and every form reaches them here.

#include <QString>
#include <functional>

// Archives that the editor offers through "Aggiungi da archivio".
enum ArchivioDescrizioni {
    kSenzaArchivio = -1,
    kArchivioDescrizioniImpianti = 1,  // the description archive, on a chapter of the report
    kArchivioTipologieImpianto = 2,    // the chooser of plant types
};

using EditorDescrizione = std::function<QString(const QString &titolo, const QString &testo, bool editabile,
                                                int archivio, const QString &capitolo)>;
// An empty editor unregisters; the previous one is returned.
EditorDescrizione RegistraEditorDescrizione(EditorDescrizione editor);

// The text edited when the user confirms with "OK", the text received otherwise (and when no
// editor is registered).
QString ModificaTestoDescrizione(const QString &titolo, const QString &testo, bool editabile = true,
                                 int archivio = kSenzaArchivio, const QString &capitolo = {});
