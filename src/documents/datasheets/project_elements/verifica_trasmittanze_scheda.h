#pragma once
// What the transmittance-limit check sheet shows, in both media: up to six tables copied from
// the project's check tables (mean transmittance of composite structures, structures and
// windows, the same two with the limits raised by 30 %, partitions between units, total solar
// transmission of glazing), each under the title of the rule of the project's regime. The
// columns are those of the project window's lists (ColonneTrasmittanze) but the element kind;
// the glass columns are left out from 2015. The check tables and the legal checks are read
// where they stand and left on the row they stood on, with their controls enabled again, on
// every way out.

#include "documents/datasheets/common/contenuto_scheda.h"

#include "project/items/colonne_trasmittanze.h"

#include <QString>
#include <QStringList>

#include <vector>

class Pratica;

struct ColonnaVerificaScheda {
    QString campo, didascalia;
    int larghezza = 0;  // in 633rds of the printable width
    bool numero = false;  // right-aligned
};

struct SezioneVerificaScheda {
    TabellaTrasmittanze tabella = TabellaTrasmittanze::Media;
    QString titolo;
    std::vector<ColonnaVerificaScheda> colonne;
    std::vector<QStringList> righe;  // a cell per column
    int margine = 5;  // of the printed cells, hundredths of an inch
};

// The six titles by regime; the print knows the titles of the fiscal limits, the composed
// sheet does not.
QString TitoloVerificaTrasmittanze(TabellaTrasmittanze tabella, int regime, bool limitiFiscali, Supporto supporto);

// The tables to show: those the legal checks ask for (VERIFICAULIM 1 and 2, VERIFICAULIM30 3
// and 4, VERIFICAULIMDIVISORI 5, VERIFICAGGLSH 6), or, for the print of the sheet alone, 1 to 5
// and 6 in the regime 2015; each only when its table is open and has rows.
std::vector<SezioneVerificaScheda> ContenutoVerificaTrasmittanze(Pratica &pratica, Supporto supporto, bool soloScheda);
