/*
 * Gathers from the project tables the figures that the legal checks compare or divide by, and adds
 * the check rows for transmittances and condensation. LeggiEdificioVerificheLegge fills an
 * EdificioVerificheLegge in one walk over the zones, and the category it ends with decides whether
 * PerCategoria divides by volume or by floor area. The readers of the result tables find the
 * building rows by IDUNICOEDIFICIO -1 and move the cursor of the table they are given. In the
 * limit formulas 0 stands for no limit.
 */
#include "calc/verification/dati_verifiche_legge.h"

#include "calc/routines/base/codici_errore.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/requisiti_involucro_2015.h"
#include "calc/verification/righe_verifica_legge.h"
#include "calc/verification/verifica_trasmittanze_limite.h"
#include "common/number_text.h"
#include "common/physics/combustibili.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

#include <algorithm>
#include <cmath>

// The same 12000 gives 30 for "TUTTI" with a volume of 400, and 120 for "E1" with a floor area of
// 100. UnitaCategoria makes its choice from the same PerVolume, so number and unit stay matched.
double EdificioVerificheLegge::PerCategoria(double valore) const
{
    return RapportoLegge(valore, PerVolume() ? volume : superficieNetta);
}

QString EdificioVerificheLegge::UnitaCategoria() const
{
    return PerVolume() ? QStringLiteral("kWh/m³") : QStringLiteral("kWh/m²");
}

void SegnalaVolumeLordoMancante(Pratica &pratica)
{
    AggiungiErroreCalcolo(pratica.DBISAMTableERRORI, QString::fromUtf8(kVolumeLordoMancante), 0,
                          QLatin1String(kCodiceErroreDatiMancanti));
}

