/*
 * Moves a thermal bridge between three rows: the archive's record, the wizard's scratch row and
 * the work list of the calling editor. The formula, ranges and units come from the archive, while
 * length, variable values and Ψ belong to the individual bridge. A new bridge starts from the
 * formula alone, a changed one also takes back its earlier values, and the confirmation writes the
 * scratch row into the list. Field names differ between the rows, so the length and Ψ are mapped
 * by hand.
 */
#include "archives/envelope/structures/wizard_ponte_termico.h"

#include "archives/envelope/structures/ponti_termici_archivio.h"
#include "calc/routines/thermal_bridges/formula_ponte_termico.h"
#include "project/schema/layouts.h"

namespace {

// The formula of the archive bridge into the scratch row, the names in the wizard's form.
void CopiaFormulaWizard(db::Table &riga, db::Table &ponte)
{
    for (const char *campo : {"FORMULAPT", "FORMULAPTDESC", "VALIDITAPT1", "VALIDITAPT2", "VALIDITAPT3", "UMPTVAR1",
                              "UMPTVAR2", "UMPTVAR3", "TIPOBTNCLICKPTVAR1", "TIPOBTNCLICKPTVAR2", "TIPOBTNCLICKPTVAR3"})
        riga.field(QLatin1String(campo)).setValue(ponte.field(QLatin1String(campo)).value());
    for (int n = 1; n <= 3; ++n) {
        const QString campo = QStringLiteral("DESCPTVAR") + QString::number(n);
        // The added space and colon make the name two characters longer, so it is cut to the width
        // of the receiving field.
        riga.field(campo).setString(DescrizioneVariabileWizard(ponte.field(campo).asString()).left(riga.field(campo).size()));
    }
}

bool HaCampoWizard(const db::Table &t, const QString &campo) { return t.fieldIndex(campo) >= 0; }

} // namespace

std::vector<db::FieldDef> CampiWizardPT() { return schema::expandFields(schema::layouts::ELEMENTI.fields); }

// For example "Altezza" becomes " Altezza:". Keeping an empty name empty matters, because
// VariabilePonteUsata recognises an unused variable by it.
QString DescrizioneVariabileWizard(const QString &nome) { return nome.isEmpty() ? QString() : u' ' + nome + u':'; }

void NuovaRigaWizardPT(db::Table &riga, db::Table &ponte)
{
    // A row left unfinished by an earlier attempt is dropped, not posted, before the new one
    // begins.
    if (riga.editing())
        riga.cancel();
    riga.append();
    CopiaFormulaWizard(riga, ponte);
}

void RigaWizardPTDaEditore(db::Table &riga, db::Table &altre, db::Table &ponte)
{
    if (riga.editing())
        riga.cancel();
    riga.append();
    riga.field(QStringLiteral("LUNGHEZZAPONTE")).setValue(altre.field(QStringLiteral("LUNGHEZZA")).value());
    for (int n = 1; n <= 3; ++n) {
        const QString campo = QStringLiteral("FORMULAPTVAR") + QString::number(n);
        riga.field(campo).setValue(altre.field(campo).value());
    }
    riga.field(QStringLiteral("TRASMITTANZALINEICA")).setValue(altre.field(QStringLiteral("TRASMITTANZA")).value());
    // The ranges arrive with the formula, so this has to precede the validity check, which needs
    // both them and the values set above.
    CopiaFormulaWizard(riga, ponte);
    // the row's values were accepted once: whether they still hold is what their ranges say
    riga.field(QStringLiteral("PTVALIDO")).setBool(VerificaValiditaPonte(riga));
    riga.post();
}

bool VariabilePonteUsata(db::Table &riga, int n)
{
    return !riga.field(QStringLiteral("DESCPTVAR") + QString::number(n)).asString().isEmpty();
}

void ScriviPonteWizardInEditore(db::Table &riga, const QString &codice, const QString &descrizione,
                                const EditorPontiTermici &editor, bool modifica)
{
    if (!editor.altreStrutture)
        return;
    // Posting closes the user's edit, so the values read below are the final ones.
    if (riga.editing())
        riga.post();
    db::Table &altre = *editor.altreStrutture;
    // Change mode counts only in the unheated-zone editor and with a row to change; in every other
    // case the bridge is appended, even if the caller asked for a change.
    const bool cambia = editor.zonaNonRiscaldata && modifica && !altre.isEmpty();
    if (cambia)
        altre.edit();
    else
        altre.append();
    altre.field(QStringLiteral("TIPO")).setInteger(6);
    altre.field(QStringLiteral("CODICE")).setString(codice);
    altre.field(QStringLiteral("DESCRIZIONE")).setString(descrizione);
    altre.field(QStringLiteral("TIPOLOGIA")).setString(QStringLiteral("Ponte termico"));
    altre.field(QStringLiteral("LUNGHEZZA")).setValue(riga.field(QStringLiteral("LUNGHEZZAPONTE")).value());
    for (int n = 1; n <= 3; ++n) {
        const QString campo = QStringLiteral("FORMULAPTVAR") + QString::number(n);
        altre.field(campo).setValue(riga.field(campo).value());
    }
    // The two editors keep Ψ under different names, and the unheated-zone list uses the same field
    // as the U of its other elements.
    altre.field(editor.zonaNonRiscaldata ? QStringLiteral("TRASMITTANZA") : QStringLiteral("TRASMITTANZALINEICA"))
        .setDouble(riga.field(QStringLiteral("TRASMITTANZALINEICA")).asDouble());
    // The list belongs to the calling editor and may lack this field, so it is looked for before
    // it is written.
    if (HaCampoWizard(altre, QStringLiteral("PTVALIDO")))
        altre.field(QStringLiteral("PTVALIDO")).setBool(riga.field(QStringLiteral("PTVALIDO")).asBool());
    if (HaCampoWizard(altre, QStringLiteral("PTPERSONALE")))
        altre.field(QStringLiteral("PTPERSONALE")).setBool(false);
    if (editor.zonaNonRiscaldata)
        altre.field(QStringLiteral("ESTERNO")).setBool(true);
    altre.post();
    if (editor.zonaNonRiscaldata && HaCampoWizard(altre, QStringLiteral("ORDINE"))) {
        // The key is read after the first post, so ORDINE needs a second one: a row with key 12
        // gets ORDINE 12. Since ORDINE can lead the table's order, that post may move the cursor
        // to another row, and the locate brings it back.
        const qint64 id = altre.field(QStringLiteral("IDUNICO")).asInteger();
        altre.edit();
        altre.field(QStringLiteral("ORDINE")).setInteger(id);
        altre.post();
        if (altre.field(QStringLiteral("IDUNICO")).asInteger() != id)
            altre.locate(QStringLiteral("IDUNICO"), id);
    }
}
