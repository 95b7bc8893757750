#include "certificates/xml/plants/distribuzione.h"

#include "calc/engine/plants/servizi_impianto.h"
#include "calc/routines/ventilation/condotte_aria.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/results/risultati_mensili.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/writing/valori_xml.h"
#include "common/months.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "project/document/pratica.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace {

// The mean temperature of the water in a hot-water circuit, as the format states it.
constexpr double kTemperaturaMediaACS = 48;
// The calculation's row of the days of the season in each month.
constexpr int kGiorniStagione = -101;
// TIPOQLDWRFC of a cooling plant without a network of chilled water.
constexpr qint64 kSenzaReteAcquaRaffrescamento = 1;

// The distribution of the service is calculated from its pipes (`fonteRendimento` "0").
bool DistribuzioneCalcolata(const ServizioImpiantoXML &sv)
{
    return sv.intero("METODO_ETAD") == 1 && (sv.servizio != 'C' || sv.vero("RFC_QLD_APPENDICEA"));
}

// A cooling service of direct expansion: no network of chilled water (the tables' first kind),
// its distribution not calculated from pipes.
bool EspansioneDiretta(const ServizioImpiantoXML &sv)
{
    return sv.servizio == 'C' && !DistribuzioneCalcolata(sv) && sv.intero("TIPOQLDWRFC") <= kSenzaReteAcquaRaffrescamento;
}

// The balance of one circuit: need, input, losses and electricity, with the circuit's efficiency.
// The input is the heat the generation gives the circuit; the pumps' heat that the water takes
// back comes with the electricity, so the input may be less than need plus losses.
struct BilancioCircuito {
    SerieMensile fabbisogno, ingresso, perdite, elettrica;

    // The distribution efficiency of a period, need / (need + losses); 0 in a period without
    // the service, as every efficiency of the file.
    static double Rendimento(double fabbisogno, double perdite)
    {
        return Efficienza(fabbisogno, fabbisogno + perdite, 0);
    }
    double rendimento() const { return Rendimento(fabbisogno.anno, perdite.anno); }
    double rendimento(size_t mese) const { return Rendimento(fabbisogno.mesi[mese], perdite.mesi[mese]); }
};

void ScriviValoriSottosistema(ScritturaXML &s, xml::Element nodo, double fabbisogno, double ingresso, double perdite,
                              double elettrica, double efficienza)
{
    FigliXML f(s, nodo);
    f.numero("fabbisogno", fabbisogno, 2);
    f.numero("energiaInIngresso", ingresso, 2);
    f.numero("perdite", perdite, 2);
    f.numero("energiaElettrica", elettrica, 2);
    f.numero("efficienza", efficienza, 2);
}

void ScriviRisultatiCircuito(ScritturaXML &s, xml::Element circuito, const BilancioCircuito &b)
{
    xml::Element risultati = circuito.appendChild(QStringLiteral("risultati"));
    xml::Element mensili = risultati.appendChild(QStringLiteral("valoriMensili"));
    for (size_t m = 0; m < 12; ++m)
        ScriviValoriSottosistema(s, mensili.appendChild(QStringLiteral("mese")), b.fabbisogno.mesi[m],
                                 b.ingresso.mesi[m], b.perdite.mesi[m], b.elettrica.mesi[m], b.rendimento(m));
    ScriviValoriSottosistema(s, risultati.appendChild(QStringLiteral("valoriAnnuali")), b.fabbisogno.anno,
                             b.ingresso.anno, b.perdite.anno, b.elettrica.anno, b.rendimento());
}

// The twelve monthly fields of the current row: prefix and month abbreviation.
Mensili CampiMensili(db::Table &t, const QString &prefisso)
{
    Mensili m{};
    for (size_t i = 0; i < 12; ++i)
        m[i] = t.field(prefisso + QLatin1String(MesiAbbreviati[i])).asDouble();
    return m;
}

