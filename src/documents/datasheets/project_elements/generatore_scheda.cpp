/*
 * Turns the current row of the generator table into the ordered list of label, value and unit rows
 * that a generator sheet shows. ContenutoSchedaGeneratore picks one section function by the stored
 * kind, and that function appends its rows to a shared Sezione; RigheFinali then adds the closing
 * rows, and the list is moved into the result. The order of the calls is therefore the order of
 * the rows on the sheet. The print and composition variants share this code and differ in a few
 * labels and in how some values are converted.
 */
#include "documents/datasheets/project_elements/generatore_scheda.h"

#include "platform/db/database.h"

#include <array>

namespace {

const QString kKw = QStringLiteral("kW");
// Holds the unit watt, while kKw holds the kilowatt; the two names are easy to swap, and a swap
// would mislabel a value by a factor of a thousand.
const QString kW = QStringLiteral("W");
const QString kCelsius = QStringLiteral("°C");
const QString kGradi = QStringLiteral("°");

// Collects the rows of one sheet while reading the generator's fields. It keeps only a reference
// to the table, which must outlive it and stay on the same row until the last section function has
// run.
class Sezione {
public:
    Sezione(db::Table &g, Supporto s) : g_(g), stampa_(s == Supporto::Stampa) {}

    db::Field campo(const char *nome) { return g_.field(QLatin1String(nome)); }
    qint64 intero(const char *nome) { return campo(nome).asInteger(); }
    bool stampa() const { return stampa_; }

    // Reads the value from the generator row by field name. testoInStampa is handed on to
    // ValoreScheda::DiCampo and changes nothing in the label or unit.
    void numero(const QString &etichetta, const char *nome, const QString &unita = {}, bool testoInStampa = false)
    {
        righe.push_back({etichetta, ValoreScheda::DiCampo(campo(nome), testoInStampa), unita});
    }
    // For values that live in another table, such as DATI or COGENERATORI; the caller passes the
    // field itself.
    void numero(const QString &etichetta, const db::Field &campo, const QString &unita = {})
    {
        righe.push_back({etichetta, ValoreScheda::DiCampo(campo), unita});
    }
    void testo(const QString &etichetta, const QString &testo, const QString &unita = {})
    {
        righe.push_back({etichetta, ValoreScheda::DiTesto(testo), unita});
    }

