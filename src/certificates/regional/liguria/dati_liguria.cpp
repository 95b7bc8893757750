/*
 * Brings the LIGURIA record up to date with the project before the certifier sees it, and proposes
 * where the export is saved. `PreparaDatiLiguria` reads the project's data, the subjects and the
 * certificate, and passes each value through `Compilazione`, which compares it with the stored one
 * and writes only differences. Values owned by the project overwrite; those the certifier may
 * choose fill empty fields only. All changes are posted together at the end, so the record must be
 * open beforehand.
 */
#include "certificates/regional/liguria/dati_liguria.h"

#include "certificates/documents/esportazione_xml.h"
#include "certificates/regional/liguria/codici_celeste.h"
#include "certificates/regional/liguria/contesto_liguria.h"
#include "common/numbers.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/document/pratica.h"
#include "project/items/zone.h"

#include <QFileInfo>

namespace {

// Writes into the record only what changes it, putting it in edit state on the first change.
class Compilazione {
public:
    // Keeps a reference only: the table must outlive this object and stay on the same record while
    // it is used.
    explicit Compilazione(db::Table &record) : r_(record) {}

    db::Field campo(const char *nome) { return r_.field(QLatin1String(nome)); }
    bool vuoto(const char *nome) { return campo(nome).asString().trimmed().isEmpty(); }

    void testo(const char *nome, const QString &valore)
    {
        if (campo(nome).asString() != valore)
            scrivi(nome, valore);
    }
    // A field holding only spaces counts as empty. An empty proposal is not written, so it cannot
    // put the record in edit state for nothing.
    void testoSeVuoto(const char *nome, const QString &valore)
    {
        if (vuoto(nome) && !valore.isEmpty())
            scrivi(nome, valore);
    }
    // A number rounded to the field's decimals, as the field stores it.
    void numero(const char *nome, double valore)
    {
        const db::Field f = campo(nome);
        // The comparison needs the value as the field keeps it: with two decimals, 123.456 is
        // stored as 123.46, and comparing the unrounded number would find a difference at every
        // opening and rewrite the record.
        const double memorizzato = f.type() == db::FieldType::BCD ? ArrotondaDecimali(f.size(), valore) : valore;
        // A null field is written even when the value is 0, so that a stated zero is told apart
        // from no value.
        if (f.isNull() || f.asDouble() != memorizzato)
            scrivi(nome, memorizzato);
    }
    void intero(const char *nome, qint64 valore)
    {
        if (campo(nome).isNull() || campo(nome).asInteger() != valore)
            scrivi(nome, valore);
    }
    void posta()
    {
        // Without a change the table was not put in edit state here, and there is nothing to post.
        if (r_.editing())
            r_.post();
    }

private:
    // The one place that changes the record; entering edit state only once keeps the earlier
    // changes of the same run together.
    void scrivi(const char *nome, const QVariant &valore)
    {
        if (!r_.editing())
            r_.edit();
        campo(nome).setValue(valore);
    }
    db::Table &r_;
};

} // namespace