// The pipes of a circuit, in the table's order (TIPO, IDUNICO): of the kind and plant and, when
// given, of the zone; through a cursor of their own, every value bound.
struct SelezioneTubazioni {
    int tipo;
    qint64 impianto;
    bool conZona;
    qint64 zona;
};

db::Table &ApriTubazioni(db::Query &q, const SelezioneTubazioni &sel)
{
    q.setSql(QStringLiteral("SELECT * FROM TUBAZIONI WHERE TIPO = :TIPO AND IDIMPIANTO = :IMPIANTO") +
             (sel.conZona ? QStringLiteral(" AND IDZONA = :ZONA") : QString()) + QStringLiteral(" ORDER BY TIPO, IDUNICO"));
    q.bind(QStringLiteral("TIPO"), sel.tipo);
    q.bind(QStringLiteral("IMPIANTO"), sel.impianto);
    if (sel.conZona)
        q.bind(QStringLiteral("ZONA"), sel.zona);
    return q.open();
}

// Appends `tubazione` for the current pipe: its kind code, transmittance, insulation, length and
// the monthly temperatures around it.
void ScriviTubazione(ScritturaXML &s, xml::Element lista, db::Table &t, const QString &tipo,
                     const QString &prefissoTemperature)
{
    FigliXML f(s, lista.appendChild(QStringLiteral("tubazione")));
    f.testo("tipo", tipo);
    f.numero("trasmittanza", t.field(QStringLiteral("TRASMITTANZA")).asDouble(), 2);
    bool isolata = false;
    for (int strato = 1; strato <= 4 && !isolata; ++strato)
        isolata = t.field(QStringLiteral("SPESSORE%1").arg(strato)).asDouble() > 0;
    f.testo("presenzaIsolamento", isolata ? QStringLiteral("1") : QStringLiteral("0"));
    f.numero("lunghezza", t.field(QStringLiteral("LUNGHEZZA")).asDouble(), 2);
    ScriviDodiciValori(s, f.figlio("temperatureUbicazione"), CampiMensili(t, prefissoTemperature));
}

// The heating days of each calendar month as the calculation counted them (the building's
// season); the month's length without that row.
GiorniMensili GiorniRiscaldamento(db::Table &risultati)
{
    for (const qint64 chiave : {kRisultatoProgetto, kStagioneEdificio}) {
        const SerieMensile stagione = LeggiSerieRisultati(risultati, kGiorniStagione, chiave, -1, false);
        if (stagione.anno > 0 || std::any_of(stagione.mesi.begin(), stagione.mesi.end(), [](double g) { return g > 0; })) {
            GiorniMensili giorni{};
            for (size_t m = 0; m < 12; ++m)
                giorni[m] = int(std::lround(stagione.mesi[m]));
            return giorni;
        }
    }
    GiorniMensili giorni{};
    for (size_t m = 0; m < 12; ++m)
        giorni[m] = LunghezzeMesi[m];
    return giorni;
}

