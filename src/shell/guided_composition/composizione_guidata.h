#pragma once
// The data of the guided composition of a new certificate ("Composizione guidata APE"): the
// working tables in MEMORY that exist while the wizard is open, the rows it appends, the
// checks of its pages (their message lines as data), where Next and Back lead, and the
// writing of a new project from it. The window (composizione_guidata_form) only shows it.

#include "platform/db/owner.h"
#include "platform/db/table.h"

#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>
#include <functional>

class Pratica;

// The pages, in order.
enum PaginaComposizione {
    kPaginaDatiGenerali = 0,
    kPaginaEdificio,
    kPaginaEmissione,
    kPaginaDistribuzione,
    kPaginaGeneratore,
    kPaginaRaffrescamento,
    kPaginaRiepilogo,
};

// What the distribution page offers for a plant type (ETAD_TIPOIMPIANTO).
struct ListeDistribuzione {
    QStringList distribuzione;  // lines of ETAD_TIPODISTRIBUZIONE, values "1", "2", "3"
    QString etichettaIsolamento;  // empty: unchanged
    QList<QPair<QString, QString>> isolamento;  // (value, text) of ETAD_ISOLAMENTO
    bool distribuzioneAbilitata = true;
    bool altezzaAbilitata = false;
    bool pompaAbilitata = true;  // delta T, pump power and speed
};
ListeDistribuzione ListeTipoImpianto(const QString &tipoImpianto);

// Where a press of Next or Back leads: the page, and the message that stopped it (empty when
// the move took place).
struct Passo {
    int pagina = 0;
    QString messaggio;
};

class ComposizioneGuidata {
public:
    // Makes the working tables in MEMORY (dropping any of their names first) with the single
    // general-data row and its defaults; opens the municipalities, the energy carriers and
    // the reference part-load rows from the shared archives of the settings.
    ComposizioneGuidata();
    // Closes and drops the working tables: whatever way the wizard is left.
    ~ComposizioneGuidata();
    ComposizioneGuidata(const ComposizioneGuidata &) = delete;
    ComposizioneGuidata &operator=(const ComposizioneGuidata &) = delete;

    // The names of the working tables in MEMORY.
    static const QStringList &TabelleLavoro();

    db::TableOwner Proprietario;
    db::Table DATICOMPOSIZIONE{&Proprietario};
    db::Table ZONECOMPOSIZIONE{&Proprietario};
    db::Table ZONENNRSCCOMPOSIZIONE{&Proprietario};
    db::Table GENERATORECOMPOSIZIONE{&Proprietario};
    db::Table PDCPOTENZETERMICHE{&Proprietario};
    db::Table PDCCOP{&Proprietario};
    db::Table PDCPOTENZEAUX{&Proprietario};
    db::Table PDCPOTENZERESIDUE{&Proprietario};
    db::Table PDCPROSPETTO2728{&Proprietario};
    // archive tables (closed when the archives lack them)
    db::Table DATICOMUNI{&Proprietario};
    db::Table COMBUSTIBILI{&Proprietario};

    // New rows with their defaults, numbered n; posted, the table left on them.
    void AggiungiZonaComposizione(int n);
    void AggiungiZonaNonServitaComposizione(int n);
    void AggiungiGeneratoreComposizione(int k);

    // The zone menus: a new row numbered after the others, or the current one deleted; the
    // number of zones of the general data follows the rows.
    void AppendiZona(bool nonServita);
    void EliminaZona(bool nonServita);

    // The province code of the municipality chosen (left as it is for an unknown one).
    void CambiaComune();

    // Message lines of the checks, empty when the page passes.
    QStringList MancantiDatiGenerali();
    QStringList ZoneSenzaEmissione();     // " - " + description of each zone without emitter
    QStringList MancantiDistribuzione();  // joined by ", " in the message
    QString ErroreGeneratore();           // the current generator's, empty when it passes
    QStringList MancantiRaffrescamento();
    // Why the heat-pump performance may not be computed for the current generator (an
    // electric heat pump of the absorption type), empty when it may.
    QString ErrorePrestazioniPompa();
    // The cooling machine burns a fuel: its fuel list and "Fiamma diretta" are enabled.
    bool CombustibileRaffrescamento();
    // The result of the efficiency calculators in per cent: above 0 it becomes ETAGN.
    void ImpostaRendimentoGenerazione(double percento);

    // Next and Back from a page, with what they do to the rows (zones made after page 1,
    // generator rows appended or moved on page 5).
    Passo Avanti(int pagina);
    Passo Indietro(int pagina);
    // The title of the generator page for the current generator row.
    QString TitoloGeneratore();

    bool Flag(const char *campo);
    int Intero(const char *campo);

private:
    void PreparaZone();
    Passo EntraGeneratoriDaCapo();
    Passo EntraGeneratoriDallaFine();
};

// The new project's data from the composition, written into the open project `pratica` (a
// new document with only its building and plant rows): general data, one zone per row of
// the zone tables as many as NUMZONE and NUMZONENNRSC say, the plant's distribution and
// cooling, the generator nodes with their generators and heat-pump maps. `agganciaEventi`
// quiets (false) and restores (true) the project window's change handlers meanwhile.
void ScriviComposizioneInPratica(Pratica &pratica, ComposizioneGuidata &composizione,
                                 const std::function<void(bool aggancia)> &agganciaEventi = {});
