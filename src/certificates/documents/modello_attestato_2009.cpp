/*
 * Fills the printed layout of a 2009 certificate by position: a layout table is copied into
 * memory, the record is turned into an ordered list of texts, and the n-th text goes into the n-th
 * row. No key ties a text to its row, so the order and number of the rows added by
 * SequenzaAttestato2009 must match the layout table of the same print kind. The column widths are
 * read from the layout before the list is built, because long texts are broken to fit their rows.
 * After the filling, the record can also be checked for fields the certifier left out.
 */
#include "certificates/documents/modello_attestato_2009.h"

#include "certificates/documents/compila_modello.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/indici_attestato_2009.h"
#include "certificates/documents/record_certificato.h"
#include "certificates/documents/sillabazione.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "platform/report/fonts.h"
#include "project/archives/estratti_csv.h"

#include <QDate>
#include <QDir>
#include <QFontMetricsF>

#include <atomic>

namespace {

using db::FieldType;

// The built-in copies of the layout tables (resources of data/stampe/modelli).
constexpr char kCartellaModelliIncorporati[] = ":/modelli";

// The counter is atomic and shared by the whole program, so two models alive at once, even on
// different threads, get different table names in the memory database.
QString NuovoNomeCopiaModello()
{
    static std::atomic<int> progressivo{0};
    return QStringLiteral("MODELLOATTESTATO2009_%1").arg(++progressivo);
}

// Converts one text of the CSV layout to the type of its column. The numbers are read in the C
// locale, so "12.5" is accepted while "12,5" would become 0; for a Boolean "1" is true and any
// other text false.
void AssegnaCampoModello(const db::Field &campo, const QString &testo)
{
    // An empty cell leaves the field as append() made it, instead of writing a 0 or a false.
    if (testo.isEmpty())
        return;
    switch (campo.type()) {
    case FieldType::Integer: campo.setInteger(testo.toLongLong()); break;
    case FieldType::Float: campo.setDouble(testo.toDouble()); break;
    case FieldType::Boolean: campo.setBool(testo == QLatin1String("1")); break;
    default: campo.setString(testo);
    }
}

// The rows and values of one kind's sequence, built from the certificate record.
class SequenzaAttestato2009 {
public:
    // The record, the options and the width function are held by reference, so they must outlive
    // the object; SequenzaModello2009 meets this by using it within a single expression. The print
    // kind and the layout flag are copied, and stay fixed while the rows are built.
    SequenzaAttestato2009(ContestoCertificato &c, const OpzioniModello2009 &o, const std::function<double(int)> &larghezze)
        : c_(c), o_(o), larghezze_(larghezze), tipo_(c.nTipoStampa), nuovo_(o.nuovoTracciato)
    {
    }
    QStringList Costruisci();

private:
    db::Field Campo(const QString &nome) { return c_.Campo(nome); }
    // A field that CampoVuoto calls empty gives an empty text here, which Parte then leaves out
    // together with its separator.
    QString Testo(const QString &nome)
    {
        const db::Field f = Campo(nome);
        return CampoVuoto(f) ? QString() : f.asString();
    }
    QString Testo(const char *nome) { return Testo(QLatin1String(nome)); }
    double Valore(const char *nome) { return Campo(QLatin1String(nome)).asDouble(); }
    // A value of 0 gives an empty text, but the row is still added, so the rows after it keep
    // their places.
    QString Numero(const char *nome) { return FormattaValore2009(tipo_, false, Valore(nome)); }
    QString Indice(const char *nome) { return FormattaValore2009(tipo_, true, Valore(nome)); }
    QString Data(const char *nome)
    {
        const db::Field f = Campo(QLatin1String(nome));
        return CampoVuoto(f) ? QString() : f.asDate().toString(QStringLiteral("dd/MM/yyyy"));
    }
    // One call stands for one row of the layout. Adding, removing or moving a call shifts the
    // texts after it, so the layout tables and RigheSequenza2009 have to change with it.
    void Riga(const QString &v) { v_ << v; }
    // Marks "X" in the row of `scelta` (1-based) among n rows.
    void Segni(int n, int scelta)
    {
        // All n rows are added whatever the choice: Segni(4, 2) gives "", "X", "", "". A choice
        // outside 1 to n, such as 0, leaves them all blank.
        for (int i = 1; i <= n; ++i)
            Riga(i == scelta ? QStringLiteral("X") : QString());
    }
    void Segno(const char *nome) { Riga(Campo(QLatin1String(nome)).asBool() ? QStringLiteral("X") : QString()); }
    void Distribuisci(const char *nome, int n)
    {
        // The size of v_ before the insertion is the zero-based index of the first row to fill.
        // The width of that row serves for all n rows, so the rows of one text should be equally
        // wide in the layout.
        v_ << DistribuisciTesto2009(Testo(nome), n, larghezze_(int(v_.size())));
    }
    // A part of a composite text: the separator only after text, the part only when present.
    static void Parte(QString &t, const QString &separatore, const QString &parte, const QString &chiusura = {})
    {
        if (parte.isEmpty())
            return;
        // An empty t takes no separator, so a text whose first part is missing does not begin with
        // a comma or a slash.
        if (!t.isEmpty())
            t += separatore;
        t += parte + chiusura;
    }

