// The building of the sample: a single-storey detached house of 12 × 9 m (walls 33 cm) with
// one heated zone of three rooms over a ventilated crawl space, a flat roof, every wall of the
// perimeter with its windows and door, the thermal bridges of corners, openings, roof and floor,
// and one plant with a condensing gas boiler for heating and hot water.

#include "esempio.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <cmath>

namespace esempio {

namespace {

constexpr double kAltezzaParete = 3.0;   // m, floor of the crawl space to roof
constexpr double kAltezzaVano = 2.7;     // m, net height of the rooms
constexpr double kAssorbimento = 0.6;    // medium-coloured plaster and roofing

struct Apertura {
    const char *codice, *descrizione;
    double larghezza, altezza, tendaggi;  // m, m, curtain factor (0 none)
};

struct Parete {
    const char *orientamento;
    double lunghezza;                     // m, external length
    std::initializer_list<Apertura> aperture;
};

struct Vano {
    const char *nome;
    double larghezza, profondita;         // m, net
    std::initializer_list<Parete> pareti;
    double tramezzo;                      // m of internal partition on this room's side, 0 none
    double angoli;                        // external corners of the room
};

class Elementi {
public:
    Elementi(Pratica &p, qint64 vano) : e_(p.DBISAMTableELEMENTI), orientamenti_(p.DBISAMTableORIENTAMENTO), vano_(vano) {}

