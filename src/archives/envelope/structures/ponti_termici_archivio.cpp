/*
 * Numbers thermal bridges and brings them from the archive into the project or into the list of an
 * open editor. AppendiPontiAlProgetto adds archive bridges to the current room and copies their
 * definition into the project's table once per code. A personal bridge goes through
 * AppendiPontePersonalizzato, and ChiudiPontePersonalizzato later carries its final Ψ to the
 * elements that use it or removes the unused archive row. Element rows are written through
 * separate cursors, so the tables of Pratica are refreshed after a change.
 */
#include "archives/envelope/structures/ponti_termici_archivio.h"

#include "common/numbers.h"
#include "common/table_routines.h"
#include "project/document/pratica.h"

#include <QSet>
#include <cmath>

namespace {

const QString kCodicePonte = QStringLiteral("CODICE");
const QString kPrefissoPonte = QStringLiteral("PTR.");
const QString kCodiceStruttura = QStringLiteral("CODICESTRUTTURA");
const QString kTrasmittanzaLineica = QStringLiteral("TRASMITTANZALINEICA");
const QString kCoefficienteLineico = QStringLiteral("COEFFICIENTELINEICO");
const QString kPonteTermico = QStringLiteral("Ponte termico");

// The numbers of the codes of a table, read on a cursor of its own.
QList<int> NumeriCodiciPonte(const db::Table &tabella, bool soloPersonali)
{
    // A separate cursor lets the walk run over the whole table while the caller stays on its row.
    db::Table t(tabella.database(), tabella.tableName());
    t.open();
    // System rows are skipped on request, and just where the table has the column that marks them.
    const bool sistema = soloPersonali && t.fieldIndex(QStringLiteral("PTDISISTEMA")) >= 0;
    QList<int> numeri;
    for (t.first(); !t.eof(); t.next()) {
        if (sistema && t.field(QStringLiteral("PTDISISTEMA")).asBool())
            continue;
        const int n = NumeroCodicePonte(t.field(kCodicePonte).asString());
        // Codes without a plain number come back as -1 and are left out.
        if (n >= 0)
            numeri << n;
    }
    return numeri;
}

// Lets one set of calls serve tables with different columns: a missing field is passed over
// silently. The type held in `valore` picks the setter, so a whole number must not be passed for a
// decimal field as a Bool, nor a Ψ as an integer.
void ImpostaSeEsiste(db::Table &t, const QString &campo, const QVariant &valore)
{
    if (t.fieldIndex(campo) < 0)
        return;
    db::Field f = t.field(campo);
    if (valore.typeId() == QMetaType::Bool)
        f.setBool(valore.toBool());
    else if (valore.typeId() == QMetaType::Double)
        f.setDouble(valore.toDouble());
    else if (valore.typeId() == QMetaType::QString)
        f.setString(valore.toString().left(f.size() > 0 ? f.size() : -1));
    else
        f.setInteger(valore.toLongLong());
}

// A new row takes its own key as its place.
void OrdineDaChiave(db::Table &t)
{
    // The row must already be posted, with the cursor on it, since its key is read back here.
    if (t.fieldIndex(QStringLiteral("ORDINE")) < 0)
        return;
    const qint64 id = t.field(QStringLiteral("IDUNICO")).asInteger();
    t.edit();
    t.field(QStringLiteral("ORDINE")).setInteger(id);
    t.post();
}

// The element rows of the project, all rooms, on a cursor of its own.
void ApriElementiProgetto(db::Table &elementi, Pratica &pratica)
{
    elementi.setDatabase(pratica.DBISAMTableELEMENTI.database());
    elementi.setTableName(QStringLiteral("ELEMENTI"));
    elementi.open();
}

qint64 IdVanoCorrente(Pratica &pratica)
{
    db::Table &edificio = pratica.DBISAMTableEDIFICIO;
    return edificio.active() && !edificio.isEmpty() ? edificio.field(QStringLiteral("IDUNICO")).asInteger() : 0;
}

// The leading blank and the colon make a label: "L1" becomes " L1:". An empty name stays empty, so
// no lone colon appears.
QString DescrizioneVariabileElemento(const QString &nome) { return nome.isEmpty() ? QString() : u' ' + nome + u':'; }

} // namespace