    QString RiferimentoCatastale();
    QString Ubicazione();
    QString NomeSoggetto(const QString &p);
    QString IndirizzoSoggetto(const QString &p);
    QString ContattiSoggetto(const QString &p);
    void Scopo(int righe);
    void QualitaInvolucro();
    void DatiIngresso() { Segni(2, int(Campo(QStringLiteral("DATIINGRESSO")).asInteger())); }
    void BloccoImpianti();
    void BloccoRinnovabili();
    void BloccoSoggetti();
    void BloccoRaccomandazioni();
    QString RitornoRaggiungibile();
    QString Emissioni();
    void LimitiClassi();
    void AttoNotorio();
    void Sequenza2009Qualificazione();
    void Sequenza2009Certificato();

    ContestoCertificato &c_;
    const OpzioniModello2009 &o_;
    const std::function<double(int)> &larghezze_;
    const int tipo_;
    const bool nuovo_;
    // The texts in layout order; the size doubles as the index of the next row when Distribuisci
    // asks for a width.
    QStringList v_;
};

// Meant for one call per object: v_ is not cleared, so a second call would append the whole
// sequence again.
QStringList SequenzaAttestato2009::Costruisci()
{
    if (TipoQualificazione2009(tipo_))
        Sequenza2009Qualificazione();
    else
        Sequenza2009Certificato();
    return v_;
}

// The old layout holds the whole reference in one field; the new one is joined from its parts.
// With a municipality, sheet 12 and sub 3 the text is the municipality followed by "; Foglio 12;
// Sub 3", the absent parts leaving no trace.
QString SequenzaAttestato2009::RiferimentoCatastale()
{
    if (!nuovo_)
        return Testo("RIFERIMENTICATASTALI");
    QString t = Testo("EDIFICIO_COMUNE");
    const struct {
        const char *campo, *titolo;
    } parti[] = {{"SEZIONE", "Sez "},   {"FOGLIO", "Foglio "}, {"PARTICELLA", "Particella "},
                 {"SUBALTERNO", "Sub "}, {"CATEGORIA", "Cat. "}, {"ZONA", "Zona "},
                 {"CLASSE", "Classe "},  {"CONSISTENZA", "Consistenza "}};
    for (const auto &p : parti) {
        const QString valore = Testo(p.campo);
        // The check has to come before the title is put in front: "Foglio " alone is not empty, so
        // Parte would print a title with no value.
        if (!valore.isEmpty())
            Parte(t, QStringLiteral("; "), QLatin1String(p.titolo) + valore);
    }
    return t;
}

QString SequenzaAttestato2009::Ubicazione()
{
    if (!nuovo_)
        return Testo("UBICAZIONE");
    // In the new layout UBICAZIONE is just the start of the text: postcode and municipality follow
    // after commas, and the province in brackets.
    QString t = Testo("UBICAZIONE");
    Parte(t, QStringLiteral(", "), Testo("EDIFICIO_CAP"));
    Parte(t, QStringLiteral(", "), Testo("EDIFICIO_COMUNE"));
    Parte(t, QStringLiteral(" ("), Testo("EDIFICIO_PROV"), QStringLiteral(")"));
    return t;
}

// In the old layout the prefix itself is the name of the field with the full name; in the new one
// surname and first name are in two fields made from the prefix.
QString SequenzaAttestato2009::NomeSoggetto(const QString &p)
{
    if (!nuovo_)
        return Testo(p);
    QString t = Testo(p + QStringLiteral("_COGN"));
    Parte(t, QStringLiteral(" "), Testo(p + QStringLiteral("_NOME")));
    return t;
}

// The field names are put together here, and their spelling is uneven: the address has no
// underscore (PROGARCHINDIRIZZO) while postcode, municipality and province have one
// (PROGARCH_CAP). The address field is read in both layouts, the others in the new one.
QString SequenzaAttestato2009::IndirizzoSoggetto(const QString &p)
{
    QString t = Testo(p + QStringLiteral("INDIRIZZO"));
    if (!nuovo_)
        return t;
    Parte(t, QStringLiteral(", "), Testo(p + QStringLiteral("_CAP")));
    Parte(t, QStringLiteral(", "), Testo(p + QStringLiteral("_COMUNE")));
    Parte(t, QStringLiteral(" ("), Testo(p + QStringLiteral("_PROV")), QStringLiteral(")"));
    return t;
}

// The second contact exists for the new layout and follows the first after a "/"; if just one of
// them is filled, it stands without the slash.
QString SequenzaAttestato2009::ContattiSoggetto(const QString &p)
{
    QString t = Testo(p + QStringLiteral("NUMTELEMAIL"));
    if (nuovo_)
        Parte(t, QStringLiteral("/"), Testo(p + QStringLiteral("NUMTELEMAIL2")));
    return t;
}

void SequenzaAttestato2009::Scopo(int righe)
{
    // the qualification certificates have no row for "Locazione" (4)
    Segni(righe, int(Campo(QStringLiteral("TIPOCERTIFICATO")).asInteger()));
}

void SequenzaAttestato2009::QualitaInvolucro()
{
    static const char *const kQualita[] = {"I", "II", "III", "IV"};
    const QString q = Campo(QStringLiteral("QUALITAINVOLUCRO")).asString();
    // The fifth row is the starting choice, so "V", an empty quality and any unknown text all mark
    // it; one of the five rows is therefore marked in every case.
    int riga = 5;
    for (int i = 0; i < 4; ++i)
        if (q == QLatin1String(kQualita[i]))
            riga = i + 1;
    Segni(5, riga);
}

// Adds 21 rows, the same for the qualification and the energy certificates. The quantities go
// through Numero and are blank at 0; years, types and fuels are copied as text.
void SequenzaAttestato2009::BloccoImpianti()
{
    Riga(Testo("ANNOCOSTRUZIONE"));
    Riga(Testo("NUMAPPARTAMENTI"));
    Riga(Numero("VOLUMELORDO"));
    Riga(Numero("SUPERFICIEUTILE"));
    Riga(Numero("SUPERFICIEDISPERDENTE"));
    Riga(Testo("ZONACLIMATICA"));
    Riga(Testo("GRADIGIORNO"));
    Riga(Numero("RAPPORTOSV"));
    Riga(Testo("DESTINAZIONEUSO"));
    Riga(Testo("RISCALDAMENTOANNO"));
    Riga(Testo("TIPOGENERATORE"));
    Riga(Numero("RISCALDAMENTOPOTENZANOMINALE"));
    Riga(Testo("COMBUSTIBILE"));
    Riga(Testo("ACSANNO"));
    Riga(Testo("ACSTIPOLOGIA"));
    Riga(Numero("ACSPOTENZANOMINALE"));
    Riga(Testo("ACSCOMBUSTIBILE"));
    Riga(Testo("RAFFRESCAMENTOANNO"));
    Riga(Testo("RAFFRESCAMENTOTIPOLOGIA"));
    Riga(Numero("RAFFRESCAMENTOPOTENZANOMINALE"));
    Riga(Testo("RAFFRESCAMENTOCOMBUSTIBILE"));
}

// Adds six rows in both layouts: the description in three pieces, with the years after the first
// piece and the two energy rows after the second.
void SequenzaAttestato2009::BloccoRinnovabili()
{
    const QString tipologia = Testo("TIPOLOGIARINNOVABILI");
    // Cuts the description by characters, not by words or width: 0 to 23, 24 to 47 and 48 to 71.
    // What lies past the 72nd character is not printed, and a piece starting after the end of the
    // text is empty.
    const auto pezzo = [&tipologia](int da) { return tipologia.mid(da, 24); };
    Riga(pezzo(0));
    if (nuovo_) {
        QString anni = Testo("FRANNO_ELE");
        Parte(anni, QStringLiteral("/"), Testo("FRANNO"));
        Riga(anni);
    } else
        Riga(Testo("FRANNO"));
    Riga(pezzo(24));
    if (nuovo_) {
        QString energie = Numero("FRENERGIAANNUALE_ELE");
        Parte(energie, QStringLiteral("/"), Numero("FRENERGIAANNUALE"));
        // split at the first "/": the electric part with its "/" above, the thermal one below
        const qsizetype barra = energie.indexOf(QLatin1Char('/'));
        // Without a slash one of the two energies, or both, is 0. The one present, electric or
        // thermal, then goes into the upper row and the lower one stays blank.
        Riga(barra < 0 ? energie : energie.left(barra + 1));
        Riga(barra < 0 ? QString() : energie.mid(barra + 1));
    } else {
        Riga(Numero("FRENERGIAANNUALE"));
        // The old layout has a single energy; the empty row keeps the count equal to that of the
        // new layout.
        Riga(QString());
    }
    Riga(pezzo(48));
}

// Four subjects with three rows each: name, address and contacts, 12 rows in all.
void SequenzaAttestato2009::BloccoSoggetti()
{
    for (const char *p : {"PROGARCH", "PROGIMP", "COSTRUTTORE", "DIRLAV"}) {
        const QString prefisso = QLatin1String(p);
        Riga(NomeSoggetto(prefisso));
        Riga(IndirizzoSoggetto(prefisso));
        Riga(ContattiSoggetto(prefisso));
    }
}

// Five recommendations with three rows each, 15 in all, including those not filled in. The middle
// row joins the index with its unit and the class reached by a "/"; with an index of 0 the class
// stands alone.
void SequenzaAttestato2009::BloccoRaccomandazioni()
{
    for (int i = 1; i <= 5; ++i) {
        const QString n = QString::number(i);
        Riga(Testo(QStringLiteral("INTERVENTI") + n));
        QString prestazione = FormattaValore2009(tipo_, true, Campo(QStringLiteral("PRESTAZIONEENERGETICA") + n).asDouble());
        Parte(prestazione, QStringLiteral("/"), Testo(QStringLiteral("CLASSE") + n));
        Riga(prestazione);
        Riga(Testo(QStringLiteral("TEMPORITORNO") + n));
    }
}

// The note on the ten years is added just when a return time is given, so that an empty field does
// not print the note by itself.
QString SequenzaAttestato2009::RitornoRaggiungibile()
{
    const QString anni = Testo("PRESTENERGRAGGTEMPORITORNO");
    return anni.isEmpty() ? QString() : anni + QStringLiteral(" (<10 anni)");
}

QString SequenzaAttestato2009::Emissioni()
{
    // Starts from the number without unit, because the unit that FormattaValore2009 would add is
    // that of energy, not of CO2.
    const QString n = Numero("EMCO2");
    // Emissions of 0 leave the row blank rather than printing a unit with no number.
    if (n.isEmpty())
        return n;
    return n + (TipoNonResidenziale2009(tipo_) ? QStringLiteral(" kgCO2/m³·anno") : QStringLiteral(" kgCO2/m²·anno"));
}

// Makes nine rows from eight bounds. With EPILIM 60 and no hot water they are 15, 30, 45, 60 with
// the unit, 60 again without it, then 75, 105, 150 and 150 with the unit.
void SequenzaAttestato2009::LimitiClassi()
{
    const double r = RapportoClassi2009(tipo_, Valore("VOLUMELORDO"), Valore("SUPERFICIEUTILE"));
    const auto l = LimitiClassi2009(Valore("EPILIM"), Campo(QStringLiteral("ACSINCLUSO")).asBool(), r);
    // the bound of C twice (the second as a plain number), that of G as the bound of F
    const auto indice = [this](double v) { return FormattaValore2009(tipo_, true, v); };
    for (int i = 0; i < 4; ++i)
        Riga(indice(l[size_t(i)]));
    Riga(FormattaValore2009(tipo_, false, l[3]));
    for (int i = 4; i < 8; ++i)
        Riga(indice(l[size_t(i)]));
}

void SequenzaAttestato2009::AttoNotorio()
{
    static const char *const kRighe[] = {
        "Ai sensi dell'art. 15, comma 1 del D.Lgs. 192/2005 come modificato dall'art. 12 della Legge 3 agosto 2013, "
        "n. 90, il presente",
        "ATTESTATO DI PRESTAZIONE ENERGETICA è reso, dal sottoscritto, in forma di dichiarazione sostitutiva di atto "
        "notorio ai",
        "sensi dell'art. 47 del D.P.R. 445/2000.",
        "Si allega copia fotostatica del documento di identità.",
    };
    // The four rows are added even when the declaration is not wanted, as blanks; otherwise the
    // date of the certificate, which comes next, would move up four rows.
    for (const char *r : kRighe)
        Riga(o_.attoNotorio ? QString::fromUtf8(r) : QString());
}

// The calls below add 121 rows, the number RigheSequenza2009 gives for these kinds. Several
// values, such as EPI and PRESTENERGRAGG, are added more than once because the layout prints them
// in more than one place.
void SequenzaAttestato2009::Sequenza2009Qualificazione()
{
    Scopo(3);
    Riga(RiferimentoCatastale());
    Riga(Ubicazione());
    Distribuisci("TIPOLOGIA", 2);
    Distribuisci("TIPOLOGIACOSTRUTTIVA", 2);
    BloccoImpianti();
    BloccoRinnovabili();
    Riga(NomeSoggetto(QStringLiteral("PROPRIETA")));
    Riga(IndirizzoSoggetto(QStringLiteral("PROPRIETA")));
    Riga(ContattiSoggetto(QStringLiteral("PROPRIETA")));
    BloccoSoggetti();
    Riga(Emissioni());
    for (const char *i : {"PRESTENERGRAGG", "PRESTENERGGLOB", "EPI", "EPE", "EPACS"})
        Riga(Indice(i));
    for (const char *n : {"EPE", "EPI", "EPACS", "EPELIMITE", "EPILIM", "EPEINV", "EPIINV", "RENDIMENTOIMPIANTORAFFRESC",
                          "ETAG", "FONTIRINNOVABILIACS", "FONTIRINNOVABILIRAFFRESC", "FONTIRINNOVABILIRISC"})
        Riga(Numero(n));
    BloccoRaccomandazioni();
    Riga(Indice("PRESTENERGRAGG"));
    Riga(RitornoRaggiungibile());
    Riga(Testo("CLASSEENERGETICA"));
    Riga(QStringLiteral("Norme UNI/TS 11300 - D.M 26/06/2009 - Allegato A"));
    QualitaInvolucro();
    Distribuisci("NOTE", 11);
    for (const char *t : {"TECNICODENOMINAZIONE", "TECNICOINDIRIZZO", "TECNICOTELEMAIL", "TECNICOTITOLO", "TECNICOORDINE",
                          "TECNICORUOLO"})
        Riga(Testo(t));
    DatiIngresso();
    Distribuisci("PROVRESPONSABILITA", 1);
    Riga(QLatin1String(kProgrammaCertificati));
    Riga(QStringLiteral("Velmora srl"));
    AttoNotorio();
    Riga(Data("DATAASSTECNICO"));
    Riga(Data("DATAASSDIRLAV"));
}

// One sequence serves both energy certificates. The residential kind adds 169 rows, the
// non-residential one 174: seven more for lighting, less one row each for the notes and the
// technician's declaration.
void SequenzaAttestato2009::Sequenza2009Certificato()
{
    const bool terziario = tipo_ == kStampa2009ACENonResidenziale;
    Riga(Testo("CODICECERTIFICATO"));
    Riga(Testo("VALIDITA"));
    Riga(RiferimentoCatastale());
    Riga(Ubicazione());
    Scopo(4);
    Riga(NomeSoggetto(QStringLiteral("PROPRIETA")));
    // The two contacts of the owner have a row each here, with the address between them, so
    // ContattiSoggetto is not used; both fields are read whatever the layout of the record.
    Riga(Testo("PROPRIETANUMTELEMAIL"));
    Riga(IndirizzoSoggetto(QStringLiteral("PROPRIETA")));
    Riga(Testo("PROPRIETANUMTELEMAIL2"));
    Riga(Testo("CLASSEENERGETICA"));
    Riga(QStringLiteral("Edificio di classe: "));
    Riga(Emissioni());
    for (const char *i : {"PRESTENERGRAGG", "PRESTENERGGLOB", "EPI", "EPE", "EPACS"})
        Riga(Indice(i));
    QualitaInvolucro();
    Riga(QStringLiteral("Norme UNI/TS 11300"));
    Riga(QStringLiteral("D.M 26/06/2009 - Allegato A"));
    BloccoRaccomandazioni();
    Riga(Indice("PRESTENERGRAGG"));
    Riga(RitornoRaggiungibile());
    Segno("RISCALDAMENTOINCLUSO");
    Segno("RAFFRESCAMENTOINCLUSO");
    Segno("ACSINCLUSO");
    // The lighting rows sit in the midst of the sequence, not at its end, so this test and those
    // below must agree with the separate layout table of the non-residential kind.
    if (terziario)
        Segno("ILLUMINAZIONEINCLUSO");
    LimitiClassi();
    Riga(Numero("EPE"));
    Riga(Numero("EPI"));
    Riga(Numero("EPACS"));
    if (terziario)
        Riga(Numero("EPILL"));
    Riga(Numero("EPELIMITE"));
    Riga(Numero("EPILIM"));
    if (terziario)
        Riga(Numero("EPILLLIMITE"));
    for (const char *n : {"EPEINV", "EPIINV", "RENDIMENTOIMPIANTORAFFRESC", "ETAG", "FONTIRINNOVABILIACS"})
        Riga(Numero(n));
    if (terziario)
        Riga(Numero("FONTIRINNOVABILIILL"));
    Riga(Numero("FONTIRINNOVABILIRAFFRESC"));
    Riga(Numero("FONTIRINNOVABILIRISC"));
    // The notes give up one row in the non-residential kind, and the declaration further down
    // another, so a long text is cut off one row earlier there.
    Distribuisci("NOTE", terziario ? 16 : 17);
    Distribuisci("TIPOLOGIA", 2);
    Distribuisci("TIPOLOGIACOSTRUTTIVA", 2);
    BloccoImpianti();
    if (terziario) {
        Riga(Testo("ILLUMINAZIONEANNO"));
        Riga(Testo("ILLUMINAZIONETIPOLOGIA"));
        Riga(Numero("ILLUMINAZIONEPOTENZANOMINALE"));
    }
    BloccoRinnovabili();
    BloccoSoggetti();
    // Unlike most rows, the kind of technician comes from the options and not from the record; a
    // value outside 1 to 4 leaves the four boxes blank.
    Segni(4, o_.tipoTecnico);
    for (const char *t : {"TECNICODENOMINAZIONE", "TECNICOINDIRIZZO", "TECNICOTELEMAIL", "TECNICOTITOLO", "TECNICOORDINE"})
        Riga(Testo(t));
    Distribuisci("TECNICODICHIARAZIONE", terziario ? 15 : 16);
    Distribuisci("INFOAGGIUNTIVE", 2);
    for (const char *s : {"SOPRALLUOGHI1", "SOPRALLUOGHI2", "SOPRALLUOGHI3"})
        Riga(Testo(s));
    DatiIngresso();
    Distribuisci("PROVRESPONSABILITA", 2);
    Riga(QLatin1String(kProgrammaCertificati));
    Riga(QStringLiteral("Velmora srl"));
    AttoNotorio();
    Riga(Data("DATAASSTECNICO"));
}

} // namespace