    void aggiungi(schema::InitialRecord valori, const QString &orientamento = {})
    {
        e_.append();
        ImpostaValori(e_, {{"IDVANO", vano_}, {"PARETEINTERNA", false}, {"CONFINE", 0}, {"IDPARETE", 0},
                           {"ISMAINSTRU", false}, {"ESCLUDIDAVERIFICHE", false}});
        ImpostaValori(e_, valori);
        if (!orientamento.isEmpty()) {
            e_.field(QStringLiteral("ORIENTAMENTO")).setString(orientamento);
            if (orientamenti_.locate(QStringLiteral("ORIENTAMENTO"), orientamento.toUpper()))
                e_.field(QStringLiteral("COEFFICIENTEESPOSIZIONE")).setValue(orientamenti_.field(QStringLiteral("VALORE")).value());
        }
        e_.post();
        e_.edit();
        e_.field(QStringLiteral("ORDINE")).setInteger(e_.field(QStringLiteral("IDUNICO")).asInteger());
        e_.post();
    }

private:
    db::Table &e_;
    db::Table &orientamenti_;
    qint64 vano_;
};

void ponte(Elementi &el, const char *codice, const QString &descrizione, double lunghezza, double u1, double u2,
           const QString &orientamento)
{
    el.aggiungi({{"TIPO", 6}, {"CODICESTRUTTURA", QLatin1String(codice)}, {"DESCRIZIONE", descrizione},
                 {"LUNGHEZZAPONTE", lunghezza}, {"TRASMITTANZAU1", u1}, {"TRASMITTANZAU2", u2},
                 {"PTVALIDO", true}}, orientamento);
}

// Walls are entered with their net opaque area: the height is the one that gives the wall's
// gross area less its openings over its external length.
void vano(Pratica &p, qint64 idTerreno, const Vano &v)
{
    db::Table &albero = p.DBISAMTableEDIFICIO;
    const double superficie = std::round(v.larghezza * v.profondita * 100) / 100;
    const qint64 id = AppendiNuovoVano(p, QString::fromUtf8(v.nome));
    modifica(albero, {{"SUPERFICIENETTA", superficie}, {"ALTEZZAMEDIA", kAltezzaVano},
                      {"VOLUMENETTO", superficie * kAltezzaVano}, {"TEMPERATURAINTERNA", 20.0},
                      {"IDUNICOTERRENO", idTerreno}, {"SUPERFICIEVERSOTERRENO", superficie}});
    const double uParete = trasmittanza(p.DBISAMTableSTRUTTUREV, "STR.001");
    const double uCopertura = trasmittanza(p.DBISAMTableSTRUTTUREH, "SOL.002");
    const double uSolaio = trasmittanza(p.DBISAMTableSTRUTTUREH, "SOL.001");
    Elementi el(p, id);
    double perimetro = 0;
    for (const Parete &w : v.pareti) {
        const QString orientamento = QString::fromUtf8(w.orientamento);
        double aperture = 0;
        for (const Apertura &a : w.aperture)
            aperture += a.larghezza * a.altezza;
        el.aggiungi({{"TIPO", 3}, {"CODICESTRUTTURA", QStringLiteral("STR.001")},
                     {"DESCRIZIONE", QStringLiteral("Parete esterna ") + orientamento.toLower()},
                     {"DIMENSIONE", w.lunghezza}, {"ALTEZZA", (w.lunghezza * kAltezzaParete - aperture) / w.lunghezza},
                     {"TRASMITTANZAU1", uParete}, {"TILT", 90}, {"COEFFICIENTEASSORBIMENTOSOLARE", kAssorbimento},
                     {"OSTRUZIONIESTERNE", 0.0}, {"AGGETTIORIZZONTALI", 0.0}, {"AGGETTIVERTICALI", 0.0},
                     {"ELEMENTOVENTILATO", false}}, orientamento);
        for (const Apertura &a : w.aperture) {
            el.aggiungi({{"TIPO", 5}, {"CODICESTRUTTURA", QLatin1String(a.codice)},
                         {"DESCRIZIONE", QString::fromUtf8(a.descrizione) + QLatin1Char(' ') + orientamento.toLower()},
                         {"DIMENSIONE", a.larghezza}, {"ALTEZZA", a.altezza}, {"TILT", 90},
                         {"OSTRUZIONIESTERNE", 0.0}, {"AGGETTIORIZZONTALI", 0.0}, {"AGGETTIVERTICALI", 0.0},
                         {"FATTOREOMBREGGIATURA", 1.0}, {"FOMBREGGIATURA_VCELESTE", 1.0},
                         {"FATTORETENDAGGI", a.tendaggi}, {"EMISSIVITARADIAZIONIVETRI", 0.837}}, orientamento);
            ponte(el, "PTR.002", QStringLiteral("Perimetro ") + QString::fromUtf8(a.descrizione).toLower(),
                  2 * (a.larghezza + a.altezza), uParete, 0.0, orientamento);
        }
        perimetro += w.lunghezza;
    }
    const QString primo = QString::fromUtf8(v.pareti.begin()->orientamento);
    if (v.angoli > 0)
        ponte(el, "PTR.001", QStringLiteral("Angolo tra pareti esterne"), v.angoli * kAltezzaParete, uParete, uParete, primo);
    ponte(el, "PTR.003", QStringLiteral("Giunto tra parete e copertura"), perimetro, uParete, uCopertura, primo);
    ponte(el, "PTR.004", QStringLiteral("Giunto tra parete e solaio su vespaio"), perimetro, uParete, uSolaio, primo);
    if (v.tramezzo > 0)
        el.aggiungi({{"TIPO", 3}, {"CODICESTRUTTURA", QStringLiteral("STR.002")},
                     {"DESCRIZIONE", QStringLiteral("Tramezzo interno")}, {"DIMENSIONE", v.tramezzo},
                     {"ALTEZZA", kAltezzaVano}, {"TILT", 90}}, QStringLiteral("Parete Interna"));
    el.aggiungi({{"TIPO", 4}, {"CODICESTRUTTURA", QStringLiteral("SOL.002")},
                 {"DESCRIZIONE", QStringLiteral("Copertura piana")}, {"DIMENSIONE", superficie},
                 {"TIPOSOLAIO", QStringLiteral("3")}, {"TILT", 0}, {"COEFFICIENTEASSORBIMENTOSOLARE", kAssorbimento},
                 {"OSTRUZIONIESTERNE", 0.0}, {"AGGETTIORIZZONTALI", 0.0}, {"AGGETTIVERTICALI", 0.0},
                 {"ELEMENTOVENTILATO", false}});
}

bool vaiA(db::Table &albero, int tipo, const QString &descrizione)
{
    return albero.locate(QStringLiteral("TIPO;DESCRIZIONEBREVE"), {tipo, descrizione});
}

qint64 chiaveTerreno(Pratica &p)
{
    db::Table terreno(db::Database::openFolder(p.cArchivioPath), QStringLiteral("TERRENO"));
    terreno.open();
    terreno.first();
    return terreno.field(QStringLiteral("IDUNICO")).asInteger();
}

} // namespace

void edificio(Pratica &p)
{
    db::Table &albero = p.DBISAMTableEDIFICIO;
    vaiA(albero, 0, QStringLiteral("Edificio"));
    modifica(albero, {{"DESCRIZIONEBREVE", QStringLiteral("Casa unifamiliare")}});
    vaiA(albero, 10, QStringLiteral("Impianto"));
    modifica(albero, {{"DESCRIZIONEBREVE", QStringLiteral("Impianto di riscaldamento e ACS")},
                      // A distribution efficiency given as such, no row of the tables chosen.
                      {"METODO_ETAD", 2}, {"RENDIMENTODISTRIB", 0.95}, {"ETAD_TIPOIMPIANTO", QVariant()},
                      {"ETAD_TIPODISTRIBUZIONE", QVariant()}, {"ETAD_ISOLAMENTO", QVariant()},
                      // The radiators' circuit designed at 80/60 °C: 50 K between water and room.
                      {"ETAD_DELTATPROGETTO", 50.0},
                      // No pipe list: the hot-water losses come from the tabulated fractions.
                      {"METODO_ETADW", 2}});
    const qint64 impianto = albero.field(QStringLiteral("IDUNICO")).asInteger();
    AppendiNuovoGeneratore(p, QStringLiteral("Caldaia murale a condensazione"), QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"),
                           true, true, false, -1);
    modifica(p.DBISAMTableGENERATORE, {{"POTENZANOMINALE", 24.0}, {"POTENZANOMINALEUTILE", 23.5},
                                       {"COMBUSTIBILE", QStringLiteral("Metano")},
                                       // The maker's declared seasonal efficiency: the tables of the
                                       // tabulated method are not in the shared archives.
                                       {"METODO_ETAGN", 2}, {"ETAGN", 0.97},
                                       {"ACSETAGNPRODUTTORE", true}, {"ACSETAGN", 0.90}});

    vaiA(albero, 0, QStringLiteral("Casa unifamiliare"));
    AppendiZonaProgetto(p, QStringLiteral("Abitazione"), false);
    const qint64 zona = albero.field(QStringLiteral("IDUNICO")).asInteger();
    modifica(albero, {
        {"CATEGORIAZONA", QStringLiteral("E1 (1)")}, {"TIPOLOGIAAPPORTI", QString::fromUtf8("Abitazioni fino a 120m²")},
        {"TEMPERATURAINTERNA", 20.0}, {"ALTEZZAMEDIA", kAltezzaVano},
        {"TIPOVENTILAZIONE", QStringLiteral("1")}, {"VENTILAZIONEPERVANO", false},
        {"TASSORICAMBIOARIA", 0.5}, {"VENTILAZIONEFVET", 0.6}, {"VENTILAZIONE_QVE_EXT", 0.0},
        {"INTONACI", QStringLiteral("2")}, {"PAVIMENTI", QStringLiteral("3")},
        {"ISOLAMENTO", QStringLiteral("2")}, {"PARETIESTERNE", QStringLiteral("2")},
        {"ZONACONACS", true}, {"NUMEROBAGNI", 1},
    });
    const qint64 terreno = chiaveTerreno(p);
    constexpr Apertura finestra{"INF.001", "Finestra", 1.2, 1.4, 0.7};
    constexpr Apertura portaFinestra{"INF.002", "Porta finestra", 1.2, 2.2, 0.7};
    constexpr Apertura ingresso{"INF.003", "Portoncino d'ingresso", 1.0, 2.2, 0.0};
    constexpr Apertura finestraBagno{"INF.001", "Finestra del bagno", 0.6, 1.0, 0.0};
    const Vano vani[] = {
        {"Soggiorno e cucina", 6.60, 8.34, {
             {"Sud", 6.98, {portaFinestra, finestra}},
             {"Ovest", 9.00, {finestra}},
             {"Nord", 6.98, {ingresso}},
         }, 8.34, 2},
        {"Camera da letto", 4.64, 5.00, {
             {"Sud", 5.02, {finestra}},
             {"Est", 5.38, {finestra}},
         }, 4.64, 1},
        {"Bagno", 4.64, 3.24, {
             {"Nord", 5.02, {finestraBagno}},
             {"Est", 3.62, {}},
         }, 0, 1},
    };
    for (const Vano &v : vani) {
        albero.locate(QStringLiteral("IDUNICO"), zona);
        vano(p, terreno, v);
    }

    db::Table &link = p.DBISAMTableIMPIANTIPERZONA;
    if (link.locate(QStringLiteral("IDZONA;IDIMPIANTO"), {zona, impianto}))
        modifica(link, {
            {"RSC", true}, {"ACS", true}, {"CALCOLOTERMINALI", false}, {"POTENZATERMICA_PRG", 6.0},
            {"TIPOEMISSIONE", 6}, {"ALTEZZALOCALI", kAltezzaVano}, {"METODO_ETAE", 0}, {"METODO_ETAR", 0},
            {"SISTEMAREGOLAZIONE", QStringLiteral("Solo climatica (con sonda esterna)")},
            {"ENERGIAEMISSIONE", 0}, {"ENERGIAPOMPE", 40}, {"VELOCITAPOMPA", 1.0},
        });
}

} // namespace esempio
