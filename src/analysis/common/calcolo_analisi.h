#pragma once
// The calculation that an analysis print stands on, without a window: what the project
// window's calculation command runs (the site's municipality required, the climate of the
// site, the passes, the legal checks of the regime), for the batch tool and for the documents
// the prints open beside the project.

#include "calc/engine/pass/calcolo_pratica.h"
#include "project/document/esito_pratica.h"

#include <QString>

class Pratica;

// Empty when the project was calculated; otherwise the message the window shows, and nothing
// was calculated. The project's tables and the archives are open.
QString CalcolaPraticaSenzaVideo(Pratica &pratica, const OpzioniCalcoloPratica &opzioni = {});
