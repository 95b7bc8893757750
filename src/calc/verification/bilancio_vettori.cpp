// The energy delivered to the building by each carrier and service, the on-site renewables,
// the electric back-up and the electricity exported: the carrier-balance table of the summary.

#include "calc/routines/results/fattori_elettrici.h"
#include "calc/routines/cooling/raffrescamento.h"
#include "calc/verification/acs_locale_zone.h"
#include "calc/verification/stato_riepilogo.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"

namespace {

// In upper case because it is compared with names already put in upper case.
const QString kTeleriscaldamento = QStringLiteral("TELERISCALDAMENTO");

bool Elettrico(const QString &vettore)
{
    // The last letter is left out of the search, so the name matches with or without its accent.
    // Combustibili uses the same stem in its SQL filter, and the two must agree.
    return vettore.toUpper().contains(QLatin1String("ELETTRICIT"));
}

void AggiungiVettore(QStringList &lista, const QString &vettore)
{
    // Keeps the carriers in the order they were first met. The comparison is case-sensitive, so
    // two spellings of one carrier would be listed twice.
    if (!lista.contains(vettore))
        lista << vettore;
}

double Campo(db::Table &t, const QString &nome)
{
    return t.field(nome).asDouble();
}

void Somma(db::Table &t, const QString &nome, double v)
{
    // The row must already be in edit or just appended; the caller posts it.
    t.field(nome).setDouble(Campo(t, nome) + v);
}

// Builds the balance table row by row inside the shared state and notes there which carriers serve
// each service. The steps depend on each other through the rows already written: later ones find
// the grid row by ELETTRICITA = 1 and a fuel row by its COMBUSTIBILE.
class Bilancio {
public:
    explicit Bilancio(StatoRiepilogo &s) : s_(s), t_(s.bilancio) {}

    // ProduzioneLocale has to come before the grid and cooling steps, which subtract Eu from Eel.
    // Combustibili may create the electricity row that ReteElettrica then completes, and
    // ReteElettrica must precede Raffrescamento, which in its electric cases gives up when that
    // row is missing.
    void Esegui()
    {
        s_.RicreaTabella(t_, schema::CreaMemoriaBilancioEnergetico);
        double fPren = 0;
        // Sets s_.fP through the reference; fPren is required by the call but not used afterwards.
        CalcolaFattoriEnergiaElettrica(s_.pratica, s_.fP, fPren, false);
        s_.acsPerZona = AcsLocalePerZona(s_.pratica.cArchivioPath);  // the summary leaves the project as it is
        s_.tipoRaffrescamento = LeggiTipoGenerazioneRaffrescamento(s_.nodoRaffrescamento, s_.pratica);

        SolareTermico();
        const double fP = s_.fP;
        const double bh = TotaleVoce(s_.risH, kChiaveIntegrazioneElettrica, 21);
        const double bw = TotaleVoce(s_.risH, kChiaveIntegrazioneElettrica, 24);
        // Dividing by the factor turns the stored value into electricity: 230 with fP 2.3 gives
        // 100 kWh. A factor of 0 leaves the value as read instead of dividing by zero.
        const double integrazioneH = fP > 0 ? bh / fP : bh;
        const double integrazioneW = fP > 0 ? bw / fP : bw;
        PompeCalore();
        ProduzioneLocale();
        Combustibili();
        if (s_.acsPerZona)
            AcquaCaldaPerZona();
        ReteElettrica();
        Raffrescamento();
        // Appended after the lookups are over, because this row also has electricity as its
        // carrier but does not set ELETTRICITA.
        if (integrazioneH > 0 || integrazioneW > 0) {
            AggiungiVettore(s_.vettori[kRSC], kElettricita);
            AggiungiVettore(s_.vettori[kACS], kElettricita);
            t_.append();
            Testi(QStringLiteral("Energia elettrica da integrazione termica"), kElettricita, QStringLiteral("kWh,el"));
            t_.field(QStringLiteral("RSC")).setDouble(integrazioneH);
            t_.field(QStringLiteral("ACS")).setDouble(integrazioneW);
            t_.field(QStringLiteral("TOTALE")).setDouble(integrazioneH + integrazioneW);
            t_.post();
            ++contatore_;
        }
        // Local electricity used, added over the services; what production exceeds it by is
        // exported. With 5000 kWh of photovoltaic production and 3200 used, the exported row shows
        // 1800.
        double usata = 0;
        for (double u : s_.Eu)
            usata += u;
        if (s_.fotovoltaico && s_.produzioneFV - usata > 0)
            RigaRinnovabile(QStringLiteral("Energia elettrica totale da fotovoltaico \"exported\""), QStringLiteral("kWh,el"),
                            s_.produzioneFV - usata, false);
        if (s_.cogenerazione && s_.produzioneCG - usata > 0)
            RigaRinnovabile(QStringLiteral("Energia elettrica totale da cogeneratore \"exported\""), QStringLiteral("kWh,el"),
                            s_.produzioneCG - usata, false);
    }

private:
    // Expects the table in edit or on an appended row. With no carrier COMBUSTIBILE is not
    // written, which keeps the renewable rows out of the lookups by carrier.
    void Testi(const QString &descrizione, const QString &vettore, const QString &um)
    {
        t_.field(QStringLiteral("ORDINE")).setInteger(contatore_);
        t_.field(QStringLiteral("DESCRIZIONE")).setString(descrizione);
        if (!vettore.isEmpty())
            t_.field(QStringLiteral("COMBUSTIBILE")).setString(vettore);
        t_.field(QStringLiteral("UM")).setString(um);
    }