// The water circuit of heating or cooling.
void ScriviCircuitoIdraulico(ScritturaXML &s, ContestoCertificato &c, Pratica &pratica, xml::Element distribuzione,
                             const ServizioImpiantoXML &sv)
{
    const bool raffrescamento = sv.servizio == 'C';
    BilancioCircuito b;
    if (raffrescamento) {
        db::Table &r = c.DBISAMTableVERIFICHEMENSILIRFCTEMP;
        b.perdite = LeggiSerie(r, 16, sv.chiave, sv.impianto);
        b.ingresso = LeggiSerie(r, 19, sv.chiave, sv.impianto);
        b.fabbisogno = LeggiSerie(r, 11, sv.chiave, sv.impianto);
        b.fabbisogno += LeggiSerie(r, 13, sv.chiave, sv.impianto);
        b.fabbisogno += LeggiSerie(r, 14, sv.chiave, sv.impianto);
        b.elettrica = LeggiSerie(r, 22, sv.chiave, sv.impianto);
    } else {
        // the water circuit of heating is the plant's as a whole
        db::Table &r = c.DBISAMTableVERIFICHEMENSILITEMP;
        b.fabbisogno = LeggiSerie(r, 15, kRisultatoImpianto, sv.impianto);
        b.perdite = LeggiSerie(r, 16, kRisultatoImpianto, sv.impianto);
        b.ingresso = LeggiSerie(r, 18, kRisultatoImpianto, sv.impianto);
        b.elettrica = LeggiSerie(r, 20, kRisultatoImpianto, sv.impianto);
    }

    FigliXML f(s, distribuzione.appendChild(QStringLiteral("circuito")).appendChild(QStringLiteral("circuitoIdraulico")));
    f.testo("descrizione", raffrescamento ? QStringLiteral("Distribuzione ad acqua per raffrescamento")
                                          : QStringLiteral("Distribuzione ad acqua per riscaldamento"));
    f.numero("rendimento", b.rendimento(), 2);
    const bool calcolato = DistribuzioneCalcolata(sv);
    f.testo("fonteRendimento", calcolato ? QStringLiteral("0") : QStringLiteral("1"));

    // the part load of a month is its heat over the design power for the hours of the season in it
    const GiorniMensili giorni = GiorniRiscaldamento(c.DBISAMTableVERIFICHEMENSILITEMP);
    const QString impianto = sv.edificio.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
    Mensili temperature{};
    bool temperatureCalcolate = false;
    if (calcolato) {
        db::Query q(db::Database::openFolder(pratica.cArchivioPath));
        db::Table &t = ApriTubazioni(q, {1, sv.impianto, sv.chiave >= 0, sv.chiave});
        if (!t.eof()) {
            xml::Element lista = f.figlio("listaTubazioni");
            const QString suffisso = raffrescamento ? QStringLiteral("_RFC") : QString();
            int tubazioni = 0;
            for (; !t.eof(); t.next()) {
                ++tubazioni;
                ScriviTubazione(s, lista, t, t.field(QStringLiteral("RETEUTENZA")).asBool() ? QStringLiteral("2")
                                                                                            : QStringLiteral("0"),
                                raffrescamento ? QStringLiteral("TEMPERATURARFC_") : QStringLiteral("TEMPERATURA_"));
                try {
                    for (size_t m = 0; m < 12; ++m)
                        // the routine takes the month's need in MJ
                        temperature[m] += CalcolaTemperaturaMediaAcquaCaricoParziale(
                            pratica, 1, giorni[m], b.fabbisogno.mesi[m] * 3.6,
                            t.field(QStringLiteral("ESPONENTETERMINALI")).asDouble(),
                            t.field(QStringLiteral("TMANDATAPRG") + suffisso).asDouble(),
                            t.field(QStringLiteral("TRITORNOPRG") + suffisso).asDouble(),
                            t.field(QStringLiteral("IDIMPIANTO")).asInteger(), raffrescamento);
                } catch (const ErroreCalcolo &e) {
                    s.segnalaMancante(e.messaggio());
                }
            }
            for (double &m : temperature)
                m /= tubazioni;
            temperatureCalcolate = true;
        }
    }
    QString mancante;
    if (calcolato && !temperatureCalcolate) {
        // a distribution calculated without the circuit's pipes has no water temperature to give
        mancante = QStringLiteral("la temperatura media dell'acqua del circuito di %1 dell'impianto \"%2\": "
                                  "si calcola dalle tubazioni del circuito con le loro temperature di progetto "
                                  "(Impianti | Distribuzione, rendimento di distribuzione calcolato%3)")
                       .arg(raffrescamento ? QStringLiteral("raffrescamento") : QStringLiteral("riscaldamento"),
                            impianto, raffrescamento ? QStringLiteral(" secondo l'appendice A") : QString());
    } else if (!calcolato && raffrescamento) {
        // a chilled-water network of the tables gives no temperatures of its water; without a
        // network of water there is no water to give one of: the circuit is written only where
        // the format wants a circuit in every distribution, with twelve 0 (FORMATI.md)
        if (!EspansioneDiretta(sv))
            mancante = QStringLiteral("la temperatura media dell'acqua del circuito di raffrescamento dell'impianto "
                                      "\"%1\": si calcola dalle temperature di progetto estive di mandata e di "
                                      "ritorno delle tubazioni del circuito (Impianti | Distribuzione, perdite di "
                                      "distribuzione secondo l'appendice A)")
                           .arg(impianto);
        else
            temperatureCalcolate = true;
    } else if (!calcolato) {
        // declared or tabulated: the design temperatures of the circuit at the month's part load
        const ProgettoCircuito progetto = LeggiProgettoCircuito(pratica, sv.impianto, sv.numero("ETAD_DELTATPROGETTO"));
        if (progetto.temperaturaMedia <= 0) {
            mancante = QStringLiteral("la differenza di temperatura di progetto tra il fluido e l'ambiente del "
                                      "circuito di riscaldamento dell'impianto \"%1\", da cui la sua temperatura "
                                      "media (Impianti | Distribuzione, Delta temperatura tubazione-ambiente, "
                                      "UNI/TS 11300-2 prospetto 24)")
                           .arg(impianto);
        } else if (progetto.esponente <= 0) {
            mancante = QStringLiteral("il tipo dei terminali di emissione delle zone riscaldate dall'impianto \"%1\", "
                                      "da cui l'esponente della loro curva caratteristica e la temperatura media "
                                      "dell'acqua del circuito (Zona | Riscaldamento, Terminali di emissione)")
                           .arg(impianto);
        } else {
            try {
                for (size_t m = 0; m < 12; ++m)
                    temperature[m] = CalcolaTemperaturaMediaAcquaCaricoParziale(
                        pratica, 1, giorni[m], b.fabbisogno.mesi[m] * 3.6, progetto.esponente,
                        progetto.temperaturaMedia, progetto.temperaturaMedia, sv.impianto, false);
                temperatureCalcolate = true;
            } catch (const ErroreCalcolo &e) {
                s.segnalaMancante(e.messaggio());
            }
        }
    }
    if (temperatureCalcolate) {
        ScriviDodiciValori(s, f.figlio("temperaturaMediaFluido"), temperature);
    } else {
        f.figlio("temperaturaMediaFluido");
        if (!mancante.isEmpty())
            s.segnalaMancante(mancante);
    }
    ScriviRisultatiCircuito(s, f.nodo(), b);
}

