/*
 * Computes the design heat losses and the geometry of the building envelope and writes them on the
 * element, room, zone and building rows. A run opens its cursors, gives the unheated zones their
 * temperature, then works down through zones, rooms and elements. The sums climb back through
 * SommeVano, SommeZona and SommeEdificio, and each level's row is posted when that level closes.
 * The elements of a room are read twice, walls first, because the floors need the footprint the
 * walls leave. A non-empty suffix in the options makes it a pass for the reference building.
 */
#include "calc/routines/envelope/calcola_elementi_disperdenti.h"
#include "calc/routines/envelope/calcola_superficie_volume_vani.h"

#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/base/campi_calcolo.h"
#include "calc/routines/envelope/capacita_termica_tabellare.h"
#include "calc/routines/climate/chiave_orientamento.h"
#include "calc/routines/base/codici_errore.h"
#include "calc/routines/base/contesto_calcolo.h"
#include "calc/routines/envelope/controlla_elemento_disperdente.h"
#include "calc/routines/windows/elemento_infisso.h"
#include "calc/routines/envelope/elemento_opaco.h"
#include "calc/routines/thermal_bridges/elemento_ponte_termico.h"
#include "calc/routines/distribution_emission/esponente_terminali.h"
#include "calc/routines/envelope/fattore_riduzione_confine.h"
#include "calc/routines/envelope/leggi_fattore_btr.h"
#include "calc/routines/envelope/leggi_parametro_edificio_riferimento.h"
#include "calc/routines/base/letture_memorizzate.h"
#include "calc/routines/base/mensili.h"
#include "calc/routines/envelope/scambio_terreno.h"
#include "calc/routines/ventilation/ventilazione_zona.h"
#include "calc/routines/envelope/zone_non_riscaldate.h"
#include "common/calculation_progress.h"
#include "common/cursor_fields.h"
#include "common/cursori_calcolo.h"
#include "common/physics/cursori.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include <QHash>

#include <array>
#include <cmath>
#include <memory>

namespace {

// avviaProgresso both appends this text to the window's title and searches for it to cut the title
// back, so the two uses must share one constant.
const QString kLavoro = QStringLiteral("Calcolo elementi disperdenti");

// Sums of the envelope geometry shared by the zone and the building.
struct SommeInvolucro {
    double areaDisperdente = 0;
    double lunghezzaPareti = 0;
    double spessoriSolai = 0;  // mm
    int numeroSolai = 0;
    double volumeLordo = 0;

    // SUPERFICIEINVOLUCRO: the dispersing area plus the edges of the floors along the walls.
    double superficieInvolucro() const
    {
        // The edge is twice the mean floor thickness. Floors of 300 and 200 mm give 2 * 0.5 / 2 =
        // 0.5 m, so 40 m of walls add 20 m². With no floor counted the edge is 0, which also
        // avoids a division by zero.
        const double bordo = numeroSolai > 0 ? 2 * (spessoriSolai / 1000) / numeroSolai : 0.0;
        return lunghezzaPareti * bordo + areaDisperdente;
    }
};

// The sums of one zone, filled while its rooms are computed. htr already carries the reduction
// factor towards unheated spaces while trasmissione holds the losses unreduced, so neither can
// stand in for the other. areaCapacita is the area that a tabulated heat capacity is multiplied
// by.
struct SommeZona : SommeInvolucro {
    double superficieNetta = 0, impronta = 0, areaCapacita = 0, capacita = 0;
    double trasmissione = 0, ventilazione = 0, terreno = 0, partizioni = 0, infrarosso = 0;
    double volumeNetto = 0, areaVetrata = 0, htr = 0, accoppiamentoTerreno = 0;
    Mensili mensili{};
};

// Grows through all the zones of a run. The dispersing area, wall lengths and floor thicknesses
// are added directly by the element passes, the other totals when a room or a zone closes.
struct SommeEdificio : SommeInvolucro {
    double superficieNetta = 0, superficieLorda = 0, volumeNetto = 0, h = 0, capacita = 0;
    double trasmissione = 0, ventilazione = 0, terreno = 0, partizioni = 0, potenza = 0;
};

// Starts at zero for each room. The first pass fills impronta and the second reads it, so one
// object must go through both passes in that order.
struct SommeVano {
    double trasmissione = 0, partizioni = 0, infrarosso = 0, areaVetrata = 0, impronta = 0, volumeSolai = 0;
    Mensili mensili{};
};

struct Riduzione {
    double b = 1;     // share in H
    double bRef = 1;  // handed to the element routine
};

double D(db::Table &t, const QString &campo) { return t.field(campo).asDouble(); }


// One run over one project. The building sums start at zero with the object and are never reset,
// so an object serves a single call of esegui. Project, options and archives are held by reference
// and must outlive it.
class Calcolo {
public:
    Calcolo(Pratica &pratica, const OpzioniElementiDisperdenti &opzioni, const ArchiviCalcolo &archivi)
        : pratica_(pratica), opzioni_(opzioni), archivi_(archivi)
    {
    }

    void esegui();

private:
    void calcola();
    void apriCursori();
    void avviaProgresso();
    void passo();
    void calcolaZona();
    void calcolaVano(SommeZona &zona, const VentilazioneZona &ventilazione);
    void primaPassata(SommeZona &zona, SommeVano &vano);
    void secondaPassata(SommeZona &zona, SommeVano &vano);
    void chiudiZona(SommeZona &zona, bool conCollegamento);
    void chiudiEdificio(qint64 radice);
    Riduzione riduzione();
    DatiCalcoloOpaco datiOpaco(const Riduzione &r) const;
    double altezzaParetiComposte(qint64 idParete);
    void quotaH(SommeZona &zona, SommeVano &vano, db::Table &riga, const Riduzione &r, bool ponte);