// Leaves the row open in insert: the caller fills in what differs, Ψ or the formula, and must post
// it. Only then can OrdineDaChiave follow.
void NuovoElementoPonte(db::Table &elementi, qint64 vano, const QString &codice)
{
    elementi.append();
    elementi.field(QStringLiteral("IDVANO")).setInteger(vano);
    elementi.field(QStringLiteral("TIPO")).setInteger(6);
    elementi.field(kCodiceStruttura).setString(codice);
    elementi.field(QStringLiteral("DESCRIZIONE")).setString(kPonteTermico);
    elementi.field(QStringLiteral("COEFFICIENTEESPOSIZIONE")).setDouble(1.0);
    elementi.field(QStringLiteral("ORIENTAMENTO")).setString(QString());
}

// `elemento` must be in insert or edit, and is not posted here. The formula fields are copied
// unconditionally, while the names of the three variables are turned into labels where the table
// has room for them.
void CopiaFormulaPonte(db::Table &elemento, db::Table &ponte)
{
    for (const char *campo : {"FORMULAPT", "FORMULAPTDESC", "VALIDITAPTDESC", "VALIDITAPT1", "VALIDITAPT2", "VALIDITAPT3",
                              "TIPOBTNCLICKPTVAR1", "TIPOBTNCLICKPTVAR2", "TIPOBTNCLICKPTVAR3"})
        elemento.field(QLatin1String(campo)).setValue(ponte.field(QLatin1String(campo)).value());
    for (int n = 1; n <= 3; ++n) {
        const QString campo = QStringLiteral("DESCPTVAR") + QString::number(n);
        ImpostaSeEsiste(elemento, campo, DescrizioneVariabileElemento(ponte.field(campo).asString()));
    }
}

// "PTR.012" gives 12; "PTR.", "PTR.012.A" and a number too large for an int give -1. The first
// four characters are skipped without a check, so a caller that cares about the prefix has to test
// it.
int NumeroCodicePonte(const QString &codice)
{
    const QString resto = codice.mid(4);
    if (resto.isEmpty())
        return -1;
    for (const QChar c : resto)
        if (!c.isDigit())
            return -1;
    bool ok = false;
    const int n = resto.toInt(&ok);
    return ok ? n : -1;
}