QString NomeModello2009(int tipoStampa)
{
    switch (tipoStampa) {
    case kStampa2009ACEResidenziale: return QStringLiteral("ACERESIDENZIALI");
    case kStampa2009ACENonResidenziale: return QStringLiteral("ACENONRESIDENZIALI");
    default: return QStringLiteral("AQE");
    }
}

// Totals of the rows added by the two sequences, written by hand. They have to be updated together
// with any row added to or taken from SequenzaAttestato2009.
int RigheSequenza2009(int tipoStampa)
{
    switch (tipoStampa) {
    case kStampa2009ACEResidenziale: return 169;
    case kStampa2009ACENonResidenziale: return 174;
    default: return 121;
    }
}

// The columns of the memory copy, whichever source fills it. DIM is the width of a row in
// millimetres, the unit LarghezzaTestoModello2009 measures in, and STRINGA receives the text to
// print.
std::vector<db::FieldDef> CampiModello2009()
{
    return {{QStringLiteral("ID"), FieldType::AutoInc},          {QStringLiteral("PAGINA"), FieldType::Integer},
            {QStringLiteral("COLONNA"), FieldType::Float},       {QStringLiteral("RIGA"), FieldType::Float},
            {QStringLiteral("FONT"), FieldType::Integer},        {QStringLiteral("FONTSIZE"), FieldType::Float},
            {QStringLiteral("GIUSTIFICA"), FieldType::String, 10}, {QStringLiteral("MULTIRIGA"), FieldType::Boolean},
            {QStringLiteral("DIM"), FieldType::Float},           {QStringLiteral("STRINGA"), FieldType::String, 255},
            {QStringLiteral("DESCRIZIO"), FieldType::String, 80}};
}