    // Posts a complete row. With avanza false the counter stays where it is, so the next row gets
    // the same ORDINE.
    void RigaRinnovabile(const QString &descrizione, const QString &um, double totale, bool avanza)
    {
        t_.append();
        Testi(descrizione, {}, um);
        t_.field(QStringLiteral("TOTALE")).setDouble(totale);
        t_.post();
        if (avanza)
            ++contatore_;
    }

    static QString DescrizioneVettore(const QString &vettore)
    {
        return QStringLiteral("Energia termica da ") + vettore.toLower() + QStringLiteral(" \"delivered\"");
    }

    // The grid-electricity row, made when missing; the table stands on it, in edit.
    void RigaElettricita()
    {
        // Reuses the row that Combustibili flagged for an electric generator, so that grid
        // electricity stays in one row.
        if (t_.locate(QStringLiteral("ELETTRICITA"), 1)) {
            t_.edit();
            return;
        }
        t_.append();
        Testi(QStringLiteral("Energia elettrica da rete \"delivered\""), kElettricita, QStringLiteral("kWh,el"));
        t_.field(QStringLiteral("ELETTRICITA")).setInteger(1);
    }

    // The row of the carrier, made when missing; the table stands on it, in edit.
    void RigaVettore(const QString &vettore)
    {
        // A fuel already used for heating is found here, and its row gains the new service while
        // the other columns remain.
        if (t_.locate(QStringLiteral("COMBUSTIBILE"), vettore)) {
            t_.edit();
            return;
        }
        t_.append();
        Testi(DescrizioneVettore(vettore), vettore, QStringLiteral("kWh"));
    }

    void SolareTermico()
    {
        db::Query q(s_.progetto);
        // Grouping by IDUNICO gives each solar generator once, so its results are not added twice.
        q.setSql(QStringLiteral("SELECT IDUNICO, TIPOGENERATORE FROM GENERATORE WHERE TIPOGENERATORE = :TIPO GROUP BY IDUNICO"));
        q.bind(QStringLiteral("TIPO"), QStringLiteral("SOLARE TERMICO"));
        q.selectInto(s_.tabellaSolare);
        db::Table generatori(db::Database::memory(), s_.tabellaSolare);
        generatori.open();
        double sh = 0, sw = 0;
        for (generatori.first(); !generatori.eof(); generatori.next()) {
            // The results of a generator are filed under -10 times its IDUNICO: generator 7 is
            // read at key -70.
            const qint64 g = -10 * generatori.field(QStringLiteral("IDUNICO")).asInteger();
            sh += TotaleVoce(s_.risH, g, -8);
            sw += TotaleVoce(s_.risH, g, -9);
        }
        // No row is written when both sums are zero, and the counter does not move.
        if (sh > 0 || sw > 0)
            RigaRinnovabile(QStringLiteral("Energia termica totale da solare termico \"on site\""), QStringLiteral("kWh"),
                            sh + sw, true);
    }