void PreparaDatiLiguria(ContestoLiguria &c)
{
    Pratica &p = c.fPraticaForm;
    db::Table &dati = p.DBISAMTableDATI;
    const auto datiTesto = [&](const char *campo) { return dati.field(QLatin1String(campo)).asString(); };
    const auto datiNumero = [&](const char *campo) { return dati.field(QLatin1String(campo)).asDouble(); };
    Compilazione l(c.DBISAMTableLIGURIA);

    l.testo("COMUNEEDIFICIO", datiTesto("COMUNE"));
    l.testoSeVuoto("UBICAZIONE", datiTesto("UBICAZIONE"));

    // the owner from the project's client, field by field where the certifier left it empty;
    // the roles are written in any case ("Committente" by the subjects' list)
    db::Table soggetti(db::Database::openFolder(p.cArchivioPath), QStringLiteral("SOGGETTI"));
    soggetti.open();
    db::LocateOptions senzaMaiuscole;
    senzaMaiuscole.caseInsensitive = true;
    if (soggetti.locate(QStringLiteral("FIGURA"), QStringLiteral("COMMITTENTE"), senzaMaiuscole)) {
        // Pairs of record field and subject field. Each is judged by itself, so a telephone typed
        // by the certifier stays while an empty e-mail is filled.
        static const std::pair<const char *, const char *> proprietario[] = {
            {"PROPRIETA_COGN", "NOMINATIVO"}, {"PROPRIETA_NOME", "NOME"},   {"PROPRIETAINDIRIZZO", "INDIRIZZO"},
            {"PROPRIETANUMTEL", "TEL"},       {"PROPRIETAEMAIL", "EMAIL"},
        };
        for (const auto &[campo, origine] : proprietario)
            l.testoSeVuoto(campo, soggetti.field(QLatin1String(origine)).asString());
    }

    l.numero("VOLUMELORDO", datiNumero("VOLUMELORDO"));
    // Read back from the record, so the ratio uses the volume as rounded there and agrees with the
    // volume shown beside it.
    const double volume = l.campo("VOLUMELORDO").asDouble();
    const double superficie = datiNumero("SUPERFICIEINVOLUCRO");
    // A zero volume would divide by zero, and a zero surface means no ratio to state; in both
    // cases the stored ratio stays. 600 over 1000 gives 0.6.
    if (volume != 0 && superficie != 0)
        l.numero("RAPPORTOSV", superficie / volume);
    l.numero("SUPCALPESTABILE", LeggiSuperficieNetta(p.cArchivioPath, c.nIDUnicoZona));

    // the period of the construction year the certificate states; without one it stays empty
    // and the export names it
    {
        db::Table certificato(db::Database::openFolder(p.cArchivioPath), QStringLiteral("QUALIFICAZIONE"));
        certificato.open();
        if (!certificato.isEmpty())
            l.testoSeVuoto("ANNOCOSTRUZIONELIGURIA",
                           PeriodoCostruzioneCeleste(certificato.field(QStringLiteral("ANNOCOSTRUZIONE")).asString()));
    }
    l.testoSeVuoto("STRUTTURAPORTANTELIGURIA", QStringLiteral("Muratura portante"));
    const bool progetto = dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() == 1;
    // Zero stands for no choice yet; a kind already chosen is kept.
    if (l.campo("TIPOLOGIAAPE").asInteger() == 0)
        l.intero("TIPOLOGIAAPE", progetto ? 1 : 3);
    // A project valuation gives "1" when TIPOINTERVENTO is "1" and "3" otherwise; any other
    // valuation gives "2". The general data of the export later read this code.
    if (l.vuoto("TIPOVALUTAZIONE")) {
        const bool nuovo = datiTesto("TIPOINTERVENTO") == QLatin1String("1");
        l.testo("TIPOVALUTAZIONE", progetto ? (nuovo ? QStringLiteral("1") : QStringLiteral("3")) : QStringLiteral("2"));
    }
    l.testoSeVuoto("CONTESTOTERRITORIALE", QStringLiteral("1"));
    l.testoSeVuoto("TIPOLOGIAEDILIZIA", QStringLiteral("1"));
    l.posta();
}

QString CartellaFileCeleste(const Pratica &pratica)
{
    if (pratica.cNomeFileQuovara.isEmpty())
        return os::programSettings().DataPath;
    return QFileInfo(pratica.cNomeFileQuovara).absolutePath();
}

QString NomeFileCelesteProposto(const Pratica &pratica)
{
    // The file must exist on disk, not just have a name, before a name is proposed from it.
    if (pratica.cNomeFileQuovara.isEmpty() || !QFileInfo::exists(pratica.cNomeFileQuovara))
        return {};
    return NomeFileXMLProposto(pratica.cNomeFileQuovara);
}