// Builds a private copy of the layout, so that filling in a certificate does not write to the
// table it was loaded from. The rows come wholly from one source, the installation's table or the
// built-in CSV, and are not mixed.
ModelloAttestato2009::ModelloAttestato2009(int tipoStampa)
{
    const QString nome = NomeModello2009(tipoStampa);
    const QString copia = NuovoNomeCopiaModello();
    const auto memoria = db::Database::memory();
    memoria->createTable(copia, CampiModello2009(), {{QString(), QStringLiteral("ID"), true}});
    // The table is handed over to proprietario_ as soon as it exists, before the loading below,
    // which may fail.
    proprietario_.ownMemoryTable(copia);
    righe_.setDatabase(memoria);
    righe_.setTableName(copia);
    righe_.open();
    // ID is left out because the copy numbers its rows itself as they are appended. The source
    // must therefore list its rows in the order of the sequence.
    const QStringList colonne = {QStringLiteral("PAGINA"), QStringLiteral("COLONNA"),   QStringLiteral("RIGA"),
                                 QStringLiteral("FONT"),   QStringLiteral("FONTSIZE"),  QStringLiteral("GIUSTIFICA"),
                                 QStringLiteral("MULTIRIGA"), QStringLiteral("DIM"),    QStringLiteral("STRINGA"),
                                 QStringLiteral("DESCRIZIO")};
    // the installation's own table, when a certifier has one below the shared archives
    const QString cartella = QDir(os::programSettings().SystemPath2015).filePath(QStringLiteral("Stampe"));
    {
        // The existence of the table is enough: even one without rows is taken in place of the
        // built-in layout.
        if (db::Database::folderHasTable(cartella, nome)) {
            db::Table origine(db::Database::openFolder(cartella), nome);
            origine.open();
            // The columns are copied by name, and one the source lacks is skipped, so a table with
            // fewer columns can still be loaded.
            for (origine.first(); !origine.eof(); origine.next()) {
                righe_.append();
                for (const QString &c : colonne)
                    if (const auto f = origine.findField(c))
                        righe_.field(c).setValue(f->value());
                righe_.post();
            }
            righe_.first();
            return;
        }
    }
    Estratto e(QLatin1String(kCartellaModelliIncorporati), nome + QStringLiteral(".csv"));
    while (e.riga()) {
        righe_.append();
        for (const QString &c : colonne)
            if (e.colonne().contains(c))
                AssegnaCampoModello(righe_.field(c), e.testo(c));
        righe_.post();
    }
    righe_.first();
}