    void PompeCalore()
    {
        const double hh = TotaleVoce(s_.risH, -1, 282), hw = TotaleVoce(s_.risH, -1, 283);
        if (hh > 0 || hw > 0)
            RigaRinnovabile(QStringLiteral("Energia termica totale da pompa di calore \"on site\""), QStringLiteral("kWh"),
                            hh + hw, true);
    }

    void ProduzioneLocale()
    {
        // The flag depends on the result row being there, not on its total, so a plant that
        // produced 0 still counts as present.
        if (const auto fv = LeggiVoceRisultato(s_.risH, -1, 250)) {
            s_.fotovoltaico = true;
            s_.produzioneFV = fv->totale;
        }
        if (const auto cg = LeggiVoceRisultato(s_.risH, -1, 252)) {
            s_.cogenerazione = true;
            s_.produzioneCG = cg->totale;
        }
        if (s_.Locale()) {
            struct Righe {
                db::Table *tabella;
                int elettrica, usata;
            };
            // One entry per service, in the order of the indexes kRSC, kACS, kRFC, kVEN, kILL,
            // kTRA, because sv also indexes Eel, Eu and vettori. The first code is the electricity
            // the service takes, the second the part of it met by local production.
            const Righe righe[kNumServizi] = {{&s_.risH, 96, 98}, {&s_.risH, 97, 99}, {&s_.risC, 25, 26},
                                              {&s_.risH, 150, 154}, {&s_.risL, 3, 7},  {&s_.risT, 7, 12}};
            for (int sv = 0; sv < kNumServizi; ++sv) {
                if (const auto el = LeggiVoceRisultato(*righe[sv].tabella, -1, righe[sv].elettrica)) {
                    s_.Eel[size_t(sv)] = el->totale;
                    s_.EelMesi[size_t(sv)] = el->mesi;
                    AggiungiVettore(s_.vettori[size_t(sv)], kElettricita);
                }
                // A missing row leaves Eu as it was; Eel and Eu are read independently.
                if (const auto u = LeggiVoceRisultato(*righe[sv].tabella, -1, righe[sv].usata)) {
                    s_.Eu[size_t(sv)] = u->totale;
                    s_.EuMesi[size_t(sv)] = u->mesi;
                }
            }
        }
        if (s_.fotovoltaico)
            RigaRinnovabile(QStringLiteral("Energia elettrica totale da fotovoltaico \"on site\""), QStringLiteral("kWh,el"),
                            s_.produzioneFV, true);
        if (s_.cogenerazione)
            RigaRinnovabile(QStringLiteral("Energia elettrica totale da cogeneratore \"on site\""), QStringLiteral("kWh,el"),
                            s_.produzioneCG, true);
    }

    // The heating value of a carrier of the generators, MJ per unit; nothing (and an error-list
    // entry) when the archive lacks the carrier or gives it no heating value.
    std::optional<double> PotereCalorifico(const QString &vettore)
    {
        if (vettore.toUpper() == kTeleriscaldamento)
            return 1.0;  // its consumption is kept in kWh
        db::Table &archivio = s_.pratica.DBISAMTableCOMBUSTIBILI;
        // The active test comes first so that locate is not tried on a closed archive. Case is
        // ignored, unlike in the carrier lists.
        if (!archivio.active() || !archivio.locate(QStringLiteral("DESCRIZIONE"), vettore, {.caseInsensitive = true})) {
            s_.SegnalaVettoreMancante(vettore);
            return std::nullopt;
        }
        const double pci = archivio.field(QStringLiteral("PCI")).asDouble();
        // Rejected rather than used, since a heating value of 0 would turn the fuel consumption
        // into no energy without any notice.
        if (pci <= 0) {
            s_.SegnalaPotereCalorificoNullo(vettore);
            return std::nullopt;
        }
        return pci;
    }

