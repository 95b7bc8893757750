// The recalculation of the improvement measures: the copy of all measures built again from the
// project and the measures' own copies, then every active copy and it calculated, one after the
// other, in the second project.

#include "analysis/measures/interventi_campi.h"
#include "analysis/measures/interventi_cartelle.h"
#include "analysis/measures/interventi_economia.h"
#include "analysis/measures/interventi_migliorativi.h"
#include "analysis/measures/interventi_modifiche.h"
#include "analysis/measures/interventi_posizione.h"
#include "common/calculation_progress.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <QDir>
#include <QStringList>

using namespace campi_interventi;

namespace {

const QString kGeneratore = QStringLiteral("IDGENERATORE");


// The kind is stored as text; one that is not a number becomes 0, which matches no branch of the
// callers.
int Tipo(db::Table &riga) { return riga.field(QStringLiteral("TIPOINTERVENTO")).asString().toInt(); }

// The table of structures or windows of kinds 1 to 6, and the one of its layers (none for windows).
QString TabellaStrutture(int tipo)
{
    // Windows are simply what is left after 5, so the caller must have checked that the kind is
    // between 1 and 6.
    return tipo <= 2 ? QStringLiteral("STRUTTUREV") : tipo <= 5 ? QStringLiteral("STRUTTUREH") : QStringLiteral("INFISSI");
}
QString TabellaStrati(int tipo)
{
    return tipo <= 2 ? QStringLiteral("STRATISTRUTTUREV") : tipo <= 5 ? QStringLiteral("STRATISTRUTTUREH") : QString();
}

// Appends a copy of the source's current row to the target (its key its own) and, when given,
// sets one field; the key of the new row.
qint64 Accoda(db::Table &origine, db::Table &destinazione, const QString &campo = {}, const QVariant &valore = {})
{
    CopiaCampiRecord(origine, destinazione, true);
    if (!campo.isEmpty()) {
        // Relies on CopiaCampiRecord leaving the target on the row it has just added: this edit
        // and the key returned below both refer to that row.
        destinazione.edit();
        destinazione.field(campo).setValue(valore);
        destinazione.post();
    }
    return destinazione.field(kIdUnico).asInteger();
}

// Appends every row of the source whose `campo` holds `valore`, with `campo` set to `nuovo`.
void AccodaRighe(db::Table &origine, db::Table &destinazione, const QString &campo, qint64 valore, qint64 nuovo)
{
    origine.setFilter(campo + QLatin1Char('=') + QString::number(valore));
    origine.setFiltered(true);
    for (origine.first(); !origine.eof(); origine.next())
        Accoda(origine, destinazione, campo, nuovo);
    // The filter is lifted so that later searches in the source see its other rows again.
    origine.setFiltered(false);
}

// Deletes every row of the table whose `campo` holds `valore`.
void EliminaRighe(db::Table &t, const QString &campo, qint64 valore)
{
    t.setFilter(campo + QLatin1Char('=') + QString::number(valore));
    t.setFiltered(true);
    // There is no call to next: removing a row brings the following one into its place, and a step
    // forward would skip it.
    for (t.first(); !t.eof();)
        t.remove();
    t.setFiltered(false);
}

// The structure or window of a measure, taken from its copy into the copy of all measures with its
// layers, in place of one of that code; false when its copy does not have it.
bool UnisciStruttura(const db::DatabasePtr &copia, const db::DatabasePtr &totale, int tipo, const QString &codice)
{
    const QString tabella = TabellaStrutture(tipo), strati = TabellaStrati(tipo);
    db::Table origine(copia, tabella), destinazione(totale, tabella);
    origine.open();
    destinazione.open();
    std::optional<db::Table> stratiTotale;
    if (!strati.isEmpty()) {
        stratiTotale.emplace(totale, strati);
        stratiTotale->open();
    }
    // A loop because the code may occur more than once. The layers go first, while the structure's
    // row is still there to give the key they hang on.
    while (destinazione.locate(QStringLiteral("CODICE"), codice)) {
        if (stratiTotale)
            EliminaRighe(*stratiTotale, QStringLiteral("IDUNICOSTRUTTURA"), destinazione.field(kIdUnico).asInteger());
        destinazione.remove();
    }
    if (!origine.locate(QStringLiteral("CODICE"), codice))
        return false;
    const qint64 nuova = Accoda(origine, destinazione);
    if (stratiTotale) {
        db::Table stratiCopia(copia, strati);
        stratiCopia.open();
        // Layers follow their structure by key: if structure 12 of the copy becomes 40 in the
        // target, its layers are read with 12 and added with 40.
        AccodaRighe(stratiCopia, *stratiTotale, QStringLiteral("IDUNICOSTRUTTURA"), origine.field(kIdUnico).asInteger(), nuova);
    }
    return true;
}

// The generator of a measure, taken from its copy into the copy of all measures, with the rows of
// a heat pump under its new key.
void UnisciGeneratore(Pratica &copia, const db::DatabasePtr &totale, db::Table &generatoriTotale, qint64 generatore)
{
    db::Table &origine = copia.DBISAMTableGENERATORE;
    // `generatore` is the key within the measure's own copy; the target gives the row another one,
    // so nothing may look for it there under the old key.
    if (!origine.locate(kIdUnico, generatore))
        return;
    const qint64 nuovo = Accoda(origine, generatoriTotale);
    // The other types of generator have no rows in the heat pump tables, so the work ends with the
    // generator itself.
    if (origine.field(QStringLiteral("TIPOGENERATORE")).asString() != QLatin1String("POMPA DI CALORE"))
        return;
    for (const char *nome : kTabellePompeDiCalore) {
        db::Table righe(copia.DBISAMTableGENERATORE.database(), QLatin1String(nome)), destinazione(totale, QLatin1String(nome));
        righe.open();
        destinazione.open();
        AccodaRighe(righe, destinazione, kGeneratore, generatore, nuovo);
    }
}

// The progress window of the recalculation, closed on every way out.
class Avanzamento {
public:
    explicit Avanzamento(int passi) : finestra_(MostraProgressBar(false)), passi_(passi)
    {
        finestra_.impostaLavoro(QStringLiteral("Calcolo interventi migliorativi"));
    }
    // Also runs when a calculation throws, so the progress window does not stay open over the
    // program.
    ~Avanzamento() { ChiudiProgressBar(); }
    void Passo(const QString &riga, int passo)
    {
        finestra_.impostaPasso(riga, passi_, passo);
        finestra_.elaboraMessaggi();
    }
    // A copy would close the window a second time when destroyed.
    Avanzamento(const Avanzamento &) = delete;
    Avanzamento &operator=(const Avanzamento &) = delete;

private:
    ProgressoCalcolo &finestra_;
    int passi_;
};

} // namespace

