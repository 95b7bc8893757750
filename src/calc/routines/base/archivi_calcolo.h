#pragma once
// The shared archive tables that the element routines read. A calculation takes them from the
// project's own cursors on the shared archives (ArchiviCalcoloPratica); a table the archives
// lack is left null and reads as a missing row, which the routines list as an error.

#include "common/physics/appendice_d.h"

namespace db { class Table; }
class Pratica;

struct ArchiviCalcolo {
    db::Table *intercapedini = nullptr;          // TRASMITTANZAINTERCAPEDINI
    db::Table *telai = nullptr;                  // TRASMITTANZATELAI
    db::Table *struttureVerticali = nullptr;     // STRUTTUREV of the shared archives
    db::Table *parametriRiferimento = nullptr;   // PARAMETRIEDIFICIORIF
    db::Table *esposizioneVetri = nullptr;       // exposure factor of glazing, key TIPOVETRO;MESE
    TabelleAppendiceD appendiceD;
};

// The set of the project's cursors on the shared archives, opened first when they are not
// (Pratica::ApriTabelleArchivio); the tables the archives lack stay null.
ArchiviCalcolo ArchiviCalcoloPratica(Pratica &pratica);
