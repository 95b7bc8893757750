#pragma once
// The drawing commands (lines, polylines, arcs, circles, ellipses, texts) as state machines over
// the drawing's command state: an entry, a step for each click, one for each key of the command
// line and a rubber band for each mouse move. They paint on the target given (none: headless),
// append the entities under the command's undo group and write prompts and echoes on the
// message line. The drawing window binds them by command code.

#include "cad/commands/convenzioni_comandi.h"
#include "cad/draw/primitive.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace cad {

namespace codice_comando {
inline constexpr int Linea = 1, Punto = 2, Polilinea = 3, CerchioRaggio = 4, CerchioPunto = 5, CerchioTrePunti = 6,
                     ArcoCentroRaggio = 7, ArcoCentroPunto = 8, ArcoTrePunti = 9, Testo = 10, Area = 11,
                     Tratteggio = 12, Faccia3D = 16, Ellisse = 30, PuntiSuVertici = 230;
}

// The names of the element kinds of the wall tracing (0 to 6), in prompts and messages.
extern const std::array<const char *, 7> NomiElementiTracciati;

// A point entity, on the current layer in the current colour, at every vertex of the selected
// polylines (a closed one gets two at its first vertex) under the undo group; answers how many.
int PuntiSuVerticiPolilinee(ContestoDisegno &ctx, int gruppoUndo);

class ComandiDisegno {
public:
    explicit ComandiDisegno(ContestoDisegno &ctx) : ctx_(ctx) {}

    // True for the codes these commands serve (areas and 3D faces included: command 11 "Disegna
    // area" and 16 "Disegna faccia 3D" take their points as the polyline does).
    static bool GestisceCodice(int codice);
    // The codes Avvia starts: those above, and the commands that work on a selection.
    static bool AvviaCodice(int codice);

    // Entry of a command: the running one cancelled, the first prompt, the state, a new group.
    void Avvia(int codice, Bersaglio *b = nullptr);
    // Button 0 left (a point), 1 right (cancel); false when the running code is not one of ours.
    bool PassoMouse(int x, int y, int pulsante, Bersaglio *b = nullptr);
    // Key 13 Enter (the text of the command line), 27 Esc (cancel); others ignored.
    bool PassoTastiera(int tasto, Bersaglio *b = nullptr);
    bool Elastico(int x, int y, Bersaglio *b = nullptr);
    // The selection closed for a command that waits for one (hatch, points on vertices) with
    // `selezionate` entities: the command goes on with it. False for the other codes, and with
    // nothing selected.
    bool ChiudiSelezione(int codice, int selezionate, Bersaglio *b = nullptr);

    // The command line: the window puts its text here before a key step and shows it after.
    QString RigaComando;
    bool RigaSelezionata = false;  // the proposed value is shown selected
    // The cursor slot the last step asks for; 0 keeps the cursor.
    int Cursore = 0;

    // The object snap of a clicked point (`passo`: points given so far, -1 no perpendicular).
    // Without it a click keeps the cursor point and the default height.
    FunzioneOsnap Osnap;
    // The ortho constraint of a clicked point against the base point (east and north).
    std::function<void(double &e, double &n, double eBase, double nBase)> VincolaOrtogonale;

    // Element kind of the wall tracing (-1 none): names the polyline command, whose every new
    // vertex then gets the element's attributes; a door or window ends at its second point.
    int ElementoTracciato = -1;
    // The wall tracing window: writes the attributes of the side ending at the last record, and
    // shows the tracing state again.
    std::function<void()> ScriviAttributiUltimoLato;
    std::function<void()> AggiornaTracciamento;
    // Polyline side mode: 0 straight, 1 tangent arc, 2 a direction point awaited.
    int ModoArco = 0;
    double DirezioneTangente = -1;
    bool ArcoElasticoAttivo = false;

