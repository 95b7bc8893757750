/*
 * Gives a certificate print its data and its names. ApriTabelle connects the in-memory results of
 * the last calculation and the project's QUALIFICAZIONE table, and ChiudiTabelle, run at the
 * latest by the destructor, posts and closes them. ZoneResidenziali works apart from these, on a
 * table it opens itself. The document names and titles come from one small list, searched by print
 * kind or by name.
 */
#include "certificates/documents/contesto_certificato.h"

#include "common/drawing/graphics.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"

// Only stores its arguments; the tables are opened later, by ApriTabelle.
ContestoCertificato::ContestoCertificato(Pratica &pratica, int tipoStampa, bool composizione, qint64 zona,
                                         const QString &fileName)
    : fPraticaForm(pratica), nTipoStampa(tipoStampa), lComposizione(composizione), nIDUnicoZona(zona),
      cFileName(fileName)
{
}

void ApriRisultatoUltimoCalcolo(Pratica &pratica, db::Table &cursore, const char *prefisso)
{
    const QString nome = schema::NomeTabellaRisultati(QLatin1String(prefisso), pratica.NomeComponente());
    // A results table that exists is used with what it holds; a missing one is created first, so
    // the open below also works when no calculation has filled it.
    if (!db::Database::memory()->tableExists(nome)) {
        schema::CreaTabellaRisultati(QLatin1String(prefisso), pratica.NomeComponente());
        pratica.Proprietario.ownMemoryTable(nome);  // dropped with the project's own
    }
    // Closed before it is pointed at another database and table, as the cursor may still be open
    // from an earlier call.
    cursore.close();
    cursore.setDatabase(db::Database::memory());
    cursore.setTableName(nome);
    cursore.open();
}

ContestoCertificato::~ContestoCertificato()
{
    // An exception that left a destructor would end the program, so it stops here. A caller that
    // must know of a failed post calls ChiudiTabelle itself beforehand.
    try {
        ChiudiTabelle();
    } catch (...) {
        // a failed post at the end is the caller's to report while it runs; nothing to add here
    }
}

void ContestoCertificato::ApriTabelle()
{
    const struct {
        db::Table *tabella;
        const char *prefisso;
    } risultati[] = {
        {&DBISAMTableVERIFICHEMENSILITEMP, schema::prefisso::VERIFICA},
        {&DBISAMTableVERIFICHEMENSILIRFCTEMP, schema::prefisso::VERIFICARFC},
        {&DBISAMTableVERIFICHEMENSILIILLTEMP, schema::prefisso::VERIFICAILL},
        {&DBISAMTableVERIFICHEMENSILITRATEMP, schema::prefisso::VERIFICATRA},
        {&DBISAMTableVERIFICHELEGGETEMP, schema::prefisso::VERIFICALEGGE},
    };
    for (const auto &r : risultati)
        ApriRisultatoUltimoCalcolo(fPraticaForm, *r.tabella, r.prefisso);
    db::Table &q = DBISAMTableQUALIFICAZIONE;
    q.close();
    q.setDatabase(db::Database::openFolder(fPraticaForm.cArchivioPath));
    q.setTableName(QStringLiteral("QUALIFICAZIONE"));
    q.open();
    q.refresh();
    // The certificate works on one record, so an empty table is given a blank one, posted at once.
    if (q.isEmpty()) {
        q.append();
        q.post();
    }
    q.first();
}

void ContestoCertificato::ChiudiTabelle()
{
    // Posted before everything closes, so that a pending edit reaches the table.
    PostaSeInModifica(DBISAMTableQUALIFICAZIONE);
    Proprietario.closeAll();
}

int ContestoCertificato::TipoTecnicoRecord() { return int(Campo(QStringLiteral("TIPOTECNICO")).asInteger()); }

QImage ContestoCertificato::FotoEdificio()
{
    QImage foto;
    const db::Field campo = Campo(QStringLiteral("FOTOEDIFICIO"));
    if (campo.isNull() || !CopiaImmagineInBitmap(campo, foto))
        return {};
    return foto;
}

// True when no examined zone falls outside the three residential categories. A zona of -1 examines
// every row of TIPO 1, any other value just the row with that IDUNICO; with no matching row the
// answer is true. Zones "E1 (1)" and "E2" give false together, true for the first alone.
bool ContestoCertificato::ZoneResidenziali(qint64 zona)
{
    db::Table zone(db::Database::openFolder(fPraticaForm.cArchivioPath), QStringLiteral("EDIFICIO"));
    zone.open();
    for (zone.first(); !zone.eof(); zone.next()) {
        if (zone.field(QStringLiteral("TIPO")).asInteger() != 1)
            continue;
        if (zona != -1 && zone.field(QStringLiteral("IDUNICO")).asInteger() != zona)
            continue;
        // Compared as exact text, the blank before the bracket included.
        const QString categoria = zone.field(QStringLiteral("CATEGORIAZONA")).asString();
        if (categoria != QLatin1String("E1 (1)") && categoria != QLatin1String("E1 (2)")
            && categoria != QLatin1String("E1 (3)"))
            return false;
    }
    return true;
}

namespace {

struct DocumentoAttestato {
    int tipo;
    const char *nome, *titolo;
};

// Each print under its own name: the announcement never takes the place of the qualification
// certificate printed before it.
constexpr DocumentoAttestato kDocumentiAttestato[] = {
    {kStampaAPE, "Attestato di prestazione energetica", "APE"},
    {kStampaAQE, "Attestato di qualificazione energetica", "AQE"},
    {kStampaAnnuncio, "Annuncio commerciale", "Annuncio commerciale"},
};

const DocumentoAttestato &Documento(int tipo)
{
    for (const DocumentoAttestato &d : kDocumentiAttestato)
        if (d.tipo == tipo)
            return d;
    // A kind outside the list takes the first entry, so the order of the list matters.
    return kDocumentiAttestato[0];
}

} // namespace

QString ContestoCertificato::NomeDocumento() const { return QString::fromUtf8(Documento(nTipoStampa).nome); }

QString ContestoCertificato::TitoloDocumento() const { return QString::fromUtf8(Documento(nTipoStampa).titolo); }

QString TitoloDocumentoComposto(const QString &nome)
{
    // The names are compared as Latin-1 here but decoded as UTF-8 in NomeDocumento, so they must
    // stay plain ASCII for the two to agree.
    for (const DocumentoAttestato &d : kDocumentiAttestato)
        if (nome == QLatin1String(d.nome))
            return QString::fromUtf8(d.titolo);
    // A name outside the list serves as its own title.
    return nome;
}