    void Combustibili()
    {
        // When hot water is made zone by zone, AcquaCaldaPerZona adds it from the zone results, so
        // the generators must not count it as well. The ACS column is then absent from the query,
        // and the code below reads it only under this flag.
        const bool acs = !s_.acsPerZona;
        QString sql = QStringLiteral("SELECT COMBUSTIBILE, FC_EPNR, SUM(FABBCOMBUSTIBILE) AS RSC");
        if (acs)
            sql += QStringLiteral(", SUM(FABBCOMBUSTIBILEACQUA) AS ACS");
        sql += QStringLiteral(" FROM GENERATORE WHERE ");
        sql += acs ? QStringLiteral("(FABBCOMBUSTIBILE > 0 OR FABBCOMBUSTIBILEACQUA > 0)") : QStringLiteral("(FABBCOMBUSTIBILE > 0)");
        // With local production the electric generators are counted through the electricity rows.
        if (s_.Locale())
            sql += QStringLiteral(" AND UPPER(COMBUSTIBILE) NOT LIKE :ELETTRICO");
        // The ordering puts groups of the same carrier next to each other, which the comparison
        // with the previous carrier relies on.
        sql += QStringLiteral(" GROUP BY COMBUSTIBILE, FC_EPNR ORDER BY COMBUSTIBILE, FC_EPNR");
        db::Query q(s_.progetto);
        q.setSql(sql);
        // Bound under the same condition that put the parameter into the text above.
        if (s_.Locale())
            q.bind(QStringLiteral("ELETTRICO"), QStringLiteral("%ELETTRICIT%"));
        q.selectInto(s_.tabellaCombustibili);
        db::Table gruppi(db::Database::memory(), s_.tabellaCombustibili);
        gruppi.open();

        QString precedente;
        bool primo = true;
        for (gruppi.first(); !gruppi.eof(); gruppi.next()) {
            const QString vettore = gruppi.field(QStringLiteral("COMBUSTIBILE")).asString();
            const double fc = gruppi.field(QStringLiteral("FC_EPNR")).asDouble();
            const std::optional<double> pci = PotereCalorifico(vettore);
            // Groups of one carrier with different factors add up in one row.
            const bool stesso = !primo && vettore == precedente;
            if (stesso && t_.locate(QStringLiteral("COMBUSTIBILE"), vettore))
                t_.edit();
            else
                t_.append();
            primo = false;
            precedente = vettore;
            // A merged group writes ORDINE again, so the row ends with the number of its last
            // group.
            t_.field(QStringLiteral("ORDINE")).setInteger(contatore_);
            t_.field(QStringLiteral("DESCRIZIONE")).setString(DescrizioneVettore(vettore));
            t_.field(QStringLiteral("COMBUSTIBILE")).setString(vettore);
            const bool teleriscaldamento = vettore.toUpper() == kTeleriscaldamento;
            const auto energia = [&](const char *campo) {
                const double q = gruppi.field(QLatin1String(campo)).asDouble();
                if (teleriscaldamento)
                    return q / 3.6 * *pci;
                // The factor is taken off and MJ become kWh: 378 with fc 1.05 and 36 MJ per unit
                // gives 378 / 3.6 / 1.05 * 36 = 3600 kWh. A factor that is not positive gives 0.
                return fc > 0 ? q / 3.6 / fc * *pci : 0.0;
            };
            // The lambda reads *pci, so it may run only inside this test. Without a heating value
            // the row is still posted and the carrier listed, with no energy added.
            if (pci) {
                Somma(t_, QStringLiteral("RSC"), energia("RSC"));
                if (acs)
                    Somma(t_, QStringLiteral("ACS"), energia("ACS"));
            }
            AggiungiVettore(s_.vettori[kRSC], vettore);
            if (acs)
                AggiungiVettore(s_.vettori[kACS], vettore);
            const bool elettrico = Elettrico(vettore);
            // This flag makes an electric row the grid row for the later steps. With local
            // production the query has already dropped electric generators.
            t_.field(QStringLiteral("ELETTRICITA")).setInteger(elettrico ? 1 : 0);
            t_.field(QStringLiteral("UM")).setString(elettrico ? QStringLiteral("kWh,el") : QStringLiteral("kWh"));
            t_.post();
            ++contatore_;
        }
    }