    // The text command's remembered values: height and angle proposed (as the user sees them).
    double AltezzaProposta = 1;
    double AngoloProposto = 0;

private:
    DatiComando &stato() { return ctx_.Comando; }
    // Conventions shared by every command.
    QString assi() const;
    void richiesta(const QString &testo, bool conAssi = true);
    void primaRiga(const QString &nome, const QString &testo);
    double quotaPredefinita() const;
    // `quotaSenzaSnap`: the height of a point that snaps to nothing (default: the default height).
    Punto3D puntoCliccato(int x, int y, int passoSnap, bool orto, std::optional<double> quotaSenzaSnap = std::nullopt);
    std::optional<Punto3D> puntoDigitato(const QString &testo, Punto3D *comeDigitato = nullptr) const;
    void ecoMondo(const Punto3D &p);
    void ecoDigitato(const Punto3D &p);
    void croce(Bersaglio *b, const Punto3D &p);
    void doppio(Bersaglio *b, const std::function<void(Bersaglio &)> &disegna);
    void penna(Bersaglio *b, int colore);
    void annulla(Bersaglio *b, bool concluso = false);
    void rifiuta(const char *testo);
    QString testoLunghezza(double v) const;
    QString testoAngolo(double v) const;
    double angoloMostrato(double radianti) const;
    std::optional<double> angoloDigitato(const QString &testo) const;

    // Lines and polylines.
    void avviaPolilinea(int codice);
    QString nomePolilinea() const;
    void suggerimento();
    void primoPuntoPolilinea(const Punto3D &p, Bersaglio *b);
    void latoPolilinea(Bersaglio *b);
    // After a new vertex of a traced element: its attributes, and the end of a door or window
    // at its second point (true). `p1` the start of the side.
    bool verticeTracciato(const Punto3D &p1);
    void aggiornaTracciamento();
    void concludiElementoTracciato(bool fineElemento);
    void mousePolilinea(int x, int y, int pulsante, Bersaglio *b);
    void tastieraPolilinea(int tasto, Bersaglio *b);
    void elasticoPolilinea(int x, int y, Bersaglio *b);
    void arcoElastico(Bersaglio *b);
    void chiudiPolilinea(Bersaglio *b);
    bool chiudiFaccia(bool digitato, Bersaglio *b);
    // `concluso`: ended by the user (right button, Esc, Enter), keeping what the command made.
    void annullaPolilinea(Bersaglio *b, bool concluso = false);

    // Arcs by centre (7, 8) and by three points (9).
    void mouseArco(int x, int y, int pulsante, Bersaglio *b);
    void tastieraArco(int tasto, Bersaglio *b);
    void elasticoArco(int x, int y, Bersaglio *b);
    void passoArco(const Punto3D &p, const QString &comeDigitato, Bersaglio *b);
    void creaArco(Bersaglio *b);

    // Circles by centre (4, 5) and by three points (6).
    void mouseCerchio(int x, int y, int pulsante, Bersaglio *b);
    void tastieraCerchio(int tasto, Bersaglio *b);
    void elasticoCerchio(int x, int y, Bersaglio *b);
    void centroCerchio(const Punto3D &p, bool digitato, Bersaglio *b);
    void creaCerchio(int codiceUndo, const QString &messaggio, Bersaglio *b);
    void puntoCerchioTre(const Punto3D &p, bool digitato, bool cliccato, Bersaglio *b);

    // Ellipses.
    void mouseEllisse(int x, int y, int pulsante, Bersaglio *b);
    void tastieraEllisse(int tasto, Bersaglio *b);
    void elasticoEllisse(int x, int y, Bersaglio *b);
    void figuraEllisse(Bersaglio *b);
    double rapportoEllisse() const;
    void creaEllisse(Bersaglio *b);

    // Points.
    void mousePunto(int x, int y, int pulsante, Bersaglio *b);
    void tastieraPunto(int tasto, Bersaglio *b);
    void creaPunto(const Punto3D &p, Bersaglio *b);

    // Hatches and points on the vertices of polylines: the selection they work on. With none
    // made, the command waits for one (true).
    bool attendiSelezione(int codice, const char *richiesta, Bersaglio *b);
    void comandoTratteggio(Bersaglio *b);
    void completaTratteggio(Bersaglio *b);
    void comandoPuntiSuVertici(Bersaglio *b);
    void completaPuntiSuVertici(Bersaglio *b);

    // Texts.
    void mouseTesto(int x, int y, int pulsante, Bersaglio *b);
    void tastieraTesto(int tasto, Bersaglio *b);
    void puntoInserimentoTesto(const Punto3D &p, bool digitato, Bersaglio *b);
    void altezzaTesto(const Punto3D &p, Bersaglio *b);
    void angoloTesto(double radianti, double mostrato);
    void fineTesto(Bersaglio *b);

    ContestoDisegno &ctx_;
    Punto3D digitato_, digitatoPrecedente_, primoDigitato_;
    QString bufferTesto_;
    double angoloTesto_ = 0;
};

}  // namespace cad
