#pragma once
// The shared archive tables that the element routines read. The main window owns them (set
// on the archive database); each is opened on first use and left open. A table not given
// reads as a missing row.

#include "common/physics/appendice_d.h"

namespace db { class Table; }

struct ArchiviCalcolo {
    db::Table *intercapedini = nullptr;          // TRASMITTANZAINTERCAPEDINI
    db::Table *telai = nullptr;                  // TRASMITTANZATELAI
    db::Table *struttureVerticali = nullptr;     // STRUTTUREV of the shared archives
    db::Table *parametriRiferimento = nullptr;   // PARAMETRIEDIFICIORIF
    db::Table *esposizioneVetri = nullptr;       // exposure factor of glazing, key TIPOVETRO;MESE
    TabelleAppendiceD appendiceD;
};
