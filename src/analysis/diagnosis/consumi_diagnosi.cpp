// The energy bills of the diagnosis: appending and deleting a bill, the unit and heating value
// that a bill takes from its fuel, and its unit cost and consumption in kWh.

#include "analysis/diagnosis/diagnosi_pratica.h"

#include "analysis/diagnosis/validazione_modello.h"
#include "common/messages.h"
#include "platform/db/restore_on_exit.h"
#include "project/document/pratica.h"

#include <QDate>
#include <cmath>
#include <optional>

namespace {

const QString kCombustibile = QStringLiteral("COMBUSTIBILE");

// A value that differs from the stored one, assigned only then: a bill shown again writes nothing.
bool Imposta(db::Table &t, const QString &campo, const QVariant &valore)
{
    const db::Field f = t.field(campo);
    const QVariant attuale = f.value();
    // Values are compared as text, so a number equal to the stored one causes no edit even when
    // its variant type differs.
    if (attuale.isValid() && valore.isValid() && attuale.toString() == valore.toString())
        return false;
    if (!attuale.isValid() && !valore.isValid())
        return false;
    // The record is left in edit: posting is up to the caller, which can so set several fields
    // with one post.
    if (!t.editing())
        t.edit();
    f.setValue(valore);
    return true;
}

} // namespace

// A bill being appended counts as current even while the table has no stored row.
bool DiagnosiPratica::ConsumoCorrente()
{
    db::Table &b = DBISAMTableCONSUMI_DGN;
    return b.active() && (b.editing() || !b.isEmpty());
}

// Copies the unit and the heating value of the bill's fuel from the archive and returns the unit.
// The result is empty, and nothing is written, when there is no bill, the archive is closed, the
// bill has no fuel or the archive does not know it.
QString DiagnosiPratica::ApplicaCombustibile()
{
    db::Table &b = DBISAMTableCONSUMI_DGN;
    db::Table &c = pratica.DBISAMTableCOMBUSTIBILI;
    if (!ConsumoCorrente() || !c.active())
        return {};
    const QString nome = b.field(kCombustibile).asString();
    if (nome.isEmpty())
        return {};
    // read without moving the archive's cursor, which others may be showing
    const QString d = QStringLiteral("DESCRIZIONE");
    const std::optional<QVariant> unita = c.lookup(d, nome, QStringLiteral("UNITAMISURA"));
    if (!unita)
        return {};
    // A fuel without a heating value gives 0.
    const double pci = c.lookup(d, nome, QStringLiteral("PCI")).value_or(QVariant()).toDouble();
    bool scritto = Imposta(b, QStringLiteral("UM"), unita->toString());
    // Imposta stands before the || on purpose: the other way round, a changed unit would skip the
    // write of the heating value.
    scritto = Imposta(b, QStringLiteral("PCI"), db::roundHalfAway(pci, 2)) || scritto;
    // An edit that was already pending is posted too, even if neither field changed.
    if (scritto || b.editing())
        b.post();
    if (UnitaConsumo)
        UnitaConsumo(unita->toString());
    return unita->toString();
}

// Works from the heating value stored in the bill, so after a change of fuel ApplicaCombustibile
// has to come first.
void DiagnosiPratica::ApplicaConsumo()
{
    db::Table &b = DBISAMTableCONSUMI_DGN;
    if (!ConsumoCorrente())
        return;
    const double consumo = b.field(QStringLiteral("CONSUMO")).asDouble();
    // The test also guards the division. Without a consumption the unit cost and the kWh keep
    // their earlier values.
    if (consumo > 0) {
        const double costo = b.field(QStringLiteral("COSTOTOTALE")).asDouble();
        const double kwh = ConsumoInKWh(b.field(kCombustibile).asString(), consumo,
                                        b.field(QStringLiteral("PCI")).asDouble(),
                                        b.field(QStringLiteral("UTILIZZO")).asDouble());
        // A total of 500 for a consumption of 400 gives a unit cost of 1.25.
        Imposta(b, QStringLiteral("COSTOUNITARIO"), db::roundHalfAway(costo / consumo, 2));
        Imposta(b, QStringLiteral("CONSUMOKWH"), db::roundHalfAway(kwh, 2));
    }
    b.post();
}