// Three digits are a minimum: 7 gives "PTR.007", 1234 gives "PTR.1234".
QString CodicePonte(int numero) { return kPrefissoPonte + QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0')); }

QString CodicePontePersonale(const db::Table &ponti)
{
    // the highest number rather than the last one made: a code changed by hand never makes the
    // next one a copy of one that exists
    int candidato = 0;
    // Starting from the personal numbers alone, 12 and 305 give 306. With 12 alone, or with none,
    // the floor of 300 applies.
    for (const int n : NumeriCodiciPonte(ponti, true))
        candidato = std::max(candidato, n + 1);
    return CodicePonte(std::max(candidato, 300));
}

// Takes the lowest free number, filling gaps: with 1, 2 and 4 in use it is 3. All rows count here,
// system ones included. The range 100–199 is jumped, so once 1 to 99 are used the next is 200.
QString CodicePonteProgetto(const db::Table &codici)
{
    const QList<int> numeri = NumeriCodiciPonte(codici, false);
    const QSet<int> usati(numeri.begin(), numeri.end());
    int candidato = 1;
    while (usati.contains(candidato) || (candidato >= 100 && candidato <= 199))
        ++candidato;
    return CodicePonte(candidato);
}

RegoleAlberoArchivio RegolePontiTermici()
{
    RegoleAlberoArchivio r;
    r.prefisso = kPrefissoPonte;
    r.descrizioneNuovaVoce = QStringLiteral("Nuovo ponte termico");
    // Bridge categories may stand at the root of the tree.
    r.categorieAllaRadice = true;
    r.confermaEliminaCategoria = QStringLiteral("Eliminare la categoria selezionata?");
    r.confermaEliminaVoce = QStringLiteral("Eliminare il ponte termico selezionato?");
    r.richiestaCodice = QStringLiteral("Digitare il codice del ponte termico:");
    return r;
}

AgganciAlberoArchivio AgganciPontiTermici(const db::Table &ponti)
{
    AgganciAlberoArchivio a;
    const db::Table *t = &ponti;
    // The hook keeps a pointer to `ponti`, so the table must outlive the returned object. The code
    // is worked out when the hook is called, from the rows present at that moment.
    a.nuovoCodice = [t] { return CodicePontePersonale(*t); };
    a.valoriNuovaVoce = [](db::Table &p) {
        p.field(QStringLiteral("ORIENTAMENTO")).setString(QString());
        p.field(QStringLiteral("COEFFICIENTEESPOSIZIONE")).setDouble(1.0);
        p.field(QStringLiteral("PTVALIDO")).setBool(false);
        p.field(QStringLiteral("PTDISISTEMA")).setBool(false);
    };
    a.valoriNuovaCategoria = [](db::Table &p) {
        p.field(QStringLiteral("DESCRIZIONEESTESA")).setString(QStringLiteral("NUOVA CATEGORIA"));
        p.field(QStringLiteral("PTDISISTEMA")).setBool(false);
    };
    return a;
}

// Answers false when there is no list or it is closed. The search uses its own cursor, so the
// editor's current row is kept.
bool EditorPontiTermici::HaCodice(const QString &codice) const
{
    if (!altreStrutture || !altreStrutture->active())
        return false;
    db::Table t(altreStrutture->database(), altreStrutture->tableName());
    t.open();
    return t.locate(kCodicePonte, codice);
}

// Without a current room nothing is written and the list is empty. `ultimoElemento` is set just
// when a row is made, so the caller should give it a starting value.
QStringList AppendiPontiAlProgetto(Pratica &pratica, db::Table &ponti, const QList<qint64> &chiavi, bool wizard,
                                   qint64 *ultimoElemento)
{
    QStringList codici;
    const qint64 vano = IdVanoCorrente(pratica);
    if (vano <= 0)
        return codici;
    db::Table elementi, progetto(pratica.DBISAMTablePONTITERMICI.database(), QStringLiteral("PONTITERMICI"));
    ApriElementiProgetto(elementi, pratica);
    progetto.setIndexName(QStringLiteral("CodiceIndex"));
    progetto.open();
    for (const qint64 chiave : chiavi) {
        // A key that is gone is skipped. The search moves the cursor of `ponti`, which is not put
        // back.
        if (!ponti.locate(QStringLiteral("IDUNICO"), chiave))
            continue;
        const QString codice = ponti.field(kCodicePonte).asString();
        NuovoElementoPonte(elementi, vano, codice);
        elementi.field(QStringLiteral("PARETEINTERNA")).setBool(false);
        // In the wizard the bridge comes with its formula, validity and units, and counts as not
        // personal. Otherwise the ready Ψ of the archive is copied and the element is marked
        // personal.
        if (wizard) {
            CopiaFormulaPonte(elementi, ponti);
            elementi.field(QStringLiteral("PTVALIDO")).setValue(ponti.field(QStringLiteral("PTVALIDO")).value());
            for (int n = 1; n <= 3; ++n) {
                const QString k = QString::number(n);
                ImpostaSeEsiste(elementi, QStringLiteral("UMPTVAR") + k,
                                QString(u' ' + ponti.field(QStringLiteral("UMPTVAR") + k).asString()));
            }
            elementi.field(QStringLiteral("PTPERSONALE")).setBool(false);
        } else {
            elementi.field(kTrasmittanzaLineica).setDouble(ponti.field(kCoefficienteLineico).asDouble());
            elementi.field(QStringLiteral("PTPERSONALE")).setBool(true);
        }
        elementi.post();
        OrdineDaChiave(elementi);
        if (ultimoElemento)
            *ultimoElemento = elementi.field(QStringLiteral("IDUNICO")).asInteger();
        // The definition is shared by code: a second element with the same bridge finds it and
        // adds no other row.
        if (!progetto.locate(kCodicePonte, codice)) {
            CopiaCampiRecord(ponti, progetto, true);
            progetto.edit();
            // The project's copy stands at the root, whatever parent the archive row had.
            progetto.field(QStringLiteral("PADRE")).setInteger(0);
            progetto.post();
            OrdineDaChiave(progetto);
        }
        codici << codice;
        // The wizard makes one element, from the first key that is found.
        if (wizard)
            break;
    }
    // The rows were written through other cursors, so the project's own tables must read them
    // again.
    pratica.DBISAMTableELEMENTI.refresh();
    pratica.DBISAMTablePONTITERMICI.refresh();
    return codici;
}

EsitoPontePersonalizzato AppendiPontePersonalizzato(Pratica &pratica, db::Table &ponte, const EditorPontiTermici *editor)
{
    // Ψ and the code are read from the row, so what is still being typed has to be posted first.
    PostaSeInModifica(ponte);
    const double psi = ponte.field(kCoefficienteLineico).asDouble();
    if (psi == 0.0)
        return EsitoPontePersonalizzato::SenzaTrasmittanza;
    const QString codice = ponte.field(kCodicePonte).asString();
    const int numero = NumeroCodicePonte(codice);
    // The code must be "PTR." plus digits, outside 100–199: "PTR.300" passes, "PTR.150" and
    // "PTR.300.A" do not.
    if (!codice.startsWith(kPrefissoPonte) || numero < 0 || (numero >= 100 && numero < 200))
        return EsitoPontePersonalizzato::CodiceEscluso;
    const QString descrizione = ponte.field(QStringLiteral("DESCRIZIONEBREVE")).asString();

    // With an editor open the bridge goes to its list and ELEMENTI is left untouched.
    if (editor && editor->altreStrutture) {
        // The code is not added twice in either editor; the zone editor reports it as present, the
        // composite one answers Appeso.
        if (editor->HaCodice(codice))
            return editor->zonaNonRiscaldata ? EsitoPontePersonalizzato::GiaPresente : EsitoPontePersonalizzato::Appeso;
        db::Table &altre = *editor->altreStrutture;
        altre.append();
        altre.field(QStringLiteral("TIPO")).setInteger(6);
        ImpostaSeEsiste(altre, QStringLiteral("PTPERSONALE"), true);
        altre.field(kCodicePonte).setString(codice);
        ImpostaSeEsiste(altre, QStringLiteral("DESCRIZIONE"), descrizione);
        // Ψ has a different column in the two lists. `psi` is a double, so ImpostaSeEsiste writes
        // it as a decimal.
        ImpostaSeEsiste(altre, editor->zonaNonRiscaldata ? QStringLiteral("TRASMITTANZA") : kTrasmittanzaLineica, psi);
        if (editor->zonaNonRiscaldata)
            ImpostaSeEsiste(altre, QStringLiteral("ESTERNO"), true);
        ImpostaSeEsiste(altre, QStringLiteral("TIPOLOGIA"), kPonteTermico);
        altre.post();
        if (editor->zonaNonRiscaldata)
            OrdineDaChiave(altre);
        return EsitoPontePersonalizzato::Appeso;
    }

    db::Table elementi;
    ApriElementiProgetto(elementi, pratica);
    // The search covers all rooms, so a personal bridge used in another room counts as already
    // present.
    if (elementi.locate(kCodiceStruttura, codice))
        return EsitoPontePersonalizzato::GiaPresente;
    NuovoElementoPonte(elementi, IdVanoCorrente(pratica), codice);
    elementi.field(kTrasmittanzaLineica).setDouble(psi);
    elementi.field(QStringLiteral("PTPERSONALE")).setBool(true);
    elementi.post();
    OrdineDaChiave(elementi);
    pratica.DBISAMTableELEMENTI.refresh();
    return EsitoPontePersonalizzato::Appeso;
}

// True means that at least one element took the new Ψ. False covers the rest: no row to close, a
// bridge kept for the editor's list, or one removed.
bool ChiudiPontePersonalizzato(Pratica &pratica, db::Table &ponte, const EditorPontiTermici *editor)
{
    if (!ponte.active() || ponte.isEmpty())
        return false;
    PostaSeInModifica(ponte);
    const QString codice = ponte.field(kCodicePonte).asString();
    const double psi = ponte.field(kCoefficienteLineico).asDouble();
    db::Table elementi;
    ApriElementiProgetto(elementi, pratica);
    bool cambiati = false;
    // An empty code skips the walk, otherwise elements without a structure code would match and
    // have their Ψ overwritten.
    for (elementi.first(); !codice.isEmpty() && !elementi.eof(); elementi.next()) {
        if (elementi.field(kCodiceStruttura).asString() != codice)
            continue;
        elementi.edit();
        elementi.field(kTrasmittanzaLineica).setDouble(psi);
        elementi.post();
        cambiati = true;
    }
    if (cambiati) {
        pratica.DBISAMTableELEMENTI.refresh();
        return true;
    }
    // No element uses the bridge. Its archive row is kept if the editor's list holds the code,
    // because that list still refers to it, and is removed otherwise.
    if (!editor || !editor->HaCodice(codice))
        ponte.remove();
    return false;
}