    // Heating rows of a zone are kept in MJ.
    std::optional<double> TotaleZonaKWh(qint64 zona, int ordine)
    {
        // An absent row stays distinct from a total of 0, so callers can skip it; 360 MJ are
        // returned as 100 kWh.
        const auto v = LeggiVoceRisultato(s_.risH, zona, ordine);
        return v ? std::optional(v->totale / 3.6) : std::nullopt;
    }

    // Adds the hot water of each zone to the row of its carrier. A zone without row 24 is skipped,
    // and several zones with the same carrier add up in one row.
    void AcquaCaldaPerZona()
    {
        ZoneRiepilogo zone(s_);
        db::Table &z = zone.tabella();
        const double fP = s_.fP;
        for (z.first(); !z.eof(); z.next()) {
            const qint64 id = z.field(QStringLiteral("IDUNICO")).asInteger();
            // Each zone counts only its own rows.
            double uw = 0, aw = 0;
            if (s_.Locale())
                uw = TotaleZonaKWh(id, 99).value_or(0);
            aw = TotaleZonaKWh(id, 23).value_or(0);
            const std::optional<double> ew = TotaleZonaKWh(id, 24);
            if (!ew)
                continue;
            const std::optional<double> elettricaZona = TotaleZonaKWh(id, 97);
            const QString vettore = z.field(QStringLiteral("COMBUSTIBILEACS")).asString();
            if (Elettrico(vettore)) {
                RigaElettricita();
                if (s_.Locale()) {
                    // With local production the grid supplies what the zone takes less what it
                    // uses of that production: 300 less 120 leaves 180. Without it, the energy in
                    // row 24 is divided by fP to get electricity.
                    if (elettricaZona)
                        Somma(t_, QStringLiteral("ACS"), *elettricaZona - uw);
                } else {
                    Somma(t_, QStringLiteral("ACS"), fP > 0 ? *ew / fP : *ew);
                }
                if (Campo(t_, QStringLiteral("ACS")) > 0)
                    AggiungiVettore(s_.vettori[kACS], kElettricita);
                t_.post();
                continue;
            }
            RigaVettore(vettore);
            // The auxiliary electricity, weighted by fP, is taken out of the total and goes to the
            // grid row instead. With ew 500, aw 20 and fP 2, the fuel gets 460 and electricity 20
            // when there is no local production.
            Somma(t_, QStringLiteral("ACS"), *ew - aw * fP);
            // Posted before RigaElettricita moves the table to another row.
            t_.post();
            AggiungiVettore(s_.vettori[kACS], vettore);
            RigaElettricita();
            if (s_.Locale()) {
                if (elettricaZona)
                    Somma(t_, QStringLiteral("ACS"), *elettricaZona - uw);
            } else {
                Somma(t_, QStringLiteral("ACS"), aw);
            }
            t_.post();
        }
    }