EdificioVerificheLegge LeggiEdificioVerificheLegge(Pratica &pratica, QStringList &datiMancanti,
                                                   const std::function<void(qint64, const QString &)> &perZona,
                                                   bool elencoErrori)
{
    EdificioVerificheLegge e;
    db::Table edificio(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    edificio.open();
    // the building row, not the plant or generator rows that may come first in the tree's order
    if (!edificio.locate(QStringLiteral("TIPO"), 0))
        edificio.first();
    e.superficieNetta = edificio.eof() ? 0.0 : edificio.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
    // A missing area is only reported: reading goes on, and PerCategoria later gives 0 instead of
    // dividing by it.
    if (e.superficieNetta == 0.0)
        datiMancanti << QStringLiteral("Specificare le superfici utili dei singoli vani (pagine Vani)");
    // The walk starts again from the first row because locate has moved the cursor to the building
    // row.
    for (edificio.first(); !edificio.eof(); edificio.next()) {
        if (edificio.field(QStringLiteral("TIPO")).asInteger() != 1)
            continue;
        const QString categoria = edificio.field(QStringLiteral("CATEGORIAZONA")).asString();
        // The flags are only ever raised, so one matching zone is enough whatever the order of the
        // rows. A single E8 zone sets all three of them.
        e.zonaE8 = e.zonaE8 || categoria == QLatin1String("E8");
        e.zonaE6E8 = e.zonaE6E8 || TestoTra(categoria, {"E6 (1)", "E6 (2)", "E6 (3)", "E8"});
        e.zonaE5E6E8 = e.zonaE5E6E8 || TestoTra(categoria, {"E5", "E6 (1)", "E6 (2)", "E6 (3)", "E8"});
        // The category goes from "E1" to "TUTTI" and never back: zones E1 (1), E8, E1 (2) end as
        // "TUTTI". A building with no zones keeps "E1".
        if (!TestoTra(categoria, {"E1 (1)", "E1 (2)", "E1 (3)"}))
            e.categoria = QStringLiteral("TUTTI");
        // The callback runs while this table is in the middle of its walk, and is skipped when the
        // caller passed none.
        if (perZona)
            perZona(edificio.field(QStringLiteral("IDUNICO")).asInteger(),
                    edificio.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
    }
    db::Table &dati = pratica.DBISAMTableDATI;
    e.volume = dati.field(QStringLiteral("VOLUMELORDO")).asDouble();
    e.superficieInvolucro = dati.field(QStringLiteral("SUPERFICIEINVOLUCRO")).asDouble();
    // The missing volume is told in one place only, the error list or datiMancanti, so that it
    // does not show up twice.
    if (e.volume == 0.0 && elencoErrori)
        SegnalaVolumeLordoMancante(pratica);
    else if (e.volume == 0.0)
        datiMancanti << QString::fromUtf8(kVolumeLordoMancante);
    return e;
}

QString VarianteRegionaleLegge(db::Table &dati)
{
    if (!dati.field(QStringLiteral("LEGGIREGIONALI")).asBool())
        return {};
    // The comparison is made in upper case, while the names returned have a fixed spelling that
    // does not depend on how REGIONE was typed.
    const QString regione = dati.field(QStringLiteral("REGIONE")).asString().toUpper();
    if (regione == QLatin1String("PIEMONTE"))
        return QStringLiteral("Piemonte");
    if (regione == QLatin1String("EMILIA ROMAGNA"))
        return QStringLiteral("Emilia Romagna");
    return {};
}

double IrradiamentoEstivoProvincia(const QString &sigla)
{
    db::Table province;
    ApriTabellaArchivio(province, QStringLiteral("DATIPROVINCE"));
    province.setIndexName(QStringLiteral("SiglaIndex"));
    // A code not in the archive gives -1 and not 0, so that LimiteMassaPiemonte can tell an
    // unknown province from a low irradiation.
    if (!province.locate(QStringLiteral("SIGLA"), sigla))
        return -1.0;
    return std::max(province.field(QStringLiteral("IRRADIAMENTOORIZLUG")).asDouble(),
                    province.field(QStringLiteral("IRRADIAMENTOORIZAGO")).asDouble());
}

double LimiteMassaPiemonte(double irradiamento)
{
    if (irradiamento < 0.0)
        return 0.0;
    return irradiamento >= 12.53 ? 230.0 : 170.0;
}

bool MassaEstivaRichiestaLegge(db::Table &dati, bool zonaE6E8, RegoleMassaStrutture &regole)
{
    // This exit comes before the archive is opened and leaves regole.limiteMassaPiemonte as the
    // caller had it.
    if (zonaE6E8)
        return false;
    const double irradiamento = IrradiamentoEstivoProvincia(dati.field(QStringLiteral("SIGLA")).asString());
    regole.limiteMassaPiemonte = LimiteMassaPiemonte(irradiamento);
    // Outside Piemonte the threshold is inclusive: 25.06 requires the check and 25.05 does not.
    // The -1 of an unknown province falls below it, so no check is asked for there.
    return regole.piemonte || irradiamento >= 25.06;
}

void FiltraRigheEdificio(db::Table &risultati)
{
    // The controls are held even when the table is closed, so the later release is due in both
    // cases.
    risultati.disableControls();
    if (risultati.active()) {
        risultati.setFilter(QStringLiteral("IDUNICOEDIFICIO=-1"));
        risultati.setFiltered(true);
    }
}

namespace {

bool TrovaRigaEdificio(db::Table &t, int ordine)
{
    // Tests that the table is open before locate. On success the cursor stays on the row found,
    // which is where the callers then read their field.
    return t.active() && t.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {qint64(-1), ordine});
}

} // namespace

// Through `trovata` a caller can tell a stored total of 0 from a missing row, since both return 0.
double TotaleEdificio(db::Table &t, int ordine, bool *trovata)
{
    const bool c = TrovaRigaEdificio(t, ordine);
    if (trovata)
        *trovata = c;
    return c ? t.field(QStringLiteral("TOTALE")).asDouble() : 0.0;
}

double PrimoMeseEdificio(db::Table &t, int ordine)
{
    return TrovaRigaEdificio(t, ordine) ? t.field(QStringLiteral("MESE1")).asDouble() : 0.0;
}

double RapportoLegge(double n, double d) { return d != 0.0 ? n / d : 0.0; }

bool PompaDiCalore(const QString &tipo) { return tipo.toUpper() == QLatin1String("POMPA DI CALORE"); }

double LimiteLogaritmico(double a, double b, double potenza)
{
    // The test also keeps log10 away from zero and negative powers, where it has no finite value.
    return potenza > 0.0 ? a + b * std::log10(potenza) : 0.0;
}

// At a power of 100, where log10 is 2, a condensing boiler needs 93 at full load and 99 at part
// load, a standard one 88 and 86. A low temperature boiler needs 90.5 at both loads.
double LimiteRendimentoCaldaia(const QString &tipoGeneratore, double potenza, bool caricoParziale, bool soloCaldaie)
{
    const QString tipo = tipoGeneratore.toUpper();
    if (tipo == QLatin1String("CALDAIA A GAS A CONDENSAZIONE"))
        return LimiteLogaritmico(caricoParziale ? 97.0 : 91.0, 1.0, potenza);
    if (tipo == QLatin1String("CALDAIA A BASSA TEMPERATURA"))
        return LimiteLogaritmico(87.5, 1.5, potenza);
    // Without soloCaldaie an unrecognised type falls through to the standard boiler formula. The
    // two types tested above never reach this line.
    if (soloCaldaie && tipo != QLatin1String("CALDAIA A COMBUSTIONE STANDARD"))
        return 0.0;
    return caricoParziale ? LimiteLogaritmico(80.0, 3.0, potenza) : LimiteLogaritmico(84.0, 2.0, potenza);
}

QString EsitoRendimento(double valore, double limite)
{
    // A value of 0 counts as not given and does not fail. A value equal to the limit passes.
    return valore != 0.0 && valore < limite ? QStringLiteral("NON Verificato") : QStringLiteral("VERIFICATO");
}

double AggiornaPotenzaUtileGeneratore(Pratica &pratica)
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    // Leaves before edit, so a project without a generator gets no write.
    if (!g.active() || g.eof())
        return 0.0;
    const double potenza = CalcolaPotenzaUtileGeneratore(g, DatabaseArchivi());
    g.edit();
    g.field(QStringLiteral("POTENZANOMINALEUTILE")).setDouble(potenza);
    g.post();
    return potenza;
}