// Walks the table with its own cursor and leaves it on the first row, so it must not be called
// from within a loop over the same rows.
QStringList ModelloAttestato2009::Stringhe()
{
    QStringList s;
    for (righe_.first(); !righe_.eof(); righe_.next())
        s << righe_.field(QStringLiteral("STRINGA")).asString();
    righe_.first();
    return s;
}

double LarghezzaTestoModello2009(const QString &testo)
{
    // measured at a hundred times the size, without hinting, then scaled: points, then mm
    static const QFont carattere = [] {
        // The size is then set in pixels, which makes the result independent of the screen's
        // resolution. The font is built once, at the first call, and reused.
        QFont f = report::qtFont(report::Font{QStringLiteral("Helvetica"), 9});
        f.setPixelSize(900);
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    }();
    const QFontMetricsF m(carattere);
    // At 900 pixels for 9 points a pixel is a hundredth of a point: an advance of 20000 pixels is
    // 200 points, that is 200 * 25.4 / 72 = 70.56 mm.
    return m.horizontalAdvance(testo) / 100.0 * 25.4 / 72.0;
}

// Gives back exactly n rows when n is not negative: the text is filled word by word, a word that
// does not fit is split at its syllables, rows past the n-th are dropped and missing ones are
// added blank. The fixed count matters to the sequence, where each row has its place.
QStringList DistribuisciTesto2009(const QString &testo, int n, double larghezza,
                                  const std::function<double(const QString &)> &misura)
{
    // An empty measuring function means the default face of the model; a caller that passes its
    // own must measure in the same unit as larghezza.
    const auto entra = [&](const QString &t) { return (misura ? misura(t) : LarghezzaTestoModello2009(t)) <= larghezza; };
    QStringList righe;
    const auto scrivi = [&](const QString &t) {
        // Text that does not fit into n rows is lost here without any sign to the caller.
        if (righe.size() < n)
            righe << t;
    };
    // Just a carriage return with line feed starts a new line; a lone line feed stays inside its
    // line.
    for (const QString &linea : testo.split(QStringLiteral("\r\n"))) {
        // A line that fits goes in unchanged, with its repeated blanks, and an empty line takes up
        // a row of its own.
        if (entra(linea)) {
            scrivi(linea);
            continue;
        }
        QString corrente;
        for (const QString &parola : linea.split(QLatin1Char(' '))) {
            // The blank is measured even when the row is still empty, so the first word of a row
            // needs slightly more room than it takes up.
            if (entra(corrente + QLatin1Char(' ') + parola)) {
                corrente = corrente.isEmpty() ? parola : corrente + QLatin1Char(' ') + parola;
                continue;
            }
            // the syllables that fit end the row with a hyphen, the others open the next one
            const QStringList sillabe = HyphenateWord(parola).split(QLatin1Char('-'), Qt::SkipEmptyParts);
            QString resto;
            // While aperta holds, syllables still go into the current row. interrotta means that
            // not even the first one fitted, so the whole word moves to the next row without a
            // hyphen.
            bool aperta = true, interrotta = false;
            for (qsizetype k = 0; k < sillabe.size(); ++k) {
                const QString &s = sillabe[k];
                // The hyphen is part of the measure, so there is room for it if the next syllable
                // has to go below. For a word in the syllables cer-ti-fi-ca-to with room up to
                // "ti", the row ends in "certi" plus the hyphen and "ficato" opens the next one.
                if (aperta && entra(corrente + QLatin1Char(' ') + s + QLatin1Char('-')))
                    corrente += k == 0 ? QLatin1Char(' ') + s : s;
                else if (k == 0) {
                    interrotta = true;
                    break;
                } else {
                    // The first syllable that does not fit closes the row for good; a later,
                    // shorter one that would fit must still follow it into resto, or the letters
                    // would change order.
                    if (aperta) {
                        corrente = AggiungiTrattino(corrente);
                        aperta = false;
                    }
                    resto += s;
                }
            }
            scrivi(corrente);
            // a word whose syllables all went in is placed whole: the next row starts empty
            corrente = !resto.isEmpty() ? resto : (aperta && !interrotta && !sillabe.isEmpty()) ? QString() : parola;
        }
        // The last row of each line is written before the next line begins, so text from two lines
        // does not share a row.
        if (!corrente.isEmpty())
            scrivi(corrente);
    }
    // The blanks keep the rows that follow this text in place when it is shorter than its space.
    while (righe.size() < n)
        righe << QString();
    return righe;
}

