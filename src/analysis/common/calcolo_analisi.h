#pragma once
// The calculation that an analysis print stands on, without a window: what the project
// window's calculation command runs (the site's municipality required, the climate of the
// site, the passes, the legal checks of the regime), for the batch tool and for the documents
// the prints open beside the project.

#include "calc/engine/pass/calcolo_pratica.h"
#include "project/document/esito_pratica.h"

#include <QString>

class Pratica;

// ApriPratica for a document that must be there: a missing file is refused as an unreadable
// one is ("Impossibile aprire il documento ..."), rather than taken for a new document.
EsitoPratica ApriDocumentoEsistente(const QString &documento, QString &cartella);

// Empty when the project was calculated; otherwise the message the window shows, and nothing
// was calculated. The project's tables and the archives are open.
QString CalcolaPraticaSenzaVideo(Pratica &pratica, const OpzioniCalcoloPratica &opzioni = {});