// Starts from a fresh copy of the project's files and merges the active measures in table order,
// so a later measure works on what the earlier ones left. The second project is used to read the
// measures' copies and ends on the last one opened, not on the copy built here.
void InterventiMigliorativi::CostruisciCopiaTotale()
{
    const QString totale = CartellaCopiaTotale(fPraticaForm.cArchivioPath);
    // The second project may still have this folder open from an earlier run, and open tables can
    // keep it from being deleted.
    fPFRaccomandazioniForm.ChiudiTabelleCopia();
    // Stops before anything is copied: merging into the remains of an earlier copy would mix old
    // measures with new ones.
    if (!EliminaCopia(totale))
        throw std::runtime_error(
            QStringLiteral("Impossibile eliminare la cartella \"%1\"").arg(QDir::toNativeSeparators(totale)).toStdString());
    CopiaFilePratica(fPraticaForm.cArchivioPath, totale);
    const db::DatabasePtr tot = db::Database::openFolder(totale);
    db::Table generatori(tot, QStringLiteral("GENERATORE")), edificio(tot, QStringLiteral("EDIFICIO")),
        impiantiPerZona(tot, QStringLiteral("IMPIANTIPERZONA"));
    generatori.open();
    edificio.open();
    impiantiPerZona.open();
    db::Table &riga = DBISAMTableRACCOMANDAZIONI;
    // The loop moves the table the user is working on; this object holds the place to return to
    // when the method ends.
    PosizioneTenuta ritorno(riga);
    for (riga.first(); !riga.eof(); riga.next()) {
        if (!Attivo(riga))
            continue;
        const QString cartella = CartellaIntervento(riga.field(kIdUnico).asInteger());
        // Passed over without a word here, because CalcolaInterventiMigliorativi meets the same
        // measure again and reports it.
        if (CopiaDaRifare(cartella))
            continue;
        ApriCopia(cartella, false);
        Pratica &copia = fPFRaccomandazioniForm.Copia();
        const int tipo = Tipo(riga);
        // For kinds 1 to 6 this is the code of a structure or window; for kinds 7 to 13 it holds
        // the key of a generator as text and is converted below.
        const QString codice = riga.field(kCodice).asString();
        const qint64 impianto = riga.field(QStringLiteral("IDIMPIANTO")).asInteger();
        if (tipo >= 1 && tipo <= 6) {
            // The elements are given the code only once the structure is in the copy, so they
            // never refer to one that did not arrive.
            if (UnisciStruttura(copia.DBISAMTableDATI.database(), tot, tipo, codice))
                ApplicaStrutturaElementi(tot, tipo, nIDUnicoZona, codice);
        } else if (tipo == 8 && lACSLocale) {
            // Has to come before the branch for 7 to 9, which would otherwise take kind 8 as well
            // and look for a generator, while here the data come from the measure's row.
            ApplicaAcsLocale(edificio, riga, nIDUnicoZona);
        } else if (tipo >= 7 && tipo <= 9) {
            // The replaced generators go before the new one is added, so the deletion cannot reach
            // it.
            EliminaGeneratoriSostituiti(generatori, tipo, impianto);
            UnisciGeneratore(copia, tot, generatori, codice.toLongLong());
            if (tipo == 9)
                SenzaAcsLocale(edificio, impianto);
        } else if (tipo >= 10 && tipo <= 13) {
            // Unlike kinds 7 to 9, these add their generator beside the existing ones and delete
            // none.
            UnisciGeneratore(copia, tot, generatori, codice.toLongLong());
            if (tipo == 11 || tipo == 12)
                SenzaAcsLocale(edificio, impianto);
        } else if (tipo == 14) {
            // Kinds 14 and 15 carry their data in the measure's own row, so nothing is taken from
            // the copy opened above.
            ApplicaMacchinaFrigorifera(edificio, riga, nIDUnicoZona);
        } else if (tipo == 15) {
            ApplicaRegolazione(impiantiPerZona, riga, nIDUnicoZona);
        }
    }
}