    Pratica &pratica_;
    const OpzioniElementiDisperdenti &opzioni_;
    const ArchiviCalcolo &archivi_;
    db::DatabasePtr database_;
    // Cursors on tables of the work folder: the whole calculation's (CursoriCalcolo) while one is in
    // progress, opened once for all its passes, else this run's own.
    db::Table *edificio_ = nullptr, *albero_ = nullptr, *vani_ = nullptr, *elementi_ = nullptr, *terreno_ = nullptr,
              *struttureV_ = nullptr, *struttureH_ = nullptr, *infissi_ = nullptr, *stratiV_ = nullptr,
              *stratiH_ = nullptr, *materiali_ = nullptr, *impianti_ = nullptr, *ponti_ = nullptr, *dati_ = nullptr,
              *orientamento_ = nullptr;
    std::array<std::unique_ptr<db::Table>, 15> propri_;
    // The cursors above in a fixed order, for the fields they read from one run to the next.
    std::array<db::Table **, 15> cursori()
    {
        // Gives the addresses of the pointers, so the list can be asked for before or after they
        // are set and an optional cursor left null shows as null. The position is the index handed
        // to both prepara and ricorda; a new cursor needs an entry here and a larger size for both
        // arrays.
        return {&edificio_, &albero_, &vani_, &elementi_, &terreno_, &struttureV_, &struttureH_, &infissi_,
                &stratiV_, &stratiH_, &materiali_, &impianti_, &ponti_, &dati_, &orientamento_};
    }
    db::Table *cursore(size_t posto, const char *tabella, const char *ordine = "")
    {
        // The slot number picks the owned table and also forms the shared name, such as
        // "elementi.3". Cursors on the same table must therefore have different numbers, or they
        // would share one order, range and position.
        return &CursoriCalcolo::Apri(propri_[posto], QStringLiteral("elementi.") + QString::number(posto), database_,
                                     QLatin1String(tabella), QLatin1String(ordine));
    }
    CampiLettiCursori campiLetti() const
    {
        // The suffix and the diagnosis flag are part of the name, so each kind of pass remembers
        // its own set of fields.
        return CampiLettiCursori(QStringLiteral("elementi%1%2").arg(opzioni_.suffisso, opzioni_.diagnosi ? QStringLiteral("D") : QString()));
    }
    ContestoCalcolo contesto_;
    ContestoElementi contestoInfissi_;
    LettureMemorizzate letture_;
    db::Table *errori_ = nullptr;
    ProgressoCalcolo *finestra_ = nullptr;
    int passo_ = 1, passi_ = 0;
    double thetaE_ = 0, he_ = 0;
    int latG_ = 0, latP_ = 0;
    bool soloEsterno_ = false;
    QString zonaClima_;
    SommeEdificio edificio_s_;
    // Heights already looked up by IDPARETE, including the 0 of walls that have no main structure.
    QHash<qint64, double> altezzeComposte_;
};

// EDIFICIO is opened three times so that nested work does not disturb the outer loops: edificio_
// finds single rows by key, albero_ walks the zones and vani_ walks the rooms of the current zone.
// The steps after the cursors need them open, since they pass them on to the contexts and read the
// project data.
void Calcolo::apriCursori()
{
    edificio_ = cursore(0, "EDIFICIO", "IDUNICO");
    // The ranges set later filter on the leading field of the order, PADRE here and for the rooms,
    // IDVANO for the elements. Another leading field would make those ranges select the wrong
    // rows.
    albero_ = cursore(1, "EDIFICIO", "PADRE;ORDINE;IDUNICO");
    vani_ = cursore(2, "EDIFICIO", "PADRE;ORDINE;IDUNICO");
    elementi_ = cursore(3, "ELEMENTI", "IDVANO;ORDINE;IDUNICO");
    terreno_ = cursore(4, "TERRENO");
    struttureV_ = cursore(5, "STRUTTUREV");
    struttureH_ = cursore(6, "STRUTTUREH");
    infissi_ = cursore(7, "INFISSI");
    impianti_ = cursore(11, "IMPIANTIPERZONA");
    ponti_ = cursore(12, "PONTITERMICI");
    dati_ = cursore(13, "DATI");
    orientamento_ = cursore(14, "ORIENTAMENTO");
    // layers and materials: the opaque routine opens its own when the project lacks them
    const auto facoltativo = [this](size_t posto, const char *nome) {
        return database_->tableExists(QLatin1String(nome)) ? cursore(posto, nome) : nullptr;
    };
    stratiV_ = facoltativo(8, "STRATISTRUTTUREV");
    stratiH_ = facoltativo(9, "STRATISTRUTTUREH");
    materiali_ = facoltativo(10, "MATERIALI");
    const CampiLettiCursori campi = campiLetti();
    for (size_t i = 0; i < cursori().size(); ++i)
        if (*cursori()[i])
            campi.prepara(**cursori()[i], i);

    // Null when the error table is closed. The code here tests it before adding a message, so the
    // calculation then goes on without reporting.
    errori_ = pratica_.DBISAMTableERRORI.active() ? &pratica_.DBISAMTableERRORI : nullptr;
    contesto_.orientamento = orientamento_;
    contesto_.errori = errori_;
    contesto_.letture = &letture_;
    contesto_.parametriRiferimento = archivi_.parametriRiferimento;
    contesto_.appendiceD = archivi_.appendiceD;
    contestoInfissi_.archivi = &archivi_;
    contestoInfissi_.orientamento = orientamento_;
    contestoInfissi_.errori = errori_;
    contestoInfissi_.letture = &letture_;

    // The cursor stays on this first row for the whole run: the zone and building steps read their
    // options from it without positioning it again.
    dati_->first();
    thetaE_ = D(*dati_, QStringLiteral("TEMPERATURA"));
    he_ = D(*dati_, QStringLiteral("ADDUTTANZAEXTSTRUTTURE"));
    latG_ = int(dati_->field(QStringLiteral("LATITUDINEGRADI")).asInteger());
    latP_ = int(dati_->field(QStringLiteral("LATITUDINEPRIMI")).asInteger());
    soloEsterno_ = dati_->field(QStringLiteral("SUPERFICIESOLOESTERNO")).asBool();
    zonaClima_ = dati_->field(QStringLiteral("ZONACLIMA")).asString();
    if (!opzioni_.suffisso.isEmpty() && errori_
        && !ParametriEdificioRiferimentoPresenti(contesto_.parametriRiferimento, zonaClima_))
        AggiungiErroreCalcolo(*errori_,
                              QStringLiteral("L'archivio dei parametri dell'edificio di riferimento "
                                             "(PARAMETRIEDIFICIORIF) non ha le trasmittanze della zona climatica "
                                             "\"%1\": l'edificio di riferimento è calcolato con 0,8 W/m²K per "
                                             "tutte le strutture")
                                  .arg(zonaClima_),
                              -1, QStringLiteral("11"));
}

void Calcolo::avviaProgresso()
{
    if (!opzioni_.mostraProgresso)
        return;
    // The flag lives in the project, so passes that follow one another share one window instead of
    // showing it again.
    if (!pratica_.lProgressBarVisibile) {
        MostraProgressBar(opzioni_.miglioramento);
        pratica_.lProgressBarVisibile = true;
    }
    finestra_ = ProgressBarCondivisa();
    if (!finestra_)
        return;
    // The caller's part of the title. For an improvement run it is whatever stands before the
    // first " - Calcolo elementi disperdenti", so that repeated runs do not append the job name
    // again and again.
    QString principale;
    if (!opzioni_.suffisso.isEmpty())
        principale = opzioni_.descrizione;
    else if (!opzioni_.miglioramento)
        principale = opzioni_.diagnosi ? QStringLiteral("Diagnosi energetica - Edificio reale") : QStringLiteral("Edificio reale");
    else  // an improvement run keeps the pass its caller shows
        principale = finestra_->lavoro().section(QStringLiteral(" - ") + kLavoro, 0, 0);
    finestra_->impostaLavoro(principale.isEmpty() ? kLavoro : principale + QStringLiteral(" - ") + kLavoro);

    // The total must match the elements that report a step. In a reference pass the thermal
    // bridges (TIPO 6) are only zeroed and report none, so they are left out of the count.
    if (opzioni_.suffisso.isEmpty()) {
        passi_ = int(database_->rowCount(QStringLiteral("ELEMENTI")));
    } else {
        db::Query conta(database_, QStringLiteral("SELECT IDUNICO FROM ELEMENTI WHERE TIPO <> 6"));
        conta.open();
        passi_ = conta.recordCount();
    }
    finestra_->AggiornacxLabelSTEP(passo_, passi_, QStringLiteral("Elemento"));
}

void Calcolo::passo()
{
    if (finestra_)
        finestra_->AggiornacxLabelSTEP(passo_, passi_, QStringLiteral("Elemento"));
}

// The inputs the opaque-element routine takes from the project and the pass.
DatiCalcoloOpaco Calcolo::datiOpaco(const Riduzione &r) const
{
    // btr takes bRef and not b. In a pass for the real building it is therefore 1, and the
    // reduction enters only afterwards, when quotaH adds the element to H.
    DatiCalcoloOpaco dati;
    dati.he = he_;
    dati.thetaE = thetaE_;
    dati.latitudineGradi = latG_;
    dati.latitudinePrimi = latP_;
    dati.suffisso = opzioni_.suffisso;
    dati.btr = r.bRef;
    return dati;
}

// Both factors stay 1 for an element that is not internal, for one whose neighbour is not an
// unheated space (TIPO 9) and for one whose neighbour cannot be found. Otherwise b comes from the
// neighbour's row in any pass, while bRef changes only in a reference pass.
Riduzione Calcolo::riduzione()
{
    Riduzione r;
    db::Table &e = *elementi_;
    if (!e.field(QStringLiteral("PARETEINTERNA")).asBool())
        return r;
    const qint64 confine = e.field(QStringLiteral("CONFINE")).asInteger();
    // Most internal elements face heated rooms: their kind is read by key, and only an
    // unheated space is read whole.
    const auto tipo = edificio_->lookup(QStringLiteral("IDUNICO"), QVariantList{confine}, QStringLiteral("TIPO"));
    if (!tipo || tipo->toLongLong() != 9)
        return r;
    // The locate below moves edificio_, which the element routines also receive, so the position
    // is taken before it.
    PosizioneRipristinata posizione(*edificio_);
    if (!edificio_->locate(QStringLiteral("IDUNICO"), confine))
        return r;
    r.b = FattoreRiduzioneConfine(*edificio_);
    if (!opzioni_.suffisso.isEmpty())
        r.bRef = LeggiFattoreBtr(edificio_->field(QStringLiteral("FATTOREBTRX")).asString());
    return r;
}

// ALTEZZAPARETECOMPLESSA of the main structure of a composite wall, 0 when it has none.
double Calcolo::altezzaParetiComposte(qint64 idParete)
{
    // A stored 0 is a valid answer, so a wall without a main structure is queried only once.
    // Callers must test for 0 before dividing by the result.
    if (const auto trovata = altezzeComposte_.constFind(idParete); trovata != altezzeComposte_.constEnd())
        return *trovata;
    // If several rows are marked as main structure, the one with the lowest IDUNICO decides.
    db::Query q(database_, QStringLiteral("SELECT ALTEZZAPARETECOMPLESSA FROM ELEMENTI WHERE ISMAINSTRU = 1 AND "
                                          "IDPARETE = :IDPARETE ORDER BY IDUNICO LIMIT 1"));
    q.bind(QStringLiteral("IDPARETE"), idParete);
    q.open();
    const double s = q.eof() ? 0.0 : q.field(QStringLiteral("ALTEZZAPARETECOMPLESSA")).asDouble();
    altezzeComposte_.insert(idParete, s);
    return s;
}

// Share of an element in H and its infrared flow, once its routine has run.
void Calcolo::quotaH(SommeZona &zona, SommeVano &vano, db::Table &riga, const Riduzione &r, bool ponte)
{
    // The temperature difference is read from the structure's row, so this must be called right
    // after the element's routine, before that cursor moves to another code. A difference of 0
    // adds nothing, neither to H nor to the infrared sum.
    const double dt = D(riga, QStringLiteral("DELTATEMPERATURE"));
    if (dt == 0)
        return;
    db::Table &e = *elementi_;
    const double totale = D(e, QStringLiteral("DISPERSIONETOTALE"));
    if (ponte) {
        zona.htr += totale / dt * r.b;
        return;
    }
    const double infrarosso = D(e, QStringLiteral("DISPERSIONETOTINFRAROSSA"));
    // The infrared part is kept out of H and summed apart. A loss of 250 W with 20 W of infrared,
    // a difference of 25 K and b 0.6 add (250 - 20) / 25 * 0.6 = 5.52 W/K.
    zona.htr += (totale - infrarosso) / dt * r.b;
    vano.infrarosso += infrarosso;
}

// Handles the walls (TIPO 3) alone. It computes their losses, which secondaPassata sums later, and
// builds the footprint that the floors and the gross volume need, so it has to be finished for the
// whole room first.
void Calcolo::primaPassata(SommeZona &zona, SommeVano &vano)
{
    db::Table &e = *elementi_;
    SommeEdificio &ed = edificio_s_;
    for (e.first(); !e.eof(); e.next()) {
        // vaiAlCodice also places the structure cursor whose thickness and temperature difference
        // are read below. A wall whose code is not found is skipped here, yet the loss it holds is
        // still summed in the second pass.
        if (e.field(QStringLiteral("TIPO")).asInteger() != 3
            || !letture_.vaiAlCodice(*struttureV_, e.field(QStringLiteral("CODICESTRUTTURA")).asString()))
            continue;
        const Riduzione r = riduzione();
        const DatiCalcoloOpaco dati = datiOpaco(r);
        CalcolaElementoOpaco(contesto_, *struttureV_, &e, *edificio_, dati, dati_, stratiV_, materiali_);
        quotaH(zona, vano, *struttureV_, r, false);

        // An internal wall leaves every run with an empty orientation, so its text is not
        // asked of it: the first run counts it as every later run does.
        if (e.field(QStringLiteral("PARETEINTERNA")).asBool()
            || ChiaveOrientamento(e.field(QStringLiteral("ORIENTAMENTO")).asString()) != QLatin1String("PARETEINTERNA")) {
            const qint64 idParete = e.field(QStringLiteral("IDPARETE")).asInteger();
            const double s = idParete == 0 ? 0.0 : altezzaParetiComposte(idParete);
            const double spessore = D(*struttureV_, QStringLiteral("SPESSORE")) / 1000;
            const double dimensione = D(e, QStringLiteral("DIMENSIONE"));
            const double altezza = D(e, QStringLiteral("ALTEZZA"));
            // A simple wall's dimension is used as a length: 5 m by 0.3 m gives 1.5 m². For a
            // composite wall it is divided by the main structure's height first: 13.5 / 2.7 = 5 m,
            // again 1.5 m². A composite wall with no such height has no footprint.
            const double impronta = idParete == 0 ? dimensione * spessore : (s > 0 ? dimensione / s * spessore : 0.0);
            zona.impronta += impronta;
            vano.impronta += impronta;
            // With SUPERFICIESOLOESTERNO set, face area and length count only for walls the check
            // accepts; without it, for each wall that got this far. The footprint above is taken
            // either way, because it goes into gross area and volume.
            if (!soloEsterno_ || ControllaElementoDisperdente(e, *edificio_)) {
                const double area = dimensione * altezza;
                ed.areaDisperdente += area;
                zona.areaDisperdente += area;
                zona.areaCapacita += area;
                const double lunghezza = s > 0 ? dimensione / s : dimensione;
                ed.lunghezzaPareti += lunghezza;
                zona.lunghezzaPareti += lunghezza;
            }
            // the corners of the wall
            ed.lunghezzaPareti += 2 * spessore;
            zona.lunghezzaPareti += 2 * spessore;
            // A wall 0.3 m thick and 2.7 m high adds 0.6 m of length and 2 * 2.7 * 0.3 = 1.62 m²
            // of area for its corners.
            ed.areaDisperdente += 2 * altezza * spessore;
            zona.areaDisperdente += 2 * altezza * spessore;
        }
        // Counted for each wall whose structure was found, also when the orientation test kept it
        // out of the geometry.
        zona.capacita += D(e, QStringLiteral("CMINTERNA"));
        passo();
    }
}

// Computes floors, windows and thermal bridges, then sums the losses of all the room's elements.
// The walls fall through the branches and enter with the loss the first pass gave them, so a wall
// must not be added to the room's losses there as well.
void Calcolo::secondaPassata(SommeZona &zona, SommeVano &vano)
{
    db::Table &e = *elementi_;
    SommeEdificio &ed = edificio_s_;
    const bool riferimento = !opzioni_.suffisso.isEmpty();
    for (e.first(); !e.eof(); e.next()) {
        const qint64 tipo = e.field(QStringLiteral("TIPO")).asInteger();
        const QString codice = e.field(QStringLiteral("CODICESTRUTTURA")).asString();
        if (tipo == 4 && letture_.vaiAlCodice(*struttureH_, codice)) {
            const Riduzione r = riduzione();
            const DatiCalcoloOpaco dati = datiOpaco(r);
            CalcolaElementoOpaco(contesto_, *struttureH_, &e, *edificio_, dati, dati_, stratiH_,
                                 materiali_);
            quotaH(zona, vano, *struttureH_, r, false);
            const double dimensione = D(e, QStringLiteral("DIMENSIONE"));
            // A floor with TIPOSOLAIO 5 adds nothing to slab volume or dispersing area, but its
            // loss, capacity and capacity area still count.
            if (e.field(QStringLiteral("TIPOSOLAIO")).asString() != QLatin1String("5")) {
                const double spessore = D(*struttureH_, QStringLiteral("SPESSORE"));
                // The slab also lies under the walls, so their footprint is added to its area: 300
                // mm over 20 m² of floor and 1.5 m² of walls give 0.3 * 21.5 = 6.45 m³.
                vano.volumeSolai += spessore / 1000 * (dimensione + vano.impronta);
                if (ControllaElementoDisperdente(e, *edificio_)) {
                    ed.areaDisperdente += dimensione + vano.impronta;
                    zona.areaDisperdente += dimensione + vano.impronta;
                    // Thickness and count go up together, since superficieInvolucro divides one by
                    // the other to get the mean. The thickness stays in millimetres here and is
                    // converted there.
                    ed.spessoriSolai += spessore;
                    zona.spessoriSolai += spessore;
                    ++ed.numeroSolai;
                    ++zona.numeroSolai;
                }
            }
            zona.areaCapacita += dimensione;
            zona.capacita += D(e, QStringLiteral("CMINTERNA"));
            passo();
        } else if (tipo == 5 && letture_.vaiAlCodice(*infissi_, codice)) {
            const Riduzione r = riduzione();
            CalcolaElementoInfisso(*infissi_, &e, *edificio_, he_, thetaE_, latG_, latP_, dati_, contestoInfissi_,
                                   opzioni_.suffisso, r.bRef);
            PostaSeInModifica(e);
            quotaH(zona, vano, *infissi_, r, false);
            // The window's sides are stored in millimetres: 1200 by 1400 gives 1.68 m².
            const double area =
                D(*infissi_, QStringLiteral("LARGHEZZAINFISSO")) / 1000 * D(*infissi_, QStringLiteral("ALTEZZAINFISSO")) / 1000;
            ed.areaDisperdente += area;
            zona.areaCapacita += area;
            zona.areaDisperdente += area;
            vano.areaVetrata += area;
            passo();
        } else if (tipo == 6 && riferimento) {
            // the reference building has no thermal bridges of its own
            AggiornaCampo(e, QStringLiteral("DISPERSIONETOTALE"), 0);
            // The months are zeroed along with the total because the sums below read the stored
            // fields, and would otherwise take in what an earlier pass left there.
            for (size_t m = 0; m < 12; ++m)
                AggiornaCampo(e, CampoDispersioneMese(m), 0);
            PostaSeInModifica(e);
        } else if (tipo == 6 && letture_.vaiAlCodice(*ponti_, codice)) {
            const Riduzione r = riduzione();
            // The bridge routine receives no reduction factor; the factor found above is used only
            // for the share in H.
            CalcolaElementoPonteTermico(contesto_, *ponti_, &e, *edificio_, thetaE_, *dati_);
            PostaSeInModifica(e);
            quotaH(zona, vano, *ponti_, r, true);
            passo();
        }

        // every element counts with the loss it holds, also one whose code was not found
        const double totale = D(e, QStringLiteral("DISPERSIONETOTALE"));
        vano.trasmissione += totale;
        for (size_t m = 0; m < 12; ++m)
            vano.mensili[m] += D(e, CampoDispersioneMese(m));
        if (e.field(QStringLiteral("PARETEINTERNA")).asBool()) {
            // Emptied only after the element's routine has run, and the exposure coefficient is
            // set to that of an empty orientation so the two fields agree.
            AggiornaCampo(e.field(QStringLiteral("ORIENTAMENTO")), QString());
            AggiornaCampo(e, QStringLiteral("COEFFICIENTEESPOSIZIONE"),
                          CoefficienteOrientamento(&letture_, QString(), orientamento_));
            PostaSeInModifica(e);
            // A part of the transmission already summed above, kept for its own field. Adding it
            // to a total would count it twice.
            vano.partizioni += totale;
        }
    }
}

void Calcolo::calcolaVano(SommeZona &zona, const VentilazioneZona &ventilazione)
{
    db::Table &v = *vani_;
    SommeEdificio &ed = edificio_s_;
    const qint64 chiaveVano = v.field(QStringLiteral("IDUNICO")).asInteger();
    zona.superficieNetta += D(v, QStringLiteral("SUPERFICIENETTA"));
    // Limits the element cursor to this room; both passes start over from the first row of this
    // range.
    elementi_->setRange({chiaveVano}, {chiaveVano});
    SommeVano vano;
    primaPassata(zona, vano);
    secondaPassata(zona, vano);

    v.edit();
    const double superficie = D(v, QStringLiteral("SUPERFICIENETTA"));
    const double altezza = D(v, QStringLiteral("ALTEZZAMEDIA"));
    const double volumeNetto = VolumeNettoVano(superficie, altezza, D(v, QStringLiteral("VOLUMENETTO")));
    // Set before the ventilation loss is computed further down, because that routine gets this
    // same row, still in edit.
    v.field(QStringLiteral("VOLUMENETTO")).setDouble(volumeNetto);
    ed.volumeNetto += volumeNetto;
    // Height times net area plus wall footprint, then the slabs. With 2.7 m, 20 m², 1.5 m² and
    // slabs of 6.45 m³ the result is 58.05 + 6.45 = 64.5 m³.
    const double volumeLordo = altezza * (superficie + vano.impronta) + vano.volumeSolai;
    ed.volumeLordo += volumeLordo;
    zona.volumeLordo += volumeLordo;

    const qint64 chiaveTerreno = v.field(QStringLiteral("IDUNICOTERRENO")).asInteger();
    double terreno = 0;
    // A key below 1 means the room has no ground exchange: its ground loss is written as 0 and no
    // area is added.
    if (chiaveTerreno >= 1) {
        const RisultatoScambioTerreno esito =
            CalcolaScambioTerreno(contesto_, *edificio_, *terreno_, chiaveVano, chiaveTerreno, he_, opzioni_.suffisso, zonaClima_);
        if (!esito.calcolato && errori_)
            AggiungiErroreCalcolo(*errori_,
                                  QStringLiteral("Non sono stati inseriti i dati necessari per il calcolo dello scambio "
                                                 "terreno-pavimento"),
                                  int(chiaveVano), QStringLiteral("05"));
        const double area = D(v, QStringLiteral("SUPERFICIEVERSOTERRENO"));
        // a floor whose exchange could not be computed loses nothing towards the ground
        const double u = esito.calcolato ? esito.U : 0.0;
        const double k = esito.calcolato ? esito.accoppiamentoPerArea : 0.0;
        // With 20 m², 20 °C inside, -5 °C outside and U 0.3 the loss is 20 * 25 * 0.3 = 150 W. The
        // inside temperature is the one delivered with the zone's ventilation data.
        terreno = area * (ventilazione.ti - thetaE_) * u;
        zona.accoppiamentoTerreno += area * k;
        // The area counts as dispersing even when the exchange itself could not be computed.
        ed.areaDisperdente += area;
        zona.areaCapacita += area;
        zona.areaDisperdente += area;
    }
    v.field(QStringLiteral("DISPERSIONETERRENO")).setDouble(terreno);

    v.field(QStringLiteral("DISPERSIONETRASMISSIONE")).setDouble(vano.trasmissione);
    const double ventilazioneVano = CalcolaDispersioneVentilazioneVano(v, ventilazione, thetaE_);
    // Infrared and partition losses are not added, since the transmission sum already contains
    // them.
    v.field(QStringLiteral("DISPERSIONETOTALE")).setDouble(vano.trasmissione + ventilazioneVano + terreno);
    v.field(QStringLiteral("DISPERSIONETOTINFRAROSSA")).setDouble(vano.infrarosso);
    v.field(QStringLiteral("AREAVETRATA")).setDouble(vano.areaVetrata);
    for (size_t m = 0; m < 12; ++m)
        v.field(CampoDispersioneMese(m)).setDouble(vano.mensili[m]);
    v.post();

    zona.trasmissione += vano.trasmissione;
    zona.partizioni += vano.partizioni;
    zona.ventilazione += ventilazioneVano;
    zona.terreno += terreno;
    zona.infrarosso += vano.infrarosso;
    zona.volumeNetto += volumeNetto;
    zona.areaVetrata += vano.areaVetrata;
    for (int m = 0; m < 12; ++m)
        zona.mensili[m] += vano.mensili[m];
}

void Calcolo::calcolaZona()
{
    db::Table &z = *albero_;
    const qint64 chiave = z.field(QStringLiteral("IDUNICO")).asInteger();
    // Besides answering the question, this leaves impianti_ on the zone's row with RSC true.
    // chiudiZona reads and edits that row through the same cursor, so nothing in between may move
    // it.
    const bool conCollegamento = impianti_->locate(QStringLiteral("IDZONA;RSC"), {chiave, true});
    SommeZona zona;
    // Found once per zone and before its rooms, because each room needs the result for its
    // ventilation and ground losses.
    const VentilazioneZona ventilazione =
        CalcolaVentilazioneZona(z, *vani_, *dati_, opzioni_.diagnosi, pratica_.cArchivioPath, errori_);
    vani_->setRange({chiave}, {chiave});
    for (vani_->first(); !vani_->eof(); vani_->next())
        calcolaVano(zona, ventilazione);
    chiudiZona(zona, conCollegamento);
}

// Writes the finished zone on the current row of albero_ and adds it to the building.
// conCollegamento must be the outcome of the plant lookup in calcolaZona, as the plant row is used
// without searching for it again.
void Calcolo::chiudiZona(SommeZona &zona, bool conCollegamento)
{
    db::Table &z = *albero_;
    SommeEdificio &ed = edificio_s_;
    z.edit();
    ed.superficieNetta += zona.superficieNetta;
    const double lorda = zona.superficieNetta + zona.impronta;
    z.field(QStringLiteral("SUPERFICIELORDA")).setDouble(lorda);
    z.field(QStringLiteral("SUPERFICIENETTA")).setDouble(zona.superficieNetta);
    ed.superficieLorda += lorda;

    const auto apporti = z.field(QStringLiteral("APPORTIINTERNI"));
    // The net area is read back from the row, so it must already have been set above. The present
    // value is passed too, since it is what remains when neither typology nor category gives a
    // rule.
    apporti.setDouble(CalcolaApportiInterniZona(z.field(QStringLiteral("TIPOLOGIAAPPORTI")).asString(),
                                                z.field(QStringLiteral("CATEGORIAZONA")).asString(),
                                                D(z, QStringLiteral("SUPERFICIENETTA")), apporti.asDouble()));

    z.field(QStringLiteral("DISPERSIONETRASMISSIONE")).setDouble(zona.trasmissione);
    z.field(QStringLiteral("DISPERSIONEVENTILAZIONE")).setDouble(zona.ventilazione);
    z.field(QStringLiteral("DISPERSIONETERRENO")).setDouble(zona.terreno);
    z.field(QStringLiteral("DISPTRASMZONENONRSC")).setDouble(zona.partizioni);

    // Without this option the stored gross volume and envelope area are left as they are;
    // chiudiEdificio applies the same rule to the project's own values.
    if (dati_->field(QStringLiteral("SV_AUTOMATICO")).asBool()) {
        z.field(QStringLiteral("VOLUMELORDO")).setDouble(zona.volumeLordo);
        z.field(QStringLiteral("SUPERFICIEINVOLUCRO")).setDouble(zona.superficieInvolucro());
    }

    if (conCollegamento) {
        db::Table &link = *impianti_;
        // The heating-up share by floor area and the three losses are in watts, the field in
        // kilowatts: 100 m² at 10 W/m² with 5000 W of losses give 6. When the option is off the
        // stored power stays and still enters the building's sum.
        if (link.field(QStringLiteral("CALCOLOTERMINALI")).asBool()) {
            link.edit();
            link.field(QStringLiteral("POTENZATERMICA_PRG"))
                .setDouble((D(z, QStringLiteral("SUPERFICIENETTA"))
                                * LeggiEsponenteTerminali(int(link.field(QStringLiteral("TIPOEMISSIONE")).asInteger()))
                            + zona.ventilazione + zona.trasmissione + zona.terreno)
                           / 1000);
            link.post();
        }
        ed.potenza += D(link, QStringLiteral("POTENZATERMICA_PRG"));
    }

    ed.trasmissione += zona.trasmissione;
    ed.ventilazione += zona.ventilazione;
    ed.terreno += zona.terreno;
    ed.partizioni += zona.partizioni;
    z.field(QStringLiteral("DISPERSIONETOTALE")).setDouble(zona.trasmissione + zona.ventilazione + zona.terreno);

    // The zone's ventilation loss is turned into a coefficient with this difference: 500 W over 25
    // K is 20 W/K. If it is 0 the share is left out and reported instead of dividing by zero.
    const double dt = D(z, QStringLiteral("TEMPERATURAINTERNA")) - thetaE_;
    double hVentilazione = 0;
    if (dt != 0) {
        hVentilazione = zona.ventilazione / dt;
    } else if (errori_) {
        AggiungiErroreCalcolo(*errori_,
                              QStringLiteral("Zona %1: la temperatura interna è uguale alla temperatura esterna di progetto, "
                                             "il coefficiente H non comprende la ventilazione")
                                  .arg(z.field(QStringLiteral("DESCRIZIONEBREVE")).asString()),
                              int(z.field(QStringLiteral("IDUNICO")).asInteger()), QLatin1String(kCodiceErroreVentilazione));
    }
    // The reduction towards unheated spaces is already inside htr, so it must not be applied again
    // to this sum.
    const double h = zona.htr + zona.accoppiamentoTerreno + hVentilazione;
    z.field(QStringLiteral("COEFFICIENTEH")).setDouble(h);
    ed.h += h;

    z.field(QStringLiteral("DISPERSIONETOTINFRAROSSA")).setDouble(zona.infrarosso);
    z.field(QStringLiteral("AREAVETRATA")).setDouble(zona.areaVetrata);
    z.field(QStringLiteral("VOLUMENETTO")).setDouble(zona.volumeNetto);

    const auto capacita = z.field(QStringLiteral("CAPACITATERMICAZONA"));
    // With 1 the capacities of the single elements are summed; otherwise a tabulated value per
    // area is multiplied by the zone's capacity area. A tabulated value of 0 or less leaves the
    // stored capacity untouched.
    if (dati_->field(QStringLiteral("TIPOVALUTAZIONECM")).asInteger() == 1) {
        capacita.setDouble(zona.capacita);
    } else {
        const double c = CalcolaCapacitaTermicaTabellare(*dati_, z);
        if (c > 0)
            capacita.setDouble(c * zona.areaCapacita);
    }
    // Read back from the field, so that a capacity left untouched also reaches the building's
    // total.
    ed.capacita += capacita.asDouble();

    for (size_t m = 0; m < 12; ++m)
        z.field(CampoDispersioneMese(m)).setDouble(zona.mensili[m]);
    z.post();
}

void Calcolo::chiudiEdificio(qint64 radice)
{
    const SommeEdificio &ed = edificio_s_;
    db::Table &b = *albero_;
    // The range holds the root's children and not the root itself, so it has to go before the
    // building's row can be found. The zone loop below then walks the whole table and picks zones
    // by type.
    b.cancelRange();
    // by its key: the plant row may sort before the building in tree order
    if (!b.locate(QStringLiteral("IDUNICO"), radice))
        return;
    b.edit();
    b.field(QStringLiteral("SUPERFICIENETTA")).setDouble(ed.superficieNetta);
    b.field(QStringLiteral("SUPERFICIELORDA")).setDouble(ed.superficieLorda);
    b.field(QStringLiteral("VOLUMENETTO")).setDouble(ed.volumeNetto);
    b.field(QStringLiteral("COEFFICIENTEH")).setDouble(ed.h);
    b.field(QStringLiteral("CAPACITATERMICAZONA")).setDouble(ed.capacita);
    b.field(QStringLiteral("DISPERSIONETRASMISSIONE")).setDouble(ed.trasmissione);
    b.field(QStringLiteral("DISPERSIONEVENTILAZIONE")).setDouble(ed.ventilazione);
    b.field(QStringLiteral("DISPERSIONETERRENO")).setDouble(ed.terreno);
    b.field(QStringLiteral("DISPTRASMZONENONRSC")).setDouble(ed.partizioni);
    b.field(QStringLiteral("POTENZATERMICA_PRG")).setDouble(ed.potenza);
    b.post();

    db::Table &d = *dati_;
    // Replaces the 450 W that each of these zones received when it was closed. Zones of 90 and 60
    // m² in a building of 150 m² get 270 and 180 W. A total area of 0 skips the step, as it is the
    // divisor.
    if (d.field(QStringLiteral("UNICAZONAAPPORTIINTERNI")).asBool() && ed.superficieNetta > 0) {
        // the 450 W of a large dwelling are shared among its zones by floor area
        for (b.first(); !b.eof(); b.next()) {
            if (b.field(QStringLiteral("TIPO")).asInteger() != 1
                || b.field(QStringLiteral("TIPOLOGIAAPPORTI")).asString() != QStringLiteral(u"Abitazioni oltre 120m²"))
                continue;
            b.edit();
            b.field(QStringLiteral("APPORTIINTERNI")).setDouble(D(b, QStringLiteral("SUPERFICIENETTA")) / ed.superficieNetta * 450);
            b.post();
        }
    }

    if (d.field(QStringLiteral("SV_AUTOMATICO")).asBool()) {
        d.edit();
        d.field(QStringLiteral("VOLUMELORDO")).setDouble(ed.volumeLordo);
        d.field(QStringLiteral("SUPERFICIEINVOLUCRO")).setDouble(ed.superficieInvolucro());
        d.post();
    }
}

void Calcolo::esegui()
{
    // Edits still pending on the project's tables are posted first, so that the separate cursors
    // opened below read them.
    for (db::Table *t : {&pratica_.DBISAMTableEDIFICIO, &pratica_.DBISAMTableELEMENTI, &pratica_.DBISAMTableDATI,
                         &pratica_.DBISAMTableIMPIANTIPERZONA, &pratica_.DBISAMTablePONTITERMICI,
                         &pratica_.DBISAMTableSTRUTTUREV, &pratica_.DBISAMTableSTRUTTUREH, &pratica_.DBISAMTableINFISSI})
        PostaSeInModifica(*t);
    // Uses the database the project already has open, and opens the work folder only when the
    // building table is closed.
    database_ = pratica_.DBISAMTableEDIFICIO.active() ? pratica_.DBISAMTableEDIFICIO.database()
                                                      : db::Database::openFolder(pratica_.cArchivioPath);
    // One transaction for the thousands of small writes, and for the reads of the cursors as
    // they open; what was written before a failure is kept, as with separate writes.
    db::Database::Transaction transazione(*database_);
    try {
        apriCursori();
        calcola();
    } catch (...) {
        transazione.commit();
        throw;
    }
    transazione.commit();
    // The fields read are remembered only after a run that did not throw, under the same name
    // apriCursori uses to prepare the next one.
    CampiLettiCursori campi = campiLetti();
    for (size_t i = 0; i < cursori().size(); ++i)
        if (*cursori()[i])
            campi.ricorda(**cursori()[i], i);

    // The rows were changed through other cursors, so the project's open tables are read again to
    // show the new values; closed ones are skipped.
    for (db::Table *t : {&pratica_.DBISAMTableEDIFICIO, &pratica_.DBISAMTableELEMENTI, &pratica_.DBISAMTableDATI,
                         &pratica_.DBISAMTableIMPIANTIPERZONA, &pratica_.DBISAMTablePONTITERMICI,
                         &pratica_.DBISAMTableSTRUTTUREV, &pratica_.DBISAMTableSTRUTTUREH, &pratica_.DBISAMTableINFISSI})
        if (t->active())
            t->refresh();
}

// Without a row of TIPO 0 there is no building to compute, and the method ends before showing
// progress or writing anything.
void Calcolo::calcola()
{
    db::Table &a = *albero_;
    if (!a.locate(QStringLiteral("TIPO"), 0))
        return;
    const qint64 radice = a.field(QStringLiteral("IDUNICO")).asInteger();
    avviaProgresso();

    // Only direct children of the root are visited. Both loops share this range, and the zone
    // steps work on the current row of this cursor, so they must not move it.
    a.setRange({radice}, {radice});
    // unheated zones first: the element routines read their temperature
    for (a.first(); !a.eof(); a.next())
        if (a.field(QStringLiteral("TIPO")).asInteger() == 9)
            CalcolaTemperaturaZonaNonRiscaldata(a, thetaE_);
    for (a.first(); !a.eof(); a.next())
        if (a.field(QStringLiteral("TIPO")).asInteger() == 1)
            calcolaZona();
    chiudiEdificio(radice);
}

}  // namespace