    // Public because RigheFinali appends a computed number directly and ContenutoSchedaGeneratore
    // moves the list out at the end.
    RigheScheda righe;

private:
    db::Table &g_;
    bool stampa_;
};

QString Scelta(bool primo, const char *si, const char *no) { return QString::fromUtf8(primo ? si : no); }

// Also serves as the section for kinds that have none of their own. Heat outputs are labelled in
// kilowatts but the auxiliaries in watts.
void SezioneCaldaia(Sezione &s)
{
    s.numero(QStringLiteral("Potenza termica utile nominale"), "POTENZANOMINALE", kKw);
    s.numero(QStringLiteral("Potenza termica utile a carico intermedio"), "POTENZANOMINALEINT", kKw);
    s.numero(QStringLiteral("Potenza elettrica ausiliari (a carico nominale)"), "ENERGIABRUCIATORE", kW);
    s.numero(QStringLiteral("Potenza elettrica ausiliari (a carico intermedio)"), "ENERGIABRUCIATOREINT", kW);
    s.numero(QStringLiteral("Potenza elettrica ausiliari (a carico nullo)"), "ENERGIABRUCIATOREZERO", kW);
    s.numero(QStringLiteral("Rendimento utile al 100% di potenza"), "RENDIMENTOUTILE100", QStringLiteral("%"));
    s.numero(QStringLiteral("Rendimento utile al 30% di potenza"), "RENDIMENTOUTILE30", QStringLiteral("%"));
}

// Used when METODO_PDC is "1". One flag, compressione, decides both the name of the efficiency
// figure and the pump type shown further down, so the two rows always agree.
void SezionePompaTipoA(Sezione &s)
{
    // Any other text, an empty one included, is shown as an absorption pump.
    const bool compressione = s.campo("PDC_TIPOLOGIAPOMPA").asString() == QLatin1String("1");
    s.numero(QStringLiteral("Potenza nominale utile"), "POTENZANOMINALE", kKw);
    s.numero(Scelta(compressione, "C.O.P. pompa di calore", "G.U.E. pompa di calore"), "COPPOMPA");
    s.numero(QStringLiteral("Potenza elettrica ausiliari"), "PDC_PN_AUX_ESTERNI", kW);
    s.numero(QStringLiteral("Temperatura minima di Cut-Off"), "PDC_T_FREDDA_OFF", kCelsius, true);
    s.numero(QStringLiteral("Temperatura massima di Cut-Off"), "PDC_T_CALDA_OFF", kCelsius, true);
    s.numero(QStringLiteral("Temperatura della Sorgente Fredda"), "PDC_T_SORGFREDDA", kCelsius, true);
    s.numero(QStringLiteral("Temperatura del Pozzo Caldo"), "PDC_T_POZZOCALDO_H", kCelsius, true);
    // The search text stops before the final accented letter, so the fuel is recognised whether it
    // was stored with the accent, with an apostrophe or with a plain A.
    const bool elettrico = s.campo("COMBUSTIBILE").asString().toUpper().contains(QLatin1String("ELETTRICIT"));
    s.testo(QStringLiteral("Tipo motore"), Scelta(elettrico, "Elettrico", "Endotermico"));
    s.testo(QStringLiteral("Tipo pompa"), Scelta(compressione, "Compressione", "Assorbimento"));
    static const std::array<const char *, 4> sorgenti = {"Aria interna", "Aria esterna", "Acqua", "Terreno/Roccia"};
    // Only the first character of the stored code counts. A code starting with "2" gives n = 2 and
    // picks sorgenti[1], "Aria esterna"; an empty code gives 0.
    const QString codice = s.campo("PDC_FONTESORGFREDDA").asString().left(1);
    const int n = codice.isEmpty() ? 0 : codice[0].unicode() - '0';
    // Anything outside 1 to 4, such as a code starting with a letter, keeps the row but leaves its
    // value blank instead of reading past the array.
    s.testo(QStringLiteral("Sorgente fredda"), n >= 1 && n <= 4 ? QString::fromUtf8(sorgenti[size_t(n - 1)]) : QString());
}

// Used for every METODO_PDC other than "1". The absorbed electrical power is labelled in kilowatts
// here, unlike the auxiliaries of the other heat pump section.
void SezionePompaTipoB(Sezione &s)
{
    s.numero(QStringLiteral("Potenza termica resa"), "POTENZANOMINALE", kKw);
    s.numero(QStringLiteral("Potenza elettrica assorbita"), "PDC_POTENZAELETTRICAASSOR", kKw);
    s.numero(QStringLiteral("C.O.P. pompa di calore"), "COPPOMPA");
    s.numero(QStringLiteral("Portata d'aria max"), "PDC_PORTATAARIAMAX", QStringLiteral("m³/h"), true);
    s.numero(QStringLiteral("Dispersione termica accumulatore (K_boll)"), "ACCUMULATOREACSKBOLL", QStringLiteral("W/K"), true);
    s.numero(QStringLiteral("Temperatura minima aria ingresso"), "PDC_TEMPMINIMAARIA", kCelsius, true);
    s.numero(QStringLiteral("Temperatura massima aria ingresso"), "PDC_TEMPMAXARIA", kCelsius, true);
    s.numero(QStringLiteral("Temperatura massima acqua prodotta solo pompa"), "PDC_TEMPMAXACQUAPOMPA", kCelsius, true);
    s.numero(QStringLiteral("Temperatura massima acqua prodotta con resistenza"), "PDC_TEMPMAXACQUARESISTENZA", kCelsius, true);
}

void SezioneTeleriscaldamento(Sezione &s)
{
    s.numero(QStringLiteral("Potenza nominale della sottostazione"), "POTENZANOMINALE", kKw);
    // The loss factor is listed only when the project declares it known; otherwise the sheet has
    // one row less.
    if (s.campo("TR_KSS_NOTO").asBool())
        s.numero(QStringLiteral("Fattore di perdita della sottostazione"), "TR_KSS", QStringLiteral("W/K"));
    s.numero(QStringLiteral("Temperatura media del fluido termovettore sottostazione"), "TR_TETA_SS_W", kCelsius);
    s.numero(QStringLiteral("Fattore di conversione energia termica in energia primaria"), "FC_EPNR");
}

// Rows 1 to 4 of the photovoltaic and solar thermal sections; the photovoltaic prints its own
// values as the fields' texts.
void Orientamento(Sezione &s, db::Table &dati, const QString &azimut, bool testoInStampa)
{
    s.numero(QStringLiteral("Inclinazione"), "INCLINAZIONE", kGradi, testoInStampa);
    s.numero(azimut, "AZIMUT", kGradi, testoInStampa);
    s.numero(QStringLiteral("Fattore di ombreggiatura (0..1)"), "FATTOREOMBREGGIATURA", {}, testoInStampa);
    // The reflectance belongs to the project, not to the generator, so it is read from DATI.
    s.numero(QStringLiteral("Riflettanza superficie circostante"), dati.field(QStringLiteral("RIFLETTANZACIRCOSTANTE")));
}

void SezioneFotovoltaico(Sezione &s, db::Table &dati)
{
    // The azimuth label depends on the output, while the solar thermal section uses the longer
    // form in both.
    Orientamento(s, dati, s.stampa() ? QStringLiteral("Angolo azimutale") : QStringLiteral("Azimut"), true);
    s.numero(QStringLiteral("Superficie di captazione al netto del telaio"), "FV_SUPERFICIE", QStringLiteral("m²"), true);
    s.numero(QStringLiteral("Fattore di efficienza"), "FV_FATTOREEFFICIENZA", {}, true);
    s.numero(QStringLiteral("Fattore di potenza"), "FV_FATTOREPOTENZA", QStringLiteral("kW/m²"), true);
}

// METODO_SOLARE splits the section in two: method 1 lists only descriptive choices and returns
// early, any other value lists the collector's figures.
void SezioneSolareTermico(Sezione &s, db::Table &dati)
{
    Orientamento(s, dati, QStringLiteral("Angolo azimutale"), false);
    // The same code is worded differently by the two methods: 1 reads as preheating only under
    // method 1 and as a system connected to a storage tank otherwise.
    const qint64 sistema = s.intero("ST_TIPOSISTEMA");
    if (s.intero("METODO_SOLARE") == 1) {
        s.testo(QStringLiteral("Tipo di sistema"), Scelta(sistema == 1, "Sistema collegato ad accumulo (solo preriscaldamento)",
                                                         "Sistema collegato ad accumulo (con integrazione termica)"));
        s.testo(QStringLiteral("Tipo di circolazione"), Scelta(s.intero("ST_TIPOCIRCOLAZIONE") == 1, "Naturale", "Forzata"));
        // The pipe rows appear only for system 2, the one described as having thermal integration.
        if (sistema == 2) {
            s.testo(QStringLiteral("Isolamento delle tubazioni"),
                    Scelta(s.intero("ST_TUBAZIONIISOLAMENTO") == 1, "Isolate", "Non isolate"));
            s.testo(QStringLiteral("Ubicazione delle tubazioni"),
                    Scelta(s.intero("ST_TUBAZIONIUBICAZIONE") == 1, "In ambiente riscaldato", "Esterno"));
        }
        return;
    }
    const QString dispersione = QStringLiteral("W/(m²K)");
    s.numero(QStringLiteral("Superficie di apertura collettore solare"), "ST_SUPERFICIE", QStringLiteral("m²"));
    s.numero(QStringLiteral("Capacità nominale di accumulo"), "ST_VOLUMEACCUMULO", QStringLiteral("l"));
    s.numero(QStringLiteral("Rendimento del collettore a perdite nulle"), "ST_ETAPERDITEZERO");
    s.numero(QStringLiteral("Coefficiente di primo ordine di dispersione del collettore"), "ST_A1", dispersione);
    s.numero(QStringLiteral("Coefficiente di secondo ordine di dispersione del collettore"), "ST_A2", dispersione);
    s.numero(QStringLiteral("Modificatore dell'angolo di incidenza"), "ST_IAM", kGradi);
    // Exactly one of the two rows is added: the exchanger's coefficient when the circuit's
    // efficiency is calculated, or the efficiency itself when it is not.
    if (s.campo("ST_ETALOOP_CALCOLATO").asBool())
        s.numero(QStringLiteral("Coefficiente di scambio termico dello scambiatore"), "ST_UST", QStringLiteral("W/K"));
    else
        s.numero(QStringLiteral("Rendimento totale del circuito"), "ST_ETALOOP");
    s.numero(QStringLiteral("Volume riscaldato del sistema di backup"), "ST_VOLUMEBACKUP", QStringLiteral("l"));
    s.numero(QStringLiteral("Potenza nominale complessiva dei circolatori"), "ST_WAUX", kW);
    s.numero(QStringLiteral("Ore annuali di funzionamento del circolatore"), "ST_TAUX", QStringLiteral("h"));
    s.testo(QStringLiteral("Tipo di sistema"),
            Scelta(sistema == 1, "Sistema collegato ad accumulo", "Sistema diretto (riscaldamento a pannelli)"));
    // Exact comparison works because 1 and 0.75 have exact binary forms. The value 0.30 has none,
    // but it needs no test since it is the remaining case; any other number, zero included, also
    // reads as emergency only.
    const double controllo = s.campo("ST_COEFFCONTROLLO").asDouble();
    s.testo(QStringLiteral("Tipo di integrazione (coefficiente di controllo)"),
            controllo == 1      ? QStringLiteral("Integrazione permanente (x=1,00)")
            : controllo == 0.75 ? QStringLiteral("Integrazione solo notturna (x=0,75)")
                                : QStringLiteral("Integrazione di sola emergenza (x=0,30)"));
}

// Lists the general data from the generator row, then a numbered group of rows for each active
// unit found in COGENERATORI.
void SezioneCogeneratore(Sezione &s, db::Table &g)
{
    const qint64 metodo = s.intero("CG_METODOCALCOLO");
    s.testo(QStringLiteral("Metodo di calcolo:"), Scelta(metodo == 1, "Metodo A - Contributo frazionale mensile",
                                                         "Metodo B - Profilo del giorno tipo mensile"));
    s.numero(QStringLiteral("Temperatura dell'acqua di mandata:"), "B2_TMANDATAESERCIZIO", kCelsius);
    s.numero(QStringLiteral("Temperatura dell'acqua di ritorno:"), "B2_TRITORNOESERCIZIO", kCelsius);
    s.numero(QStringLiteral("Potenza elettrica del circolatore:"), "ENERGIAPOMPE", kW);
    // Without pump power the speed row stays but its value is blank, since a speed would describe
    // a pump that is not there.
    const bool pompa = s.intero("ENERGIAPOMPE") > 0;
    s.testo(QStringLiteral("Velocità del circolatore:"),
            pompa ? Scelta(s.campo("VELOCITAPOMPA").asDouble() == 1, "Costante", "Variabile") : QString());
    // Every code other than 1 and 2, an unset one included, is shown as a Stirling engine.
    const qint64 motore = s.intero("CG_TIPOMOTORE");
    s.testo(QStringLiteral("Tipo motore:"), motore == 1   ? QStringLiteral("Motore a combustione interna")
                                            : motore == 2 ? QStringLiteral("Turbina a gas")
                                                          : QStringLiteral("Motore Stirling"));
    // A database without the units table still gives a valid sheet, made of the general rows
    // alone.
    if (!g.database() || !g.database()->tableExists(QStringLiteral("COGENERATORI")))
        return;
    // A local cursor, so the range set on it ends with this function and disturbs no other user of
    // the table.
    db::Table unita(g.database(), QStringLiteral("COGENERATORI"));
    unita.open();
    const QVariant chiave = g.field(QStringLiteral("IDUNICO")).value();
    // Equal bounds keep only the units whose key is the generator's IDUNICO.
    unita.setRange({chiave}, {chiave});
    // The two labels differ only in a space after the dash, so the text must be changed in both
    // places.
    const QString fattore = s.stampa() ? QStringLiteral(" -  Fattore di carico elettrico minimo:")
                                       : QStringLiteral(" - Fattore di carico elettrico minimo:");
    int k = 0;
    for (unita.first(); !unita.eof(); unita.next()) {
        if (!unita.field(QStringLiteral("MODULOATTIVO")).asBool())
            continue;  // inactive units take no number
        // The counter rises only for active units: with the first and third of three units active,
        // they are shown as number 1 and number 2.
        const QString n = QStringLiteral("Unità n. %1").arg(++k);
        s.numero(n + QStringLiteral(" - Potenza elettrica nominale:"), unita.field(QStringLiteral("P_EL_OUT_NOM")), kKw);
        s.numero(n + QStringLiteral(" - Potenza termica nominale:"), unita.field(QStringLiteral("P_TH_OUT_NOM")), kKw);
        s.numero(n + QStringLiteral(" - Rendimento elettrico nominale:"), unita.field(QStringLiteral("ETA_EL_NOM")));
        s.numero(n + QStringLiteral(" - Rendimento termico nominale:"), unita.field(QStringLiteral("ETA_TH_NOM")));
        // The minimum load factor is listed only under method B, whose stored code is 2.
        if (metodo == 2)
            s.numero(n + fattore, unita.field(QStringLiteral("FC_EL_MIN")));
    }
}

void SezioneBollitore(Sezione &s)
{
    s.numero(QStringLiteral("Potenza nominale utile"), "POTENZANOMINALE", kKw);
    s.numero(QStringLiteral("Fabbisogno annuo energia elettrica per ausiliari"), "KWH_AUX_ACS", QStringLiteral("kWh"));
    // With this flag set the generator type is not listed at all, rather than shown blank.
    if (s.campo("ACSETAGNPRODUTTORE").asBool())
        return;
    // The order is fixed by the stored index, so entries cannot be sorted or inserted without
    // changing what existing projects show.
    static const std::array<const char *, 9> tipi = {
        "Generatore a gas istantaneo, Tipo B con pilota permanente",
        "Generatore a gas istantaneo, Tipo B senza pilota",
        "Generatore a gas istantaneo, Tipo C senza pilota",
        "Generatore a gas ad accumulo, Tipo B con pilota permanente",
        "Generatore a gas ad accumulo, Tipo B senza pilota",
        "Generatore a gas ad accumulo, Tipo C senza pilota",
        "Bollitore elettrico ad accumulo",
        "Bollitore ad accumulo a fuoco diretto a camera aperta",
        "Bollitore ad accumulo a fuoco diretto a condensazione",
    };
    // The stored index starts from 1: 7 picks tipi[6], "Bollitore elettrico ad accumulo". Zero or
    // anything above 9 leaves the value blank.
    const qint64 indice = s.intero("ACSPROSPETTO31INDEX");
    s.testo(QStringLiteral("Tipo di generatore per ACS"),
            indice >= 1 && indice <= 9 ? QString::fromUtf8(tipi[size_t(indice - 1)]) : QString());
}

// Adds the rows that close every kind of sheet. It takes the kind as stored, because the fluid and
// fuel rows depend on it.
void RigheFinali(Sezione &s, const QString &tipo)
{
    if (s.campo("DISTRIB_INERZ").asBool()) {
        const QString etichetta = s.intero("METODO_ETAD") == 1
                                      ? QStringLiteral("Rendimento di distribuzione (UNI/TS 11300-2 Appendice A)")
                                  : s.stampa() ? QStringLiteral("Rendimento di distribuzione (UNI/TS 11300-2 Prospetti 21-23)")
                                               : QStringLiteral("Rendimento di distribuzione (UNI/TS 11300-2 Prospetti 21)");
        // The efficiency is stored as a fraction and shown as a percentage: 0.95 becomes 95,
        // passed on with 2 as its second argument.
        s.righe.push_back({etichetta, ValoreScheda::DiNumero(s.campo("RENDIMENTODISTRIB").asDouble() * 100, 2),
                           QStringLiteral("%")});
    }
    const bool fotovoltaico = tipo == QLatin1String("FOTOVOLTAICO");
    // Photovoltaic panels carry no heating fluid, so the row is left out for them.
    if (!fotovoltaico)
        s.testo(QStringLiteral("Fluido termovettore"), s.campo("FLUIDOTERMOVETTORE").asString());
    QString combustibile = s.campo("COMBUSTIBILE").asString();
    // The stored fuel is overridden for the two solar kinds: a dash for solar thermal, electricity
    // for photovoltaic. The other kinds show the field as it is.
    if (tipo == QLatin1String("SOLARE TERMICO"))
        combustibile = QStringLiteral("-");
    else if (fotovoltaico)
        combustibile = s.stampa() ? QStringLiteral("ELETTRICITÀ") : QStringLiteral("Elettricità");
    s.testo(QStringLiteral("Combustibile"), combustibile);
}

} // namespace

