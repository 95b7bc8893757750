// The envelope components of the sample: structures computed from their layers (layer values
// typical of the materials, illustrative; an internal door among them that the house does not
// use), window and door types described piece by piece, the thermal bridges of the façade and
// the ventilated crawl space under the ground floor.

#include "esempio.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <algorithm>
#include <cmath>

namespace esempio {

namespace {

struct Strato {
    const char *codice;
    int spessore;           // mm
    double conduttanza;     // W/m²K
    double massaVolumica;   // kg/m³
    double caloreSpecifico; // J/kgK
    const char *descrizione;
    double permeabilita;    // vapour permeability δ, 10⁻¹² kg/(m s Pa)
};

// The layer's item in the project's copy of the archive its code names (materials, floor or wall
// blocks), with the layer's own values: the checks that refresh a layer from its item (the
// hygrometric one) then find the same material.
void voceArchivio(Pratica &p, const Strato &s)
{
    const QString codice = QLatin1String(s.codice);
    const bool materiale = codice.startsWith(QLatin1String("MAT."));
    const QString tabella = materiale                                  ? QStringLiteral("MATERIALI")
                            : codice.startsWith(QLatin1String("SOL.")) ? QStringLiteral("SOLAI")
                                                                       : QStringLiteral("MURATURE");
    db::Table t(db::Database::openFolder(p.cArchivioPath), tabella);
    t.open();
    if (t.locate(QStringLiteral("CODICE"), codice))
        return;
    // the sample's own group of the archive, after the shipped ones
    if (!t.locate(QStringLiteral("DESCRIZIONEBREVE;TIPO"), {QStringLiteral("Casa di esempio"), 0}))
        aggiungi(t, {{"PADRE", 0}, {"ORDINE", t.recordCount() + 1}, {"TIPO", 0},
                     {"DESCRIZIONEBREVE", QStringLiteral("Casa di esempio")}, {"SELEZIONATO", -1}});
    const qint64 gruppo = t.field(QStringLiteral("IDUNICO")).asInteger();
    const double lambda = s.conduttanza * s.spessore / 1000.0;
    const QString descrizione = QString::fromUtf8(s.descrizione);
    aggiungi(t, {{"PADRE", gruppo}, {"ORDINE", t.recordCount() + 1}, {"TIPO", 1}, {"CODICE", codice},
                 {"DESCRIZIONEBREVE", descrizione}, {"DESCRIZIONEESTESA", descrizione},
                 {"MASSAVOLUMICA", s.massaVolumica}, {"CALORESPECIFICO", s.caloreSpecifico},
                 {"PERMEABILITA1", s.permeabilita}, {"RESISTENZAVAPORE", 193.0 / s.permeabilita},
                 {"TIPOFORMULACONDENSA", 0}, {"SELEZIONATO", 0}});
    if (materiale)
        modifica(t, {{"CONDUTTIVITAINDICATIVA", lambda}, {"MAGGIORAZIONE", 0}, {"CONDUTTIVITAUTILE", lambda}});
    else
        modifica(t, {{"SPESSORE", s.spessore}, {"MASSASUPERFICIALE", s.massaVolumica * s.spessore / 1000.0},
                     {"CONDUTTIVITATERMICA", lambda}});
}

// A structure and its layers, first layer next to the internal surface; the layer sums are stored
// as the structure's own values so that the structure reads right before it is recalculated.
void struttura(Pratica &p, db::Table &strutture, const QString &tabellaStrati, int ordine, const char *codice,
               const char *descrizione, const char *tipologia, const char *tipoSolaio, double rsi, double rse,
               std::initializer_list<Strato> strati)
{
    double r = rsi + rse, massa = 0;
    int spessore = 0;
    for (const Strato &s : strati) {
        r += 1.0 / s.conduttanza;
        massa += s.massaVolumica * s.spessore / 1000.0;
        spessore += s.spessore;
    }
    const qint64 id = aggiungi(strutture, {
        {"PADRE", 0}, {"ORDINE", ordine}, {"TIPO", 1}, {"CODICE", QLatin1String(codice)},
        {"DESCRIZIONEBREVE", QString::fromUtf8(descrizione)}, {"TIPOLOGIA", QString::fromUtf8(tipologia)},
        {"STRUTTURACALCOLATA", true}, {"SPESSORE", spessore}, {"RESISTENZA", r}, {"TRASMITTANZA", 1.0 / r},
        {"MASSASUPERFICIALE", massa}, {"ADDUTTANZAINTERNA", 1.0 / rsi}, {"ADDUTTANZAESTERNA", 1.0 / rse},
    });
    if (*tipoSolaio)
        modifica(strutture, {{"TIPOSOLAIO", QLatin1String(tipoSolaio)}});
    db::Table righe(db::Database::openFolder(p.cArchivioPath), tabellaStrati);
    righe.open();
    int n = 0;
    for (const Strato &s : strati) {
        voceArchivio(p, s);
        aggiungi(righe, {
            {"IDUNICOSTRUTTURA", id}, {"ORDINE", ++n}, {"CODICESTRATO", QLatin1String(s.codice)},
            {"SPESSORE", s.spessore}, {"CONDUTTANZAUNITARIA", s.conduttanza}, {"RESISTENZATERMICA", 1.0 / s.conduttanza},
            {"MASSAVOLUMICA", s.massaVolumica}, {"CALORESPECIFICO", s.caloreSpecifico},
            {"MASSASUPERFICIALE", s.massaVolumica * s.spessore / 1000.0}, {"CONSIDERAMS", true},
        });
    }
}

// Layers: conductance = λ / thickness of the material; permeabilities of EN ISO 10456 (μ = 193 / δ).
constexpr Strato kIntonacoInterno{"MAT.101", 15, 0.70 / 0.015, 1400, 1000, "Intonaco interno di calce e gesso", 18.0};
constexpr Strato kIntonacoEsterno{"MAT.102", 15, 0.90 / 0.015, 1800, 1000, "Intonaco esterno di calce e cemento", 10.0};
constexpr Strato kMassetto{"MAT.104", 50, 1.40 / 0.050, 2000, 1000, "Massetto in calcestruzzo", 2.5};

void strutture(Pratica &p)
{
    db::Table &v = p.DBISAMTableSTRUTTUREV;
    struttura(p, v, QStringLiteral("STRATISTRUTTUREV"), 1, "STR.001",
              "Muratura in blocchi di laterizio alveolato 30 cm intonacata", "Parete", "", 0.13, 0.04, {
                  kIntonacoInterno,
                  {"MUR.101", 300, 0.683, 800, 1000, "Blocco in laterizio alveolato 30 cm", 19.3},
                  kIntonacoEsterno,
              });
    struttura(p, v, QStringLiteral("STRATISTRUTTUREV"), 2, "STR.002",
              "Tramezzo in laterizio forato 8 cm intonacato", "Parete", "", 0.13, 0.13, {
                  kIntonacoInterno, {"MUR.102", 80, 5.0, 775, 1000, "Laterizio forato 8 cm", 19.3}, kIntonacoInterno,
              });
    // Used by no element of the house: there for the doors of a plan drawn in the CAD program.
    struttura(p, v, QStringLiteral("STRATISTRUTTUREV"), 3, "STR.003", "Porta interna in legno tamburato", "Porta", "",
              0.13, 0.13, {
                  {"MAT.108", 45, 0.12 / 0.045, 450, 1600, "Pannello in legno di abete tamburato", 3.86},
              });
    db::Table &h = p.DBISAMTableSTRUTTUREH;
    struttura(p, h, QStringLiteral("STRATISTRUTTUREH"), 1, "SOL.001",
              "Solaio su vespaio aerato in laterocemento isolato", "Pavimento", "1", 0.17, 0.17, {
                  {"MAT.103", 10, 1.0 / 0.010, 2300, 840, "Piastrelle in ceramica", 0.965},
                  kMassetto,
                  {"MAT.105", 60, 0.035 / 0.060, 25, 1450, "Polistirene espanso", 4.0},
                  {"SOL.101", 200, 3.0, 1100, 840, "Solaio in laterocemento 16+4", 20.0},
              });
    struttura(p, h, QStringLiteral("STRATISTRUTTUREH"), 2, "SOL.002",
              "Copertura piana in laterocemento isolata", "Copertura", "3", 0.10, 0.04, {
                  kIntonacoInterno,
                  {"SOL.102", 240, 2.78, 1000, 840, "Solaio in laterocemento 20+4", 20.0},
                  kMassetto,  // delle pendenze
                  {"MAT.106", 100, 0.034 / 0.100, 35, 1450, "Polistirene estruso", 1.3},
                  {"MAT.107", 8, 0.17 / 0.008, 1100, 1000, "Guaina bituminosa", 0.00386},
              });
}

struct Telaio {
    int superiore, inferiore, laterale, centrale, ante;
};

// A window or door type: sizes in mm. Its geometry, Ug, Uf and Uw are those the window
// calculation gives for these data (EN ISO 10077-1), so the type reads right before it runs.
void infisso(Pratica &p, int ordine, const char *codice, const char *descrizione, int larghezza, int altezza,
             Telaio t, int altezzaOpaco, double ug, double uf, double up, double psi, double g, bool tapparelle)
{
    const double d = altezza - t.superiore - t.inferiore;
    const double luce = larghezza - 2.0 * t.laterale - t.centrale * (t.ante - 1);
    const double af = (double(larghezza) * (t.superiore + t.inferiore) + 2 * d * t.laterale
                       + d * t.centrale * (t.ante - 1)) / 1e6;
    const double ap = altezzaOpaco * luce / 1e6;
    const double pp = altezzaOpaco > 0 ? (2.0 * altezzaOpaco + 2 * luce / t.ante) * t.ante / 1000 : 0;
    const double aw = double(larghezza) * altezza / 1e6;
    const double ag = std::max(0.0, std::round((aw - af - ap) * 1e6) / 1e6);  // a full panel leaves no glass
    const double hVetro = d - altezzaOpaco;
    const double pg = ag > 0 ? (2 * hVetro * t.ante + luce * 2) / 1000 : 0;
    const double uw = (ag * ug + af * uf + ap * up + pg * psi) / aw;
    db::Table &inf = p.DBISAMTableINFISSI;
    aggiungi(inf, {
        {"PADRE", 0}, {"ORDINE", ordine}, {"TIPO", 1}, {"CODICE", QLatin1String(codice)},
        {"DESCRIZIONEBREVE", QString::fromUtf8(descrizione)},
        {"INFISSOCALCOLATO", true}, {"INFISSODOPPIO", false},
        {"LARGHEZZAINFISSO", larghezza}, {"ALTEZZAINFISSO", altezza}, {"ALTEZZAOPACO", altezzaOpaco},
        {"DIMTELAIOSUPERIORE", t.superiore}, {"DIMTELAIOINFERIORE", t.inferiore},
        {"DIMTELAIOLATERALE", t.laterale}, {"DIMTELAIOCENTRALE", t.centrale}, {"NUMEROANTE", t.ante},
        {"NUMTRAVERSE", 0}, {"DIMTRAVERSE", 0}, {"DIMTELAIOSUPOPACO", 0}, {"SOPRALUCEALTEZZA", 0},
        {"SUPERFICIEINFISSO", aw}, {"SUPERFICIEVETRO", ag}, {"SUPERFICIETELAIO", af}, {"SUPERFICIEOPACO", ap},
        {"PERIMETROVETRO", pg}, {"PERIMETROOPACO", pp},
        {"COEFTRASMITTANZAVETRO", ug}, {"COEFTRASMITTANZATELAIO", uf}, {"COEFTRASMITTANZAOPACO", up},
        {"TRASMITTANZADISTANZIAVETRO", psi}, {"CONDUTTIVITATERMICA", uw},
        {"FATTORETELAIO", ag / aw}, {"TRASMISSIONESOLAREVETRO", g}, {"TRASMISSIONESOLARETOTALE", g},
        {"EMISSIVITARADIAZIONIVETRI", 0.837},
        {"CONSIDERATAPPARELLE", tapparelle},
    });
    if (ag > 0)
        modifica(inf, {
            {"TIPOCALCOLOVETRO", 1}, {"TIPOVETRO", QStringLiteral("Doppio")},
            {"DIMVETROINTERNO", 4}, {"DIMVETROMEDIANO", 4}, {"DIMVETROESTERNO", 0},
            {"TIPOGASINTERCAPVETRO1", 2}, {"DIMINTERCAPVETRO1", 16}, {"EMISSIVITAINTERCAPVETRO1", 5},
            {"TIPOCALCOLOTELAIO", 1}, {"MATERIALETELAIO", 7},
        });
    else  // an opaque door: frame and panel as declared by the maker
        modifica(inf, {{"TIPOCALCOLOVETRO", 3}, {"TIPOCALCOLOTELAIO", 3}, {"MATERIALETELAIO", 1},
                       {"EMISSIVITARADIAZIONIVETRI", 0.9}});
    if (tapparelle)
        modifica(inf, {
            {"TIPOTAPPARELLE", QStringLiteral("Legno e plastica senza schiuma")},
            {"PERMEABILITAARIATAPP", QStringLiteral("Media")}, {"RESISTENZAAGGIUNTIVATAPP", 0.19},
            {"FSHUT", 0.5}, {"ORETAPPARELLE", 12},
        });
}

void infissi(Pratica &p)
{
    const Telaio pvc{80, 80, 80, 120, 2};
    infisso(p, 1, "INF.001", "Finestra in PVC a due ante, vetrocamera basso emissivo 4-16-4 argon",
            1200, 1400, pvc, 0, 1.1, 1.8, 0, 0.06, 0.60, true);
    infisso(p, 2, "INF.002", "Porta finestra in PVC a due ante, vetrocamera basso emissivo 4-16-4 argon",
            1200, 2200, pvc, 0, 1.1, 1.8, 0, 0.06, 0.60, true);
    infisso(p, 3, "INF.003", "Portoncino d'ingresso in legno con pannello coibentato",
            1000, 2200, {90, 0, 90, 0, 1}, 2110, 0, 2.0, 1.2, 0, 0, false);
}

// Thermal bridges by their two-dimensional coupling coefficient less the one-dimensional terms
// of the structures they join (U of the wall, roof and floor above).
void pontiTermici(Pratica &p)
{
    struct Ponte {
        const char *codice, *descrizione;
        double l2d, misura1, u1, misura2, u2;
    };
    const double uParete = trasmittanza(p.DBISAMTableSTRUTTUREV, "STR.001");
    const double uCopertura = trasmittanza(p.DBISAMTableSTRUTTUREH, "SOL.002");
    const double uSolaio = trasmittanza(p.DBISAMTableSTRUTTUREH, "SOL.001");
    const Ponte ponti[] = {
        {"PTR.001", "Angolo tra pareti esterne", 1.092, 1.0, uParete, 1.0, uParete},
        {"PTR.002", "Perimetro del serramento: davanzale, spalle e architrave", 0.748, 1.0, uParete, 0.0, 0.0},
        {"PTR.003", "Giunto tra parete esterna e copertura piana", 1.18, 1.0, uParete, 1.0, uCopertura},
        {"PTR.004", "Giunto tra parete esterna e solaio su vespaio", 1.10, 1.0, uParete, 1.0, uSolaio},
    };
    int ordine = 0;
    for (const Ponte &x : ponti) {
        const double psi = x.l2d - (x.misura1 * x.u1 + x.misura2 * x.u2);
        aggiungi(p.DBISAMTablePONTITERMICI, {
            {"PADRE", 0}, {"ORDINE", ++ordine}, {"TIPO", 1}, {"CODICE", QLatin1String(x.codice)},
            {"DESCRIZIONEBREVE", QString::fromUtf8(x.descrizione)},
            {"COEFFICIENTELINEICO", x.l2d}, {"MISURAINTERNA1", x.misura1}, {"MISURAINTERNA2", x.misura2},
            {"TRASMITTANZAU1", x.u1}, {"TRASMITTANZAU2", x.u2}, {"TRASMITTANZALINEICA", psi},
            {"PTVALIDO", true},
        });
    }
}

// Suspended floor over a ventilated crawl space of 40 cm under the whole house (12 × 9 m).
void vespaio(Pratica &p)
{
    db::Table terreno(db::Database::openFolder(p.cArchivioPath), QStringLiteral("TERRENO"));
    terreno.open();
    aggiungi(terreno, {
        {"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 3}, {"DESCRIZIONE", QStringLiteral("Vespaio aerato sotto il piano terra")},
        {"AREA", 108.0}, {"PERIMETRO", 42.0}, {"SPESSOREPARETI", 0.33}, {"CONDUTTIVITATERRENO", 2.0},
        {"RESISTENZAVERSOTERRENO", 0.0}, {"TRASMITTANZAPAVIMENTO", trasmittanza(p.DBISAMTableSTRUTTUREH, "SOL.001")},
        {"ALTEZZAPAVIMENTO", 0.4}, {"TRASMITTANZAPARETIINTERCAP", 1.5}, {"AREAAPERTURE", 0.003},
        {"VELOCITAVENTO", 1.5}, {"COEFFICIENTEVENTO", 0.05},
        {"CODICESOLAIO", QStringLiteral("SOL.001")}, {"CODICEPARETE", QStringLiteral("STR.001")},
    });
}

} // namespace

void componenti(Pratica &p)
{
    strutture(p);
    infissi(p);
    pontiTermici(p);
    vespaio(p);
}

} // namespace esempio