// The width function gets the zero-based index of a row and must hold a callable, since calling an
// empty std::function throws.
QStringList SequenzaModello2009(ContestoCertificato &contesto, const OpzioniModello2009 &opzioni,
                                const std::function<double(int)> &larghezze)
{
    return SequenzaAttestato2009(contesto, opzioni, larghezze).Costruisci();
}

// The result follows the order of the table below, which is also the order in which a caller
// receives the messages. Each entry pairs the page of the window with a description of the field;
// a field the record leaves empty gives one entry.
std::vector<CampoMancante2009> CampiMancanti2009(ContestoCertificato &c)
{
    const char *const generali = "Dati Generali", *const edificio = "Dati Generali | Edificio",
                      *const proprieta = "Dati Generali | Proprietà", *const prestazioni = "Prestazioni energetiche",
                      *const classificazione = "Classificazione", *const certificatore = "Soggetto certificatore";
    const struct {
        const char *categoria, *descrizione, *campo;
        bool zeroManca;  // a cadastral number of 0 is not given
    } controlli[] = {
        {generali, "la tipologia di certificato", "TIPOCERTIFICATO", false},
        {generali, "il foglio", "FOGLIO", true},
        {generali, "la particella", "PARTICELLA", true},
        {edificio, "il comune dell'edificio", "EDIFICIO_COMUNE", false},
        {edificio, "la provincia dell'edificio", "EDIFICIO_PROV", false},
        {edificio, "il CAP dell'edificio", "EDIFICIO_CAP", false},
        {edificio, "l'indirizzo dell'edificio", "UBICAZIONE", false},
        {edificio, "la tipologia edilizia", "TIPOLOGIA", false},
        {edificio, "la tipologia costruttiva", "TIPOLOGIACOSTRUTTIVA", false},
        {edificio, "l'anno di costruzione", "ANNOCOSTRUZIONE", false},
        {edificio, "il numero appartamenti", "NUMAPPARTAMENTI", false},
        {edificio, "il Volume lordo riscaldato", "VOLUMELORDO", false},
        {edificio, "la Superficie utile", "SUPERFICIEUTILE", false},
        {edificio, "la Superficie disperdente", "SUPERFICIEDISPERDENTE", false},
        {edificio, "il Rapporto S/V", "RAPPORTOSV", false},
        {edificio, "la zona climatica", "ZONACLIMATICA", false},
        {edificio, "i gradi giorno", "GRADIGIORNO", false},
        {edificio, "la destinazione d'uso", "DESTINAZIONEUSO", false},
        {proprieta, "il cognome proprietario", "PROPRIETA_COGN", false},
        {proprieta, "il comune di residenza proprietario", "PROPRIETA_COMUNE", false},
        {proprieta, "la provincia di residenza del proprietario", "PROPRIETA_PROV", false},
        {proprieta, "il CAP di residenza del proprietario", "PROPRIETA_CAP", false},
        {proprieta, "l'indirizzo del proprietario", "PROPRIETAINDIRIZZO", false},
        {prestazioni, "le Emissioni di CO2", "EMCO2", false},
        {prestazioni, "EPi - Indice energia primaria", "EPI", false},
        {prestazioni, "EPi limite di legge", "EPILIM", false},
        {prestazioni, "EPacs - Indice energia primaria", "EPACS", false},
        {prestazioni, "EPe,inv - Indice involucro", "EPEINV", false},
        {prestazioni, "EPi,inv - Indice involucro", "EPIINV", false},
        {prestazioni, "EtaG - Rendimento medio stagionale", "ETAG", false},
        {classificazione, "la Classe Energetica", "CLASSEENERGETICA", false},
        {classificazione, "flag Riscaldamento", "RISCALDAMENTOINCLUSO", false},
        {classificazione, "la Qualità involucro (raffrescamento)", "QUALITAINVOLUCRO", false},
        {certificatore, "la Dichiarazione di indipendenza", "TECNICODICHIARAZIONE", false},
        {certificatore, "la tipologia di dati di ingresso", "DATIINGRESSO", false},
        {certificatore, "la provenienza e responsabilità", "PROVRESPONSABILITA", false},
        {certificatore, "la data dell'attestato", "DATAASSTECNICO", false},
    };
    std::vector<CampoMancante2009> m;
    for (const auto &k : controlli) {
        const db::Field f = c.Campo(QLatin1String(k.campo));
        // The comparison is on the trimmed text, so " 0 " counts as not given while "00" does not.
        // Where zeroManca is false, the decision rests on CampoVuoto alone.
        if (CampoVuoto(f) || (k.zeroManca && f.asString().trimmed() == QLatin1String("0")))
            m.push_back({QString::fromUtf8(k.categoria), QString::fromUtf8(k.descrizione)});
    }
    return m;
}