QString NumeroTitolo(double valore) { return FormattaNumero(valore, 2); }

void RigaTrasmittanzeInvolucro(Pratica &pratica, db::Table &verifiche, bool limitiPieni, bool regionale,
                               const QString &descrizioneLimitiPieni)
{
    const QString descrizione = limitiPieni ? descrizioneLimitiPieni
                                            : QStringLiteral("Trasmittanze strutture verticali, orizzontali ed infissi (All. C "
                                                             "e All. I, c. 1, D.Lgs. 311/2006) Ulim +30%");
    // limitiPieni chooses the description, the mode and the row kind together: a change to one of
    // them must be matched in the other two.
    const EsitoTrasmittanze esito = VerificaTrasmittanzeLimite(pratica, limitiPieni ? 1 : 2, regionale);
    AggiungiRigaVerdetto(verifiche, 7, QStringLiteral("U lim"), descrizione, QString(), 0, 0, esito.nonVerificata,
                         NoteLimitiMancanti(esito), limitiPieni ? RigaULim : RigaULim30, true);
}

void RigaTrasmittanzeDivisori(Pratica &pratica, db::Table &verifiche, bool regionale)
{
    const EsitoTrasmittanze esito = VerificaTrasmittanzeLimite(pratica, 3, regionale);
    AggiungiRigaVerdetto(verifiche, 10, QStringLiteral("U lim"),
                         QStringLiteral("Trasmittanze divisori (comma 7, All. I, D.Lgs. 311/2006)"), QString(), 0, 0,
                         esito.nonVerificata, NoteLimitiMancanti(esito), RigaULimDivisori, true);
}

void RigaCondensa(Pratica &pratica, db::Table &verifiche, int ordine, bool mantieniProgress, bool omessa)
{
    // When the check is omitted EsitoVerificaCondensa is not called at all, which is where the
    // time is saved. The row is added in both cases.
    AggiungiRigaVerificaLegge(verifiche, ordine, QStringLiteral("Cond"),
                              QStringLiteral("Verifica condense interstiziali e superficiali"), QString(), 0, 0,
                              omessa ? QLatin1String(kEsitoCondensaOmessa) : EsitoVerificaCondensa(pratica, mantieniProgress),
                              RigaOrdinaria, true);
}