// A table of memory holding a copy of the project's ducts, dropped at the end.
class CondotteInMemoria {
public:
    explicit CondotteInMemoria(Pratica &pratica) : nome_(QStringLiteral("QVNXMLCONDOTTE%1").arg(++contatore_))
    {
        db::Database::copyTable(*db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("CONDOTTEARIA"),
                                *db::Database::memory(), nome_, true);
    }
    ~CondotteInMemoria()
    {
        try {
            db::Database::memory()->dropTableIfExists(nome_);
        } catch (...) {
            // a copy that cannot be dropped goes with the program's memory database
        }
    }
    CondotteInMemoria(const CondotteInMemoria &) = delete;
    CondotteInMemoria &operator=(const CondotteInMemoria &) = delete;
    const QString &nome() const { return nome_; }

private:
    static inline int contatore_ = 0;
    QString nome_;
};

// The monthly air temperatures of the plant's duct network (its return branch, without heat
// recovery), for the zone or -1, computed on a copy of the ducts.
Mensili TemperatureAria(ScritturaXML &s, Pratica &pratica, qint64 zona, qint64 impianto)
{
    Mensili temperature{};
    try {
        CondotteInMemoria copia(pratica);
        db::Table condotte(db::Database::memory(), copia.nome());
        CalcolaTemperatureCondotteAria(pratica, condotte, zona, false, temperature, MesiCalendario(), false, -1,
                                       impianto);
    } catch (const ErroreCalcolo &e) {
        s.segnalaMancante(e.messaggio());
    }
    return temperature;
}

