#pragma once
// What the condensation routines tell the condensation check window, and the result of the
// yearly check of one structure. Without a window (prints, the legal checks) nothing is shown.

#include "platform/db/table.h"

#include <QByteArray>
#include <QString>

struct TVerificaCondensa {
    QString cVerificaInterstiziale;  // "VERIFICATA", "NON VERIFICATA" or "NON ESEGUITA"
    QString cCaptionLimite;
    QString cCondensaStagionale;
    QString cEvapora;
    QString cMese;
    QString cStrato;
    QString cCondensa;
    QString cCondensaAmmissibile;
    QString cOutOfRange;
    QString cVerificaSuperficiale;
    QString cVerificaSuperficialeFRsiStruttura;
    QString cVerificaSuperficialeMese;
    QString cVerificaSuperficialeFRsiMax;
};

class FinestraCondensa {
public:
    virtual ~FinestraCondensa() = default;
    // Around the writing of the month's conditions on the structure row, so that the
    // window's own recalculation does not start meanwhile.
    virtual void staccaGestoriCondizioni(db::Table &struttura) = 0;
    virtual void attaccaGestoriCondizioni(db::Table &struttura) = 0;
    // Month `ordine` (1..12) of the cycle: its name, first letter upper-case, and its diagram
    // (empty without drawing).
    virtual void mostraMese(int ordine, const QString &nomeMese, const QByteArray &diagramma) = 0;
    // The texts of the check; cOutOfRange not empty when the check could not run.
    virtual void mostraRisultato(const TVerificaCondensa &risultato) = 0;
};

// The month's Glaser diagram of the structure as computed on its rows (a 240-pixel picture
// with the temperature and pressure lines, no hatches), as image file data. The program
// installs the drawing at start-up; without one the diagrams stay empty.
struct ArchiviStrati {
    db::Table &materiali;
    db::Table &solai;
    db::Table &murature;
};
using DisegnatoreGlaser = QByteArray (*)(db::Table &struttura, db::Table &strati, const ArchiviStrati &archivi,
                                         bool superiore);
DisegnatoreGlaser ImpostaDisegnatoreGlaser(DisegnatoreGlaser disegnatore);  // returns the previous one
DisegnatoreGlaser DisegnatoreGlaserCorrente();