// Attaches or detaches all the handlers of the bills together. Code that walks or appends bills
// detaches them first and must attach them again on every way out.
void DiagnosiPratica::CollegaGestoriConsumi(bool attacca)
{
    db::Table &b = DBISAMTableCONSUMI_DGN;
    const QStringList consumo = {QStringLiteral("CONSUMO"), QStringLiteral("UTILIZZO"), QStringLiteral("COSTOTOTALE")};
    if (!attacca) {
        for (const QString &c : consumo + QStringList{kCombustibile, QStringLiteral("ANNO")})
            b.clearOnChange(c);
        b.afterScroll = {};
        b.afterPost = {};
        b.afterDelete = {};
        return;
    }
    // Each handler writes the bill it answers: what it posts runs no handler again.
    const auto una = [this](auto azione) {
        // A handler set off while another is at work returns at once, which stops the posts and
        // edits made here from calling each other without end.
        if (inConsumo_)
            return;
        inConsumo_ = true;
        // The flag is cleared by a destructor, so an error in the action does not leave the
        // handlers blocked.
        struct Fine {
            bool &b;
            ~Fine() { b = false; }
        } fine{inConsumo_};
        azione();
    };
    b.setOnChange(kCombustibile, [this, una](db::Field f) {
        // Read before the actions, because they post the record and so end the edit in question.
        const bool cambiato = ValoreCambiato(f);
        // the heating value may have changed: the kWh follow it
        una([this] {
            ApplicaCombustibile();
            ApplicaConsumo();
        });
        // A request already pending survives a change that leaves the value the same.
        RicalcoloRichiesto = RicalcoloRichiesto || cambiato;
    });
    for (const QString &c : consumo)
        b.setOnChange(c, [this, una](db::Field f) {
            const bool cambiato = ValoreCambiato(f);
            una([this] { ApplicaConsumo(); });
            RicalcoloRichiesto = RicalcoloRichiesto || cambiato;
        });
    b.setOnChange(QStringLiteral("ANNO"), [this](db::Field f) { SegnaRicalcolo(f); });
    // Moving to another bill brings its derived fields up to date, so a change in the fuel archive
    // reaches a bill when it is next shown.
    b.afterScroll = [this, una](db::Table &) {
        una([this] {
            ApplicaCombustibile();
            ApplicaConsumo();
        });
    };
    // Not under the guard: a post made by the handlers above also marks the project as modified.
    const auto dopo = [this](db::Table &) {
        pratica.SegnaPraticaModificata();
        if (AbilitaConsumi)
            AbilitaConsumi();
    };
    b.afterPost = dopo;
    b.afterDelete = dopo;
}

void DiagnosiPratica::AppendiConsumo()
{
    db::Table &b = DBISAMTableCONSUMI_DGN;
    if (!b.active())
        return;
    // The first post would otherwise run the handlers on a bill that is still incomplete. What
    // afterPost does is therefore done by hand further down.
    CollegaGestoriConsumi(false);
    struct Riattacca {
        DiagnosiPratica &d;
        ~Riattacca() { db::restoreOnExit([&] { d.CollegaGestoriConsumi(true); }); }
    } riattacca{*this};
    b.append();
    b.field(QStringLiteral("UTILIZZO")).setDouble(100);
    b.field(QStringLiteral("ANNO")).setInteger(QDate::currentDate().year());
    b.post();
    pratica.SegnaPraticaModificata();
    // Does nothing while the new bill has no fuel.
    ApplicaCombustibile();
    if (AbilitaConsumi)
        AbilitaConsumi();
}

// True only when a bill was removed. The project is marked as modified by the afterDelete handler,
// so the handlers have to be attached.
bool DiagnosiPratica::EliminaConsumo()
{
    db::Table &b = DBISAMTableCONSUMI_DGN;
    if (!b.active() || b.isEmpty())
        return false;
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Eliminare la bolletta selezionata?"), QStringLiteral("CANCEL")))
        return false;
    b.remove();
    return true;
}

ServiziDiagnosi DiagnosiPratica::Servizi() { return {ServizioRaffrescamento(), ServizioAcs()}; }

double DiagnosiPratica::CalcolaRaffrontoConsumi()
{
    if (!DBISAMTableRIEPILOGOCOMBUSTIBILI_TM.active())
        DBISAMTableRIEPILOGOCOMBUSTIBILI_TM.open();
    // The leading :: is needed because the method hides the free function of the same name.
    return ::CalcolaRaffrontoConsumi(DBISAMTableRIEPILOGOCOMBUSTIBILI_TM, pratica.DBISAMTableCOMBUSTIBILI,
                                     DBISAMTableCONSUMI_DGN, DBISAMTableRAFFRONTO, Servizi());
}

EsitoValidazione DiagnosiPratica::CalcolaValidazioneModello(double consumoModello)
{
    // The outcome is kept in the object as well as returned, so it can be read later without
    // validating again.
    UltimaValidazione = ::CalcolaValidazioneModello(consumoModello, DBISAMTableCONSUMI_DGN, DBISAMTableVALIDAZIONE,
                                                    LeggiParametriValidazione(DBISAMTableDATI_DGN));
    return UltimaValidazione;
}