    // Completes the grid row, creating it if no earlier step did, so that the cooling step can
    // count on finding it.
    void ReteElettrica()
    {
        RigaElettricita();
        // Electricity the service still draws from the grid: 1000 needed with 650 covered locally
        // gives 350.
        const auto netto = [&](int sv) { return s_.Eel[size_t(sv)] - s_.Eu[size_t(sv)]; };
        if (s_.Locale()) {
            t_.field(QStringLiteral("RSC")).setDouble(netto(kRSC));
            // The zones have already added their hot water to this field, and setting it here
            // would wipe that out.
            if (!s_.acsPerZona)
                t_.field(QStringLiteral("ACS")).setDouble(netto(kACS));
            t_.field(QStringLiteral("VEN")).setDouble(netto(kVEN));
            t_.field(QStringLiteral("ILL")).setDouble(netto(kILL));
            t_.field(QStringLiteral("TRA")).setDouble(netto(kTRA));
        } else {
            if (const auto aux = LeggiVoceRisultato(s_.risH, -1, 20)) {
                AggiungiVettore(s_.vettori[kRSC], kElettricita);
                // Added rather than set, because an electric generator may already have put its
                // heating energy in this row.
                Somma(t_, QStringLiteral("RSC"), aux->totale);
            }
            if (const auto aux = LeggiVoceRisultato(s_.risH, -1, 23)) {
                AggiungiVettore(s_.vettori[kACS], kElettricita);
                Somma(t_, QStringLiteral("ACS"), aux->totale);
            }
            // Ventilation, lighting and transport are set directly, as no earlier step writes
            // these columns.
            if (const auto v = LeggiVoceRisultato(s_.risH, -1, 150))
                t_.field(QStringLiteral("VEN")).setDouble(v->totale);
            if (const auto v = LeggiVoceRisultato(s_.risL, -1, 3))
                t_.field(QStringLiteral("ILL")).setDouble(v->totale);
            if (const auto v = LeggiVoceRisultato(s_.risT, -1, 7))
                t_.field(QStringLiteral("TRA")).setDouble(v->totale);
        }
        // The service prefixes double as column names. Electricity is listed for these services
        // only when the row holds a positive amount, read before the row is posted.
        for (int sv : {kVEN, kILL, kTRA})
            if (Campo(t_, QLatin1String(kPrefissiServizi[size_t(sv)])) > 0)
                AggiungiVettore(s_.vettori[size_t(sv)], kElettricita);
        t_.post();
    }

    void Raffrescamento()
    {
        // Type 2 takes cooling from the building results, type 3 from each zone; with other values
        // the RFC column is not filled.
        if (s_.tipoRaffrescamento == 2)
            RaffrescamentoEdificio();
        else if (s_.tipoRaffrescamento == 3)
            RaffrescamentoPerZona();
    }

    double DivisoFP(double e) const { return s_.fP > 0 ? e / s_.fP : e; }

    // Cooling by one plant for the whole building. Without the plant node or result row 23 it
    // stops without writing to the table, though the auxiliaries may already have listed
    // electricity.
    void RaffrescamentoEdificio()
    {
        const std::unique_ptr<db::Table> nodoImpianto = s_.NodoRaffrescamento();
        if (!nodoImpianto)
            return;
        db::Table &nodo = *nodoImpianto;
        double ac = 0;
        if (const auto aux = LeggiVoceRisultato(s_.risC, -1, 22)) {
            ac = aux->totale;
            AggiungiVettore(s_.vettori[kRFC], kElettricita);
        }
        const auto ep = LeggiVoceRisultato(s_.risC, -1, 23);
        if (!ep)
            return;
        const double ec = ep->totale;
        const double netto = s_.Eel[kRFC] - s_.Eu[kRFC];
        // A value of 1 means the plant runs on electricity, so its energy goes to the grid row and
        // no fuel row is needed.
        if (nodo.field(QStringLiteral("VETTOREENERGETICO_RFC")).asInteger() == 1) {
            if (!t_.locate(QStringLiteral("ELETTRICITA"), 1))
                return;
            t_.edit();
            t_.field(QStringLiteral("RFC")).setDouble(s_.Locale() ? netto : DivisoFP(ec));
            if (Campo(t_, QStringLiteral("RFC")) > 0)
                AggiungiVettore(s_.vettori[kRFC], kElettricita);
            t_.post();
            return;
        }
        const QString vettore = nodo.field(QStringLiteral("COMBUSTIBILERFC")).asString();
        RigaVettore(vettore);
        // As for hot water, the auxiliaries weighted by fP leave the fuel: ec 800, ac 30 and fP 2
        // give 740.
        t_.field(QStringLiteral("RFC")).setDouble(ec - ac * s_.fP);
        t_.post();
        AggiungiVettore(s_.vettori[kRFC], vettore);
        if (!t_.locate(QStringLiteral("ELETTRICITA"), 1))
            return;
        t_.edit();
        // With local production the net figure replaces the field; otherwise the auxiliaries are
        // added to what it holds.
        t_.field(QStringLiteral("RFC")).setDouble(s_.Locale() ? netto : Campo(t_, QStringLiteral("RFC")) + ac);
        t_.post();
    }

