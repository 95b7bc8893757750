/*
 * Turns database fields and plain values into the texts of the sheets' cells.
 * DecimaliCampoNumerico decides from the field's type whether it is a number and with how many
 * decimals, and the other field functions build on it. A ValoreScheda copies what it needs when it
 * is created, and Scritto chooses the written form later, once the medium is known. The last two
 * functions deal with texts that open with a Greek letter.
 */
#include "documents/datasheets/common/contenuto_scheda.h"

#include "common/number_format.h"
#include "common/number_text.h"

namespace {

const QString kErroreValore = QStringLiteral("ERRORE");

} // namespace

std::optional<int> DecimaliCampoNumerico(const db::Field &campo)
{
    switch (campo.type()) {
    case db::FieldType::Float: return 8;
    case db::FieldType::BCD: return campo.size();
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
    case db::FieldType::AutoInc: return 0;
    default: return std::nullopt;
    }
}

QString TestoCampoFormattato(const db::Field &campo, bool zeroVuoto, bool togliZeri)
{
    try {
        const std::optional<int> decimali = DecimaliCampoNumerico(campo);
        if (!decimali)
            return kErroreValore;
        const double valore = campo.asDouble();
        QString testo;
        // A stored zero skips this and stays empty, while a null field passes and is written as a
        // zero unless zeroVuoto clears it below.
        if (campo.isNull() || valore != 0)  // a null field is written as 0
            testo = FormattaNumero(valore, *decimali);
        if (togliZeri)
            testo = TogliZeriDecimali(testo);
        if (zeroVuoto && valore == 0)
            testo.clear();
        return testo;
    } catch (...) {
        // A field that fails while being read marks its own cell and does not stop the sheet.
        return kErroreValore;
    }
}

QString TestoCampoNumerico(const db::Field &campo)
{
    if (campo.isNull())
        return {};
    const std::optional<int> decimali = DecimaliCampoNumerico(campo);
    if (!decimali)
        return campo.asString();
    if (*decimali == 0)
        return QString::number(campo.asInteger());
    // With two decimals and a comma as separator, 20.5 goes from "20.50" to "20.5" and then to
    // "20,5".
    QString testo = TogliZeriDecimali(FormattaNumeroPunto(campo.asDouble(), *decimali));
    return testo.replace(u'.', FormatoNumeriProgramma().separatoreDecimale);
}

ValoreScheda ValoreScheda::DiTesto(const QString &testo)
{
    ValoreScheda v;
    v.testo_ = testo;
    return v;
}

ValoreScheda ValoreScheda::DiNumero(double valore, int decimali, bool vuotoSeZeroInStampa)
{
    ValoreScheda v;
    v.tipo_ = Tipo::Numero;
    v.valore_ = valore;
    v.decimali_ = decimali;
    v.vuotoSeZeroInStampa_ = vuotoSeZeroInStampa;
    return v;
}

ValoreScheda ValoreScheda::DiCampo(const db::Field &campo, bool testoInStampa)
{
    ValoreScheda v;
    v.tipo_ = Tipo::Numero;
    const std::optional<int> decimali = DecimaliCampoNumerico(campo);
    // The missing decimals are remembered as an error, and the field is then not read as a number.
    v.errore_ = !decimali;
    v.decimali_ = decimali.value_or(0);
    v.valore_ = decimali ? campo.asDouble() : 0;
    v.vuotoSeZeroInStampa_ = true;
    v.testoInStampa_ = testoInStampa;
    // The text is taken now because the field is not kept: the table may move to another row
    // before Scritto is called.
    if (testoInStampa && decimali)
        v.testo_ = TestoCampoNumerico(campo);
    return v;
}

QString ValoreScheda::Scritto(Supporto supporto) const
{
    if (tipo_ == Tipo::Testo)
        return testo_;
    // The error comes before the rules of the medium, so it shows in print as well. A zero from
    // DiCampo, instead, is blank in print and written with its decimals when composed.
    if (errore_)
        return kErroreValore;
    if (supporto == Supporto::Stampa) {
        if (testoInStampa_)
            return testo_;
        if (vuotoSeZeroInStampa_ && valore_ == 0)
            return {};
    }
    return FormattaNumero(valore_, decimali_);
}

char LetteraSimbolo(const QString &testo)
{
    if (testo.isEmpty())
        return 0;
    // Only the first character counts: "Σ s" gives 'S', "1/Rt" gives 0.
    switch (testo.front().unicode()) {
    case u'Σ': return 'S';
    case u'λ': return 'l';
    case u'ρ': return 'r';
    case u'δ': return 'd';
    default: return 0;
    }
}

QString TestoSenzaSimboli(const QString &testo)
{
    switch (LetteraSimbolo(testo)) {
    // The rest of the text is kept, so "Σ s" becomes "Sommatoria s"; the δ case replaces the whole
    // text.
    case 'S': return QStringLiteral("Sommatoria") + testo.mid(1);
    case 'l': return QStringLiteral("lambda") + testo.mid(1);
    case 'r': return QStringLiteral("M.V.") + testo.mid(1);
    case 'd': return QStringLiteral("P<50*10¹²");
    default: return testo;
    }
}
