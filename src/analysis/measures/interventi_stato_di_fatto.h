#pragma once
// The state of fact that the improvement measures are compared with, made as the project
// window's command makes it, without a window: the project rated as an asset, calculated with its
// legal checks, its EPgl,nren and the reference building's stored in DATI (EPGLPREC,
// EPGLPRECEDRIF) and its energy summary made. The rating is left as an asset: the caller gives the
// project its own back when the measures are done. For the batch tools and the tests; the
// command itself also clears the measures of an earlier index.

#include "calc/engine/pass/calcolo_pratica.h"

class Pratica;

EsitoCalcoloPratica CalcolaStatoDiFatto(Pratica &pratica, qint64 zona);
