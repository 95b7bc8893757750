/*
 * Turns the stored choices of a window type into display rules: which pages, captions, inputs and
 * notes apply. A caller reads the current row into a plain struct, then passes it with the mode to
 * the main rules; the frame, glass and central-frame rules take their own arguments and can be
 * asked separately. Nothing here touches a widget or keeps state, so the rules must be asked again
 * whenever a value they depend on changes.
 */
#include "archives/envelope/windows/aspetto_infisso.h"

#include "platform/db/table.h"

namespace {

// Codes other than 1 and 2, an unset 0 included, fall back to the declared-value page.
int PaginaMetodo(int metodo)
{
    switch (metodo) {
    case 1: return kPaginaNorma;
    case 2: return kPaginaAppendice;
    default: return kPaginaDichiarato;
    }
}

} // namespace

// Reads the row the cursor is on, without moving or editing it.
DatiAspettoInfisso LeggiDatiAspettoInfisso(db::Table &t)
{
    DatiAspettoInfisso d;
    d.calcolato = t.field(QStringLiteral("INFISSOCALCOLATO")).asBool();
    d.doppio = t.field(QStringLiteral("INFISSODOPPIO")).asBool();
    d.lucernario = t.field(QStringLiteral("LUCERNARIO")).asBool();
    d.tipoLucernario = t.field(QStringLiteral("TIPOLUCERNARIO")).asString();
    d.tipoCalcoloTelaio = int(t.field(QStringLiteral("TIPOCALCOLOTELAIO")).asInteger());
    d.tipoCalcoloVetro = int(t.field(QStringLiteral("TIPOCALCOLOVETRO")).asInteger());
    return d;
}

// Later blocks override earlier ones, so their order matters; what no block assigns keeps the
// struct's initial value.
AspettoInfisso RegoleAspettoInfisso(const DatiAspettoInfisso &d, const ModoAspettoInfisso &modo)
{
    AspettoInfisso a;
    a.esterno = d.doppio;
    a.voceVediEsterno = QStringLiteral("Vedi infisso esterno ...");
    // The same declared-value input serves two quantities: the frame's Uf for a double window, the
    // whole window's Uw for a single one. Symbol, captions and column must change together, or a
    // value would be stored under the wrong meaning.
    if (d.doppio) {
        a.voceVedi = QStringLiteral("Vedi infisso interno ...");
        a.titoloTelaio = QStringLiteral(" Telaio infisso interno: ");
        a.titoloVetro = QStringLiteral(" Vetro infisso interno: ");
        a.titoloStruttura = QStringLiteral(" Infisso interno: ");
        a.titoloPannello = QStringLiteral(" Pannello opaco infisso interno");
        a.simboloDichiarato = QStringLiteral(" Uf");
        a.etichettaDichiarato = QStringLiteral(" Trasmittanza telaio:");
        a.titoloDichiarato = QStringLiteral(" Trasmittanza del telaio dichiarata dal produttore ");
        a.campoDichiarato = QStringLiteral("COEFTRASMITTANZATELAIO");
    } else {
        a.voceVedi = QStringLiteral("Vedi infisso ...");
        a.titoloTelaio = QStringLiteral(" Telaio infisso: ");
        a.titoloVetro = QStringLiteral(" Vetro infisso: ");
        a.titoloStruttura = QStringLiteral(" Struttura infisso : ");
        a.titoloPannello = QStringLiteral(" Pannello opaco");
        a.simboloDichiarato = QStringLiteral(" Uw");
        a.etichettaDichiarato = QStringLiteral("  Trasmittanza complessiva infisso: ");
        a.titoloDichiarato = QStringLiteral(" Trasmittanza complessiva infisso (telaio e vetro) dichiarata dal produttore");
        a.campoDichiarato = QStringLiteral("CONDUTTIVITATERMICA");
    }
    a.paginaTelaio = PaginaMetodo(d.tipoCalcoloTelaio);
    a.paginaVetro = PaginaMetodo(d.tipoCalcoloVetro);
    a.paginaStruttura = d.calcolato ? kStrutturaCalcolata : kStrutturaDichiarata;

    if (modo.progetto) {
        // the element gives the size: shown only where it computes the areas
        a.dimensioni = d.calcolato;
        a.dimensioniBloccate = true;
        a.adduttanze = false;
        a.elementiAggiuntivi = false;
        a.schedaIlluminazione = a.casellaLucernario = modo.fattoreLuce;
    }
    a.datiLucernario = d.lucernario;
    // The code is compared as text; a value other than "1" or "2" leaves both flags false.
    a.apertura = d.tipoLucernario == QLatin1String("1");
    a.tettoia = d.tipoLucernario == QLatin1String("2");
    a.giuntoOpaco = d.tipoCalcoloVetro != 1;
    // Tests code 3 itself, not the page shown: an unset 0 also opens the declared page but brings
    // no note. A double window is left out because its declared value is Uf, not Uw.
    if (!d.doppio && d.tipoCalcoloTelaio == 3)
        a.notaVetro = QStringLiteral("La trasmittanza complessiva dell'infisso (Uw) è dichiarata dal produttore (telaio "
                                     "\"Dichiarato\"): Ug non entra nel calcolo di Uw né del fabbisogno. È letta dalla "
                                     "verifica della trasmittanza dei vetri e dai file dell'attestato.");

    // Must stay after the project block: with both modes on and a calculated type, that block
    // turns the dimensions on and this one hides them again.
    if (modo.interventi) {
        a.calcolatoModificabile = false;
        a.dimensioni = a.adduttanze = a.elementiAggiuntivi = false;
        a.schedaStruttura = a.schedaPannello = a.schedaDisegno = a.schedaIlluminazione = false;
    }
    return a;
}

// Material 1 with section 5 enables all four dimensions; material 3 with section 7 enables the
// first one and the areas.
StatoTelaio RegoleTelaio(int materiale, int sezione)
{
    StatoTelaio s;
    switch (materiale) {
    case 1:
    case 2:  // wood: the six wood sections, the dimensions each one has
        s.sezioniLegno = s.geometria = true;
        switch (sezione) {
        case 1:
        case 2:
        case 3: s.dimensioni = {true, true, false, false}; break;
        case 4:
        case 6: s.dimensioni = {true, true, true, false}; break;
        case 5: s.dimensioni = {true, true, true, true}; break;
        case 7:
        case 8:
            s.dimensioni = {true, false, false, false};
            s.aree = true;
            break;
        // An unknown section keeps the geometry on but sets no dimension.
        default: break;
        }
        break;
    case 3:  // thermally broken metal: its two sections in the same place, one depth
        s.sezioniMetallo = s.geometria = true;
        s.dimensioni = {true, false, false, false};
        // The depth does not wait for a section, while the areas need 7 or 8.
        s.aree = sezione == 7 || sezione == 8;
        break;
    default: break;  // no section for the other materials
    }
    return s;
}

// Matches the exact stored text; anything else, empty included, turns on neither further pane.
StatoVetro RegoleVetro(const QString &tipoVetro)
{
    StatoVetro s;
    if (tipoVetro == QLatin1String("Doppio") || tipoVetro == QLatin1String("Doppio con pellicola riflettente")) {
        s.secondo = true;
    } else if (tipoVetro == QLatin1String("Triplo") || tipoVetro == QLatin1String("Triplo con pellicola riflettente")) {
        s.secondo = s.terzo = true;
    }
    return s;
}

bool TelaioCentraleAbilitato(int numeroAnte) { return numeroAnte > 1; }
