#pragma once
// Offset (216) and stretch (219) as state machines over the drawing's command state. Offset asks
// the distance once (two points or a number, in user units), then loops: the entity (217), the
// side (218), a copy under a group of its own, the next entity, until cancelled. Stretch takes
// selection windows (219) until the right button or Esc, then the base and second point (220).

#include "cad/commands/convenzioni_comandi.h"
#include "cad/commands/offset_stira.h"
#include "cad/draw/primitive.h"
#include "cad/selection/selezione.h"

#include <QString>
#include <functional>

namespace cad {

class ComandiOffsetStira {
public:
    explicit ComandiOffsetStira(ContestoDisegno &ctx) : ctx_(ctx) {}

    // The command codes Avvia starts.
    static bool AvviaCodice(int codice);
    // The states whose clicks, keys and mouse moves come here.
    static bool GestisceStato(int stato);

    // Each routine answers the cursor slot to show (0 keeps it): 1 cross, 2 and 3 the snap
    // cursors, 4 the pick cursor.
    int Avvia(int codice, Bersaglio *b = nullptr);
    // Button 0 left, 1 right; other buttons do nothing.
    int PassoMouse(int x, int y, int pulsante, Bersaglio *b = nullptr);
    // Key 13 Enter with the text of the command line, 27 Esc; others do nothing.
    int PassoTastiera(int tasto, const QString &testo, Bersaglio *b = nullptr);
    void Elastico(int x, int y, Bersaglio *b = nullptr);

    // The offset distance in user units, from the two distance points.
    double DistanzaUtente() const;

    FunzioneOsnap Osnap;
    // Regeneration after a change of the drawing (none: the target is regenerated with rebuild).
    std::function<void()> Rigenera;
    // What the picks select with (none: the whole list is walked).
    std::function<ServiziSelezione()> Servizi;

private:
    DatiComando &stato() { return ctx_.Comando; }
    void scrivi(const QString &testo);
    void accoda(const QString &testo);
    void penna(Bersaglio *b, int layer);
    void rigenera(Bersaglio *b);
    ServiziSelezione servizi() const;
    int cursoreSnap() const;
    int annulla(Bersaglio *b);
    void elasticoLinea(Bersaglio *b);
    void rettangolo(Bersaglio *b);

    // Offset.
    int mouseOffset(int x, int y, Bersaglio *b);
    int tastieraOffset(const QString &testo, Bersaglio *b);
    void primoPuntoDistanza(const Punto3D &p, const Punto3D &utente, Bersaglio *b);
    int secondoPuntoDistanza(const Punto3D &p, const Punto3D &utente, Bersaglio *b);
    int distanzaData(Bersaglio *b);
    int sceltaEntita(double est, double nord, bool digitata, Bersaglio *b);
    int lato(int modo, double est, double nord, double segno, Bersaglio *b);

    // Stretch.
    int mouseStira(int x, int y, Bersaglio *b);
    int tastieraStira(const QString &testo, Bersaglio *b);
    void angoloFinestra(const Punto3D &p, Bersaglio *b);
    int fineFinestre(Bersaglio *b);
    int puntoStira(const Punto3D &p, const Punto3D &eco, Bersaglio *b);

    ContestoDisegno &ctx_;
};

}  // namespace cad