    void RaffrescamentoPerZona()
    {
        ZoneRiepilogo zone(s_);
        db::Table &z = zone.tabella();
        for (z.first(); !z.eof(); z.next()) {
            const qint64 id = z.field(QStringLiteral("IDUNICO")).asInteger();
            // A zone needs both its own cooling mark and a link to the cooling system to be
            // counted.
            if (!z.field(QStringLiteral("ZONACONRFC")).asBool() || !s_.CollegataAlRaffrescamento(id))
                continue;
            // Each zone counts only its own rows.
            double uc = 0, ac = 0;
            if (s_.Locale())
                uc = TotaleVoce(s_.risC, id, 26);
            if (const auto aux = LeggiVoceRisultato(s_.risC, id, 22)) {
                ac = aux->totale;
                AggiungiVettore(s_.vettori[kRFC], kElettricita);
            }
            const auto ep = LeggiVoceRisultato(s_.risC, id, 23);
            if (!ep)
                continue;
            const double ec = ep->totale;  // cooling rows are in kWh already
            const auto elettricaZona = LeggiVoceRisultato(s_.risC, id, 25);
            // Adds the zone's electricity to the current row, which must be in edit. With local
            // production the argument is ignored in favour of the zone's own net draw, and a zone
            // without row 25 adds nothing.
            const auto aggiungiElettricita = [&](double senzaLocale) {
                if (s_.Locale()) {
                    if (elettricaZona)
                        Somma(t_, QStringLiteral("RFC"), elettricaZona->totale - uc);
                } else {
                    Somma(t_, QStringLiteral("RFC"), senzaLocale);
                }
            };
            if (z.field(QStringLiteral("VETTOREENERGETICO_RFC")).asInteger() == 1) {
                if (!t_.locate(QStringLiteral("ELETTRICITA"), 1))
                    continue;
                t_.edit();
                // An electric zone passes all its energy, converted to electricity; a fuel zone,
                // further down, passes its auxiliaries alone.
                aggiungiElettricita(DivisoFP(ec));
                AggiungiVettore(s_.vettori[kRFC], kElettricita);
                t_.post();
                continue;
            }
            const QString vettore = z.field(QStringLiteral("COMBUSTIBILERFC")).asString();
            RigaVettore(vettore);
            // Summed, not set as in the building case, because zones sharing a fuel share its row.
            Somma(t_, QStringLiteral("RFC"), ec - ac * s_.fP);
            t_.post();
            AggiungiVettore(s_.vettori[kRFC], vettore);
            if (!t_.locate(QStringLiteral("ELETTRICITA"), 1))
                continue;
            t_.edit();
            aggiungiElettricita(ac);
            t_.post();
        }
    }

    // Both references point into the caller's state, which must outlive this object; t_ is the
    // bilancio table of that same state.
    StatoRiepilogo &s_;
    db::Table &t_;
    // ORDINE of the next row. RigaElettricita and RigaVettore use it without advancing it, so a
    // row they create can share its number with the one that follows.
    int contatore_ = 1;
};

} // namespace

// The results stay in s: the table, the carrier lists, the production totals and the electricity
// per service. The result tables and the project must be ready in s before the call.
void CalcolaBilancioVettori(StatoRiepilogo &s)
{
    Bilancio(s).Esegui();
}