// The dwelling typology is tested before the category, so a zone that has both follows the
// typology. Categories are compared as exact text, spaces included.
double CalcolaApportiInterniZona(const QString &tipologiaApporti, const QString &categoriaZona, double a, double attuale)
{
    const auto tra = [&categoriaZona](std::initializer_list<const char *> categorie) {
        for (const char *c : categorie)
            if (categoriaZona == QLatin1String(c))
                return true;
        return false;
    };
    // The present value is the result when no rule matches. For the smaller dwellings the formula
    // at 100 m² gives 798.7 - 353 = 445.7 W.
    double apporti = attuale;
    if (tipologiaApporti == QStringLiteral(u"Abitazioni fino a 120m²"))
        apporti = 7.987 * a - 0.0353 * a * a;
    else if (tipologiaApporti == QStringLiteral(u"Abitazioni oltre 120m²"))
        apporti = 450;
    else if (tra({"E1 (3)", "E2", "E8", "E1 (A)"}))
        apporti = 6 * a;
    else if (tra({"E3", "E4 (1)", "E4 (2)", "E5"}))
        apporti = 8 * a;
    else if (tra({"E4 (3)", "E6 (1)"}))
        apporti = 10 * a;
    else if (tra({"E6 (3)", "E7"}))
        apporti = 4 * a;
    else if (tra({"E6 (2)"}))
        apporti = 5 * a;
    // The dwelling formula turns negative beyond about 226 m²: 250 m² would give -209.5 W and
    // yields 0. A negative or undefined present value ends as 0 as well.
    return (apporti < 0 || std::isnan(apporti)) ? 0.0 : apporti;
}

void CalcolaElementiDisperdenti(Pratica &pratica, const ArchiviCalcolo &archivi, const OpzioniElementiDisperdenti &opzioni)
{
    // A new object for each call, so that no sums or cached heights pass from one run to the next;
    // an exception from the run reaches the caller.
    Calcolo calcolo(pratica, opzioni, archivi);
    calcolo.esegui();
}