// The air circuit of heating or cooling.
void ScriviCircuitoAeraulico(ScritturaXML &s, ContestoCertificato &c, Pratica &pratica, xml::Element distribuzione,
                             const ServizioImpiantoXML &sv)
{
    BilancioCircuito b;
    if (sv.servizio == 'C') {
        // the cold the air-handling carries (QC,v) and the losses of the air ducts (QC,l,da)
        db::Table &r = c.DBISAMTableVERIFICHEMENSILIRFCTEMP;
        b.perdite = LeggiSerie(r, 15, sv.chiave, sv.impianto);
        b.fabbisogno = LeggiSerie(r, 20, sv.chiave, sv.impianto);
        b.ingresso = b.fabbisogno;
        b.ingresso += b.perdite;
    } else {
        db::Table &r = c.DBISAMTableVERIFICHEMENSILITEMP;
        b.perdite = LeggiSerie(r, 16, sv.chiave, sv.impianto);
        b.ingresso = LeggiSerie(r, 18, sv.chiave, sv.impianto);
        b.fabbisogno = LeggiSerie(r, 15, sv.chiave, sv.impianto);
    }

    FigliXML f(s, distribuzione.appendChild(QStringLiteral("circuito")).appendChild(QStringLiteral("circuitoAeraulico")));
    f.testo("descrizione", QStringLiteral("Distribuzione aeraulica"));
    f.numero("rendimento", b.rendimento(), 2);

    // the supply and return ducts of the plant, in the table's order
    db::Query q(db::Database::openFolder(pratica.cArchivioPath));
    q.setSql(QStringLiteral("SELECT * FROM CONDOTTEARIA WHERE TIPOCONDOTTA IN (:MANDATA, :RIPRESA) "
                            "AND IDIMPIANTO = :IMPIANTO ORDER BY PADRE, ORDINE, IDUNICO"));
    q.bind(QStringLiteral("MANDATA"), QStringLiteral("1"));
    q.bind(QStringLiteral("RIPRESA"), QStringLiteral("2"));
    q.bind(QStringLiteral("IMPIANTO"), sv.impianto);
    db::Table &t = q.open();
    if (t.eof() && s.profilo().canaliObbligatori)
        s.segnalaMancante(QStringLiteral("le condotte di mandata e di ripresa dell'impianto aeraulico \"%1\" "
                                         "(Impianti | Distribuzione aeraulica)")
                              .arg(sv.edificio.field(QStringLiteral("DESCRIZIONEBREVE")).asString()));
    if (!t.eof()) {
        xml::Element lista = f.figlio("listaCanali");
        const double adduttanza = pratica.DBISAMTableDATI.field(QStringLiteral("ADDUTTANZAEXTSTRUTTURE")).asDouble();
        for (; !t.eof(); t.next()) {
            FigliXML canale(s, lista.appendChild(QStringLiteral("canale")));
            canale.testo("tipo", t.field(QStringLiteral("TIPOCONDOTTA")).asString() == QLatin1String("1")
                                     ? QStringLiteral("1")
                                     : QStringLiteral("0"));
            xml::Element trasmittanza = canale.figlio("trasmittanza");
            try {
                if (adduttanza <= 0)
                    throw ErroreCalcolo(QStringLiteral("Adduttanza esterna delle strutture (dati generali) non valida: "
                                                       "impossibile calcolare la trasmittanza delle condotte dell'aria"));
                ImpostaNumeroNodo(s, trasmittanza,
                                  CalcolaTrasmittanzaLineareCondotta(t.field(QStringLiteral("DIAMETROESTERNO")).asDouble(),
                                                                     t.field(QStringLiteral("DIAMETROINTERNO")).asDouble(),
                                                                     t.field(QStringLiteral("UISOLANTE")).asDouble(),
                                                                     1 / adduttanza),
                                  2);
            } catch (const ErroreCalcolo &e) {
                s.segnalaMancante(e.messaggio());
            }
            canale.numero("lunghezza", t.field(QStringLiteral("LUNGHEZZA")).asDouble(), 2);
            ScriviDodiciValori(s, canale.figlio("temperatureUbicazione"), CampiMensili(t, QStringLiteral("TEMPERATURA_")));
        }
    }
    ScriviDodiciValori(s, f.figlio("temperaturaAria"), TemperatureAria(s, pratica, sv.chiave < 0 ? -1 : sv.chiave,
                                                                       sv.impianto));
    ScriviRisultatiCircuito(s, f.nodo(), b);
}