// Fills the texts of the whole model and then, if asked, checks the record. A false result means
// that fields are missing, not that the filling failed: the rows have already been written by
// then.
bool CompilaModello2009(ContestoCertificato &contesto, ModelloAttestato2009 &modello, const OpzioniModello2009 &opzioni,
                        std::vector<CampoMancante2009> &mancanti)
{
    db::Table &t = modello.Righe();
    std::vector<double> larghezze;
    // The widths are collected in a pass of their own because the sequence is built whole before
    // any row is written, and asks for them by index.
    for (t.first(); !t.eof(); t.next())
        larghezze.push_back(t.field(QStringLiteral("DIM")).asDouble());
    const QStringList valori = SequenzaModello2009(contesto, opzioni, [&larghezze](int riga) {
        if (larghezze.empty())
            return 0.0;
        // An index past the end takes the width of the last row: with 121 rows, index 130 reads
        // entry 120. A sequence longer than the layout therefore does not read outside the vector.
        return larghezze[size_t(std::min<qsizetype>(riga, qsizetype(larghezze.size()) - 1))];
    });
    // the n-th row gets the n-th value; values past the last row end in the last row
    int riga = 0;
    const int righe = int(larghezze.size());
    for (t.first(); !t.eof(); t.next(), ++riga) {
        QString testo;
        // With 120 rows and 121 values the last row gets the 121st value and the 120th is not
        // printed. With fewer values than rows the remaining rows are set to an empty text, which
        // also clears what a former filling left there.
        if (riga < valori.size())
            testo = riga + 1 == righe && valori.size() > righe ? valori.last() : valori[riga];
        t.edit();
        t.field(QStringLiteral("STRINGA")).setString(testo);
        t.post();
    }
    t.first();
    // The check applies to the energy certificates in the new layout. In the other cases the
    // result is true and mancanti stays as it was.
    if (!opzioni.controllaCampi || TipoQualificazione2009(contesto.nTipoStampa) || !opzioni.nuovoTracciato)
        return true;
    const std::vector<CampoMancante2009> nuovi = CampiMancanti2009(contesto);
    // The findings are added to what the list already holds, so one list can gather several
    // certificates; the result looks at this certificate's findings alone.
    mancanti.insert(mancanti.end(), nuovi.begin(), nuovi.end());
    return nuovi.empty();
}