// The generator cursor must already stand on the wanted row; it is read in place and never moved.
// DATI is used only by the photovoltaic and solar thermal sections.
ContenutoGeneratore ContenutoSchedaGeneratore(db::Table &g, db::Table &dati, Supporto supporto)
{
    ContenutoGeneratore c;
    c.tipo = g.field(QStringLiteral("TIPOGENERATORE")).asString();
    c.descrizione = g.field(QStringLiteral("DESCRIZIONE")).asString();
    Sezione s(g, supporto);
    // The kinds are told apart exactly as stored, case included.
    if (c.tipo == QLatin1String("POMPA DI CALORE")) {
        // METODO_PDC is compared as text, so only the exact string "1" selects the first heat pump
        // section.
        if (g.field(QStringLiteral("METODO_PDC")).asString() == QLatin1String("1"))
            SezionePompaTipoA(s);
        else
            SezionePompaTipoB(s);
    } else if (c.tipo == QLatin1String("TELERISCALDAMENTO")) {
        SezioneTeleriscaldamento(s);
    } else if (c.tipo == QLatin1String("FOTOVOLTAICO")) {
        SezioneFotovoltaico(s, dati);
    } else if (c.tipo == QLatin1String("SOLARE TERMICO")) {
        SezioneSolareTermico(s, dati);
    } else if (c.tipo == QLatin1String("COGENERATORE")) {
        SezioneCogeneratore(s, g);
    } else if (c.tipo == QLatin1String("BOLLITORE PER A.C.S.")) {
        SezioneBollitore(s);
    } else {
        // Catches every kind not named above, so a new or differently spelled kind is listed with
        // the boiler's rows and raises no error.
        SezioneCaldaia(s);
    }
    RigheFinali(s, c.tipo);
    // The list is moved rather than copied, so s must not be used after this point.
    c.righe = std::move(s.righe);
    return c;
}