// The hot-water circuit.
void ScriviCircuitoACS(ScritturaXML &s, ContestoCertificato &c, Pratica &pratica, xml::Element distribuzione,
                       const ServizioImpiantoXML &sv)
{
    db::Table &r = c.DBISAMTableVERIFICHEMENSILITEMP;
    const qint64 chiave = sv.perZona ? sv.idEdificio() : kRisultatoImpianto;
    BilancioCircuito b;
    b.perdite = LeggiSerie(r, 116, chiave, sv.impianto);
    b.ingresso = LeggiSerie(r, 22, chiave, sv.impianto);
    b.elettrica = LeggiSerie(r, 23, chiave, sv.impianto);
    b.fabbisogno = b.ingresso;
    b.fabbisogno -= b.perdite;

    FigliXML f(s, distribuzione.appendChild(QStringLiteral("circuito")).appendChild(QStringLiteral("circuitoACS")));
    f.testo("descrizione", QStringLiteral("Distribuzione ACS"));
    f.numero("rendimento", b.rendimento(), 2);
    const bool calcolato = sv.intero("METODO_ETADW") == 1;
    f.testo("fonteRendimento", calcolato ? QStringLiteral("0") : QStringLiteral("1"));
    if (calcolato) {
        db::Query q(db::Database::openFolder(pratica.cArchivioPath));
        db::Table &t = ApriTubazioni(q, {2, sv.impianto, true, sv.idEdificio()});
        if (!t.eof()) {
            xml::Element lista = f.figlio("listaTubazioni");
            for (; !t.eof(); t.next())
                ScriviTubazione(s, lista, t,
                                t.field(QStringLiteral("RETEUTENZA")).asBool() ? QStringLiteral("3")
                                : sv.perZona                                    ? QStringLiteral("1")
                                                                                : QStringLiteral("0"),
                                QStringLiteral("TEMPERATURA_"));
        }
    }
    f.numero("temperaturaMediaFluido", kTemperaturaMediaACS, 2);
    ScriviRisultatiCircuito(s, f.nodo(), b);
}

} // namespace

void ScriviDistribuzione(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                         xml::Element impianto, const ServizioImpiantoXML &servizio)
{
    const auto distribuzione = [&] { return impianto.appendChild(QStringLiteral("distribuzione")); };
    switch (servizio.servizio) {
    case 'W':
        ScriviCircuitoACS(scrittura, certificato, pratica, distribuzione(), servizio);
        return;
    case 'H':
    case 'C': {
        const bool aria =
            servizio.vero("DIST_ARIA_PRESENTE") && (servizio.servizio == 'H' || servizio.vero("RFC_UTA"));
        // direct expansion has no water to distribute: the schema's note leaves its distribution out
        const bool acqua =
            !EspansioneDiretta(servizio) || (!aria && scrittura.profilo().distribuzioneObbligatoria);
        if (!acqua && !aria)
            return;
        const xml::Element circuiti = distribuzione();
        if (acqua)
            ScriviCircuitoIdraulico(scrittura, certificato, pratica, circuiti, servizio);
        if (aria)
            ScriviCircuitoAeraulico(scrittura, certificato, pratica, circuiti, servizio);
        return;
    }
    default:
        return;
    }
}