void InterventiMigliorativi::CalcolaInterventiMigliorativi()
{
    // Edits still pending are posted first: the copy of all measures is made from the project's
    // files and would miss them, and the loops below move the measures table off its row.
    PostaSeInModifica(fPraticaForm.DBISAMTableCOMBUSTIBILI);
    db::Table &riga = DBISAMTableRACCOMANDAZIONI;
    PostaSeInModifica(riga);
    ChiudiDettaglio();
    PosizioneTenuta ritorno(riga);

    // Done before the loop because it also uses the second project: in between the calculations it
    // would change the copy that is open there.
    CostruisciCopiaTotale();
    // Counted ahead to give the progress window its number of steps; the one added below is for
    // the calculation of all measures together.
    int attivi = 0;
    for (riga.first(); !riga.eof(); riga.next())
        attivi += Attivo(riga) ? 1 : 0;
    const int interventi = NumeroInterventi();
    Avanzamento avanzamento(attivi + 1);
    QStringList problemi;
    QString ultima;
    int k = 0;
    for (riga.first(); !riga.eof(); riga.next()) {
        if (!Attivo(riga))
            continue;
        ++k;
        avanzamento.Passo(QStringLiteral("Intervento migliorativo n. %1 di %2").arg(k).arg(interventi), k);
        const QString descrizione = riga.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
        const QString cartella = CartellaIntervento(riga.field(kIdUnico).asInteger());
        // One missing copy does not stop the run: it is noted for the message at the end and the
        // next measure is taken.
        if (CopiaDaRifare(cartella)) {
            problemi << QStringLiteral("\"%1\": la copia della pratica non è presente, eliminare l'intervento e "
                                       "aggiungerlo di nuovo").arg(descrizione);
            continue;
        }
        ApriCopia(cartella, true);
        // Remembered to bring the second project back to it once the copy of all measures has been
        // calculated.
        ultima = cartella;
        Pratica &copia = fPFRaccomandazioniForm.Copia();
        const int tipo = Tipo(riga);
        // These kinds keep their data in the measure's row, which may have changed since the copy
        // was made, so they are applied again before calculating. The others have theirs in the
        // copy itself.
        if (tipo == 14)
            ApplicaMacchinaFrigorifera(copia.DBISAMTableEDIFICIO, riga, nIDUnicoZona);
        else if (tipo == 15)
            ApplicaRegolazione(copia.DBISAMTableIMPIANTIPERZONA, riga, nIDUnicoZona);
        else if (tipo == 8 && lACSLocale)
            ApplicaAcsLocale(copia.DBISAMTableEDIFICIO, riga, nIDUnicoZona);
        // Works on the copy opened last. Its result must be stored before the next ApriCopia,
        // since MemorizzaRisultato reads it from the second project.
        const EsitoCalcoloPratica esito = fPFRaccomandazioniForm.CalcolaCopia();
        // Whether figures are stored depends on `eseguito`, whether a message is added on the
        // outcome as a whole: the two are tested separately.
        MemorizzaRisultato(riga, esito.eseguito);
        if (!esito)
            problemi << QStringLiteral("\"%1\": %2").arg(descrizione, esito.messaggio);
    }
    avanzamento.Passo(QStringLiteral("Calcolo TOTALE interventi migliorativi"), attivi + 1);
    ApriCopia(CartellaCopiaTotale(fPraticaForm.cArchivioPath), true);
    const EsitoCalcoloPratica totale = fPFRaccomandazioniForm.CalcolaCopia();
    if (totale)
        MemorizzaRisultatoTotale();
    else
        problemi << QStringLiteral("Tutti gli interventi: ") + totale.messaggio;
    // Without this the second project would stay on the copy of all measures. When no measure was
    // calculated there is none to return to.
    if (!ultima.isEmpty())
        ApriCopia(ultima, false);
    // Shown once at the end, so that the run need not wait for an answer at each measure that
    // fails.
    if (!problemi.isEmpty())
        MostraMessaggio(QStringLiteral("Non è stato possibile calcolare:\n") + problemi.join(QLatin1Char('\n')));
}

// Expects `riga` on the measure just calculated and the second project still on its copy. The row
// is edited and posted here on both paths.
void InterventiMigliorativi::MemorizzaRisultato(db::Table &riga, bool riuscito)
{
    riga.edit();
    const auto campo = [&riga](const char *nome) { return riga.field(QLatin1String(nome)); };
    if (!riuscito) {
        // no result is better than the one of an earlier state of the measure
        for (const char *nome : {"EPGLRAGG", "CLASSERAGG", "COSTOCOMBUSTIBILE", "TEMPORITORNO"})
            campo(nome).setValue(QVariant());
        riga.post();
        return;
    }
    // The copy supplies the new state, while the reference value comes from the project itself, so
    // that the measures are classed against the same figure.
    const RisultatoIntervento r =
        LeggiRisultatoCopia(fPFRaccomandazioniForm.Copia(), nIDUnicoZona, nSuperficie,
                            fPraticaForm.DBISAMTableDATI.field(QStringLiteral("EPGLPRECEDRIF")).asDouble());
    campo("EPGLRAGG").setDouble(r.epgl);
    // The saving is the present fuel cost less the one after the measure: 1800 against 1300 gives
    // 500. It turns negative when the measure makes fuel dearer.
    campo("TEMPORITORNO").setDouble(TempoRitornoIntervento(campo("COSTOINTERVENTO").asDouble(),
                                                           nCostoCombustibileAttuale - r.costo,
                                                           campo("DETRAZIONI").asDouble(),
                                                           int(campo("ANNIDETRAZIONI").asInteger())));
    campo("CLASSERAGG").setString(r.classe);
    campo("COSTOCOMBUSTIBILE").setDouble(r.costo);
    riga.post();
}

// Expects the second project on the calculated copy of all measures. The result goes into the
// project's general data, not into a measure's row.
void InterventiMigliorativi::MemorizzaRisultatoTotale()
{
    db::Table &dati = fPraticaForm.DBISAMTableDATI;
    const RisultatoIntervento r = LeggiRisultatoCopia(fPFRaccomandazioniForm.Copia(), nIDUnicoZona, nSuperficie,
                                                      dati.field(QStringLiteral("EPGLPRECEDRIF")).asDouble());
    // Cost and deductions are summed from the measures' rows, while the saving comes from the
    // joint calculation: savings of single measures overlap and cannot simply be added.
    const double detrazioni = DetrazioniAnnueTotali(LeggiCostiInterventi(DBISAMTableRACCOMANDAZIONI));
    const double costo = CostoTotaleInterventi(DBISAMTableRACCOMANDAZIONI, true);
    // The general data may already be in editing from elsewhere; that edit is then continued, and
    // the post below saves its pending changes too.
    if (!dati.editing())
        dati.edit();
    dati.field(QStringLiteral("EPGLRAGG")).setDouble(r.epgl);
    dati.field(QStringLiteral("TEMPORITORNORAGG"))
        .setDouble(TempoRitornoTotale(costo, nCostoCombustibileAttuale - r.costo, detrazioni));
    dati.field(QStringLiteral("CLASSERAGG")).setString(r.classe);
    dati.field(QStringLiteral("COSTOCOMBUSTIBILERAGG")).setDouble(r.costo);
    dati.post();
}
