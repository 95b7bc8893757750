/*
 * Replaces the $NAME$ placeholders of a certificate template with texts and pictures drawn from
 * the certificate's context. CompilaModello creates a Compilazione for one document; Esegui
 * handles the body from the end backwards, then Applica does the header and the footer. Names go
 * through Risolvi, which tries check marks, fixed texts, composed pictures and finally the
 * record's own field, and remembers the outcome for later occurrences. A name that nothing
 * resolves stays in the document as it is.
 */
#include "certificates/documents/compila_modello.h"

#include "calc/routines/results/energia_primaria.h"

#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/immagini_attestato.h"
#include "certificates/documents/record_certificato.h"
#include "common/number_text.h"
#include "common/numbers.h"
#include "platform/richtext/document.h"

#include <QHash>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

namespace {

// What a placeholder becomes: a text (empty: the placeholder goes), a picture, or nothing.
struct Sostituzione {
    std::optional<QString> testo;
    QImage immagine;
    int larghezza = 0, altezza = 0;  // twips; 0: the picture's own size
    bool immagineValida() const { return !immagine.isNull(); }
};

using Segnaposto = SegnapostoModello;

QList<Segnaposto> TrovaSegnaposti(const QString &testo) { return TrovaSegnapostiModello(testo); }

Sostituzione Testo(const QString &t) { return {t, {}, 0, 0}; }
Sostituzione Immagine(const QImage &i, int larghezza = 0, int altezza = 0) { return {std::nullopt, i, larghezza, altezza}; }
Sostituzione Rimuovi() { return Testo(QString()); }

class Compilazione {
public:
    explicit Compilazione(ContestoCertificato &c) : c_(c) {}

    void Esegui(richtext::Document &documento);

private:
    db::Field Campo(const QString &nome) { return c_.Campo(nome); }
    double Numero(const QString &nome) { return Campo(nome).asDouble(); }
    QString Stringa(const QString &nome) { return TestoRecord(Campo(nome)); }

    std::optional<Sostituzione> Risolvi(const QString &nome, bool primaVolta);
    bool Spunta(int n);
    std::optional<QString> TestoFisso(const QString &nome);
    double EPGlobaleTotale();
    std::optional<Sostituzione> ImmagineComposta(const QString &nome);
    QString DatiCatastaliMultipli();
    void Applica(QTextDocument &testo);

    ContestoCertificato &c_;
    // Outcome by name for this run. Unresolved names are kept as well, with an empty optional, so
    // their lookup is not repeated; check marks never enter here.
    QHash<QString, std::optional<Sostituzione>> risolti_;
};

// Tells whether check mark n of the template is ticked. The numbers are the placeholder names
// themselves, so the ranges and the order of the tables below must match the templates.
bool Compilazione::Spunta(int n)
{
    // Exactly one of the two is ticked: 1 for residential, 2 otherwise.
    if (n == 1 || n == 2)
        return c_.lResidenziale == (n == 1);
    // The field holds the number of the mark to tick, so at most one of 3 to 5 is on. Text that is
    // not a number converts to 0 and ticks none.
    if (n >= 3 && n <= 5)
        return Stringa(QStringLiteral("OGGETTOAPE")).toInt() == n;
    if (n >= 6 && n <= 11)
        return Campo(QStringLiteral("TIPOCERTIFICATO")).asInteger() == n;
    static const char *const kServizi[] = {"RISCALDAMENTOINCLUSO", "RAFFRESCAMENTOINCLUSO", "VENTILAZIONEINCLUSO",
                                           "ACSINCLUSO", "ILLUMINAZIONEINCLUSO", "TRASPORTOINCLUSO"};
    // The subtraction turns the mark into a table index: 14 gives index 2, VENTILAZIONEINCLUSO.
    if (n >= 12 && n <= 17)
        return Campo(QLatin1String(kServizi[n - 12])).asBool();
    static const char *const kConsumi[] = {"CONSUMOELETTRICITA", "CONSUMOGASNATURALE", "CONSUMOGPL",
                                           "CONSUMOCARBONE", "CONSUMOGASOLIO", "CONSUMOBIOMASSESOL",
                                           "CONSUMOBIOMASSELIQ", "CONSUMOBIOMASSEGAS", "CONSUMOFOTOVOLTAICO",
                                           "CONSUMOSOLARE"};
    // Mark 20 gives index 2, CONSUMOGPL, and is ticked when that consumption is above 0.
    if (n >= 18 && n <= 27)
        return Numero(QLatin1String(kConsumi[n - 18])) > 0;
    if (n == 29)
        return Numero(QStringLiteral("CONSUMOTELERISCALDAMENTO")) > 0;
    if (n == 31)
        return Numero(QStringLiteral("CONSUMOALTRO")) > 0;
    const int tecnico = c_.TipoTecnicoRecord();
    if (n == 32)
        return tecnico == kTecnicoEntePubblico;
    if (n == 33)
        return tecnico == kTecnicoAbilitato || tecnico == kTecnicoEnergyManager;
    if (n == 34)
        return tecnico == kTecnicoSocieta;
    return false;  // 28 and 30
}

QString Compilazione::DatiCatastaliMultipli()
{
    QStringList righe;
    const QString comune = Stringa(QStringLiteral("EDIFICIO_COMUNE"));
    int n = 0;
    // Builds one numbered line per cadastral entry, counting from 1. The municipality name comes
    // from the record and is the same on each line, while the value in brackets belongs to the
    // entry. Section and subalterni are left out when empty.
    for (const DatoCatastale &d : DecodificaDatiCatastali(Stringa(QStringLiteral("DATICATASTALIMULTIPLI")))) {
        QString riga = QString::number(++n) + QStringLiteral(") ") + comune + QStringLiteral(" (") + d.comune + QStringLiteral(");");
        if (!d.sezione.isEmpty())
            riga += QStringLiteral(" Sezione: ") + d.sezione + QLatin1Char(';');
        riga += QStringLiteral(" Foglio: ") + d.foglio + QStringLiteral("; Particella: ") + d.particella + QLatin1Char(';');
        if (const QString subalterni = DescriviSubalterni(d); !subalterni.isEmpty())
            riga += QStringLiteral(" Subalterni: ") + subalterni;
        righe << riga + QLatin1Char('.');
    }
    return UnisciRighe(righe);
}

// EPgl,tot as the calculation gives it, not the sum of the record's two-decimal parts (0.01 off);
// the sum of the parts when the certifier changed them.
double Compilazione::EPGlobaleTotale()
{
    const double nren = Numero(QStringLiteral("EPGLNREN")), ren = Numero(QStringLiteral("EPGLREN"));
    const double area = Numero(QStringLiteral("SUPERFICIEUTILE"));
    // One generic lambda gives both sums the same tables, area and zone, so that the two parts
    // stay comparable.
    const auto somma = [&](auto funzione) {
        return funzione(c_.DBISAMTableVERIFICHEMENSILITEMP, c_.DBISAMTableVERIFICHEMENSILIRFCTEMP,
                        c_.DBISAMTableVERIFICHEMENSILIILLTEMP, c_.DBISAMTableVERIFICHEMENSILITRATEMP, QString(), area,
                        c_.nIDUnicoZona);
    };
    // Both parts must agree with the record at two decimals before the unrounded values are used.
    // With 50.004 and 20.004 calculated and 50.00 and 20.00 recorded, the total is 70.008 and
    // prints as 70.01 instead of 70.00. If either part was changed, both come from the record.
    const double calcolatoNren = somma(SommaEnergiaPrimariaNonRinnovabile), calcolatoRen = somma(SommaEnergiaPrimariaRinnovabile);
    const bool calcolati = ArrotondaDecimali(2, calcolatoNren) == ArrotondaDecimali(2, nren)
                           && ArrotondaDecimali(2, calcolatoRen) == ArrotondaDecimali(2, ren);
    return calcolati ? calcolatoNren + calcolatoRen : nren + ren;
}

// An empty optional means that the name is not handled here and Risolvi goes on; an empty string
// is an answer and removes the placeholder. Names answered here take precedence over a record
// field of the same name.
std::optional<QString> Compilazione::TestoFisso(const QString &nome)
{
    if (nome == QLatin1String("EPGLTOT"))
        return FormattaNumero(EPGlobaleTotale(), 2);
    static const struct {
        const char *segnaposto, *consumo, *unita;
    } kUnita[] = {
        {"UMELE", "CONSUMOELETTRICITA", "kWh"},       {"UMGAS", "CONSUMOGASNATURALE", "Nm³"},
        {"UMGPL", "CONSUMOGPL", "kg"},                {"UMCARBONE", "CONSUMOCARBONE", "kg"},
        {"UMGASOLIO", "CONSUMOGASOLIO", "kg"},        {"UMBIOSOL", "CONSUMOBIOMASSESOL", "kg"},
        {"UMBIOLIQ", "CONSUMOBIOMASSELIQ", "kg"},     {"UMBIOGAS", "CONSUMOBIOMASSEGAS", "Nm³"},
        {"UMFV", "CONSUMOFOTOVOLTAICO", "kWh"},       {"UMSOL", "CONSUMOSOLARE", "kWh"},
        {"UMTELE", "CONSUMOTELERISCALDAMENTO", "kWh"},
    };
    // The unit goes away together with its consumption, by the same test above 0 that Spunta uses
    // for the energy carriers.
    for (const auto &u : kUnita)
        if (nome == QLatin1String(u.segnaposto))
            return Numero(QLatin1String(u.consumo)) > 0 ? QString::fromUtf8(u.unita) : QString();
    if (nome.startsWith(QLatin1String("CLASSERAGG"))) {
        // The prefix is 10 characters long. CLASSERAGG3 leaves "3" and reads CLASSE3 with
        // PRESTAZIONEENERGETICA3; CLASSERAGGRAGG leaves "RAGG" and reads CLASSERAGG with
        // PRESTENERGRAGG. Plain CLASSERAGG leaves nothing and is passed on to the record's field.
        const QString suffisso = nome.mid(10);
        const bool tutte = suffisso == QLatin1String("RAGG");
        if (!tutte && !(suffisso.size() == 1 && suffisso[0] >= u'1' && suffisso[0] <= u'6'))
            return std::nullopt;
        const QString classe = Stringa(tutte ? QStringLiteral("CLASSERAGG") : QStringLiteral("CLASSE") + suffisso);
        if (classe.isEmpty())
            return QString();
        const double ep = Numero(tutte ? QStringLiteral("PRESTENERGRAGG") : QStringLiteral("PRESTAZIONEENERGETICA") + suffisso);
        return QStringLiteral("(") + classe + QStringLiteral(") ") + FormattaNumero(ep, 2) + QStringLiteral(" kWh/m² anno");
    }
    if (nome.startsWith(QLatin1String("RISTRUTTURAZIONE")) && nome.size() == 17 && nome[16] >= u'1' && nome[16] <= u'6') {
        const QString n = nome.mid(16);
        // Without a class for that number the placeholder is emptied, so an unused row does not
        // print "NO".
        if (Stringa(QStringLiteral("CLASSE") + n).isEmpty())
            return QString();
        return Campo(nome).asBool() ? QStringLiteral("SI") : QStringLiteral("NO");
    }
    if (nome == QLatin1String("VETTOREENERGIAESPORTATA"))
        return QStringLiteral("Elettricità");
    if (nome == QLatin1String("PROGRAMMA"))
        return QString::fromUtf8(kProgrammaCertificati);
    // Applies to a blank statement only; a filled one is passed on and printed from the record.
    if (nome == QLatin1String("TECNICODICHIARAZIONE") && Stringa(nome).trimmed().isEmpty())
        return QString::fromUtf8(kDichiarazioneIndipendenzaNazionale);
    if (nome == QLatin1String("SOFTWARERISPONDENTE") || nome == QLatin1String("CALCOLOSEMPLIFICATO"))
        return (nome == QLatin1String("SOFTWARERISPONDENTE") ? kSoftwareRispondente : kCalcoloSemplificato)
                   ? QStringLiteral("SI")
                   : QStringLiteral("NO");
    if (nome == QLatin1String("DESCRIZIONE-DATI-CATASTALI-MULTIPLI") && Campo(QStringLiteral("PIUDATICATASTALI")).asBool())
        return DatiCatastaliMultipli();
    return std::nullopt;
}

std::optional<Sostituzione> Compilazione::ImmagineComposta(const QString &nome)
{
    // An empty validity date gives an empty text for the heading.
    const auto data = [&] {
        const QDate d = Campo(QStringLiteral("VALIDITA2015")).asDate();
        return CampoVuoto(Campo(QStringLiteral("VALIDITA2015"))) ? QString() : d.toString(QStringLiteral("dd/MM/yyyy"));
    };
    // the headings span the text width of an A4 page with 1,5 cm margins
    constexpr int kLarghezzaTestata = 10200;
    if (nome == QLatin1String("PRESTAZIONIINVOLUCRO"))
        return Immagine(ComponiPrestazioniInvolucro(Stringa(QStringLiteral("FACCIAEPHND")), Stringa(QStringLiteral("FACCIAEPCND"))));
    // EPGLNREN is taken through TestoCampoModello, so a zero is drawn as "0,00" and not left
    // blank.
    if (nome == QLatin1String("GRAFICOCLASSI"))
        return Immagine(ComponiGraficoClassi(Stringa(QStringLiteral("CLASSEENERGETICA")),
                                             TestoCampoModello(c_, QStringLiteral("EPGLNREN"))),
                        PixelInTwips(339), PixelInTwips(296));
    // The height keeps a 1450 by 200 proportion: 10200 * 200 / 1450 gives 1406 twips. The
    // multiplication has to come first, since 200 / 1450 in integers is 0, which would mean the
    // picture's own size.
    if (nome == QLatin1String("TESTAAPE"))
        return Immagine(ComponiTestataAPE(Stringa(QStringLiteral("CODICECERTIFICATO")), data()), kLarghezzaTestata,
                        kLarghezzaTestata * 200 / 1450);
    if (nome == QLatin1String("TESTAAQE"))
        return Immagine(ComponiTestataAQE(Stringa(QStringLiteral("CODICECERTIFICATO")), data()), kLarghezzaTestata,
                        kLarghezzaTestata * 200 / 1450);
    if (nome == QLatin1String("RIFERIMENTI")) {
        // no reference class, no "()" to show
        const QString classe = Stringa(QStringLiteral("RIFERIMENTICLASSE"));
        return Immagine(ComponiRiferimenti(
            classe.isEmpty() ? QString()
                             : classe + QStringLiteral(" (") + TestoCampoModello(c_, QStringLiteral("RIFERIMENTIEPGLNREN"))
                                   + QLatin1Char(')')));
    }
    // When no logo is available the placeholder is removed rather than left visible in the
    // certificate.
    if (nome == QLatin1String("LOGOREGIONE")) {
        const QImage logo = LogoRegione(Stringa(QStringLiteral("EDIFICIO_REGIONE")));
        return logo.isNull() ? Rimuovi() : Immagine(logo);
    }
    if (nome == QLatin1String("FACCIAINV") || nome == QLatin1String("FACCIAEST")) {
        const QImage faccia = ImmagineFaccia(Stringa(nome == QLatin1String("FACCIAINV") ? QStringLiteral("FACCIAEPHND")
                                                                                        : QStringLiteral("FACCIAEPCND")),
                                             true);
        return faccia.isNull() ? Rimuovi() : Immagine(faccia);
    }
    return std::nullopt;
}

// Finds what a name stands for; an empty optional leaves the placeholder in place. primaVolta
// matters for check marks alone.
std::optional<Sostituzione> Compilazione::Risolvi(const QString &nome, bool primaVolta)
{
    bool numero = false;
    const int n = nome.toInt(&numero);
    // Numbers outside 1 to 34 are not check marks and go through the lookups by name.
    if (numero && n >= 1 && n <= 34) {
        if (!primaVolta)
            return std::nullopt;  // a check mark fills its first place only
        return Immagine(ImmagineStampa(QStringLiteral("check") + (Spunta(n) ? QStringLiteral("SI") : QStringLiteral("NO")),
                                       QSize(16, 16) * kDettaglioImmagini),
                        PixelInTwips(16), PixelInTwips(16));
    }
    if (const auto it = risolti_.constFind(nome); it != risolti_.constEnd())
        return *it;
    std::optional<Sostituzione> s;
    // The order decides which source wins when a name is known to more than one. The optional is
    // tested, not the text, so an empty text still counts as an answer.
    if (const std::optional<QString> t = TestoFisso(nome))
        s = Testo(*t);
    else if (const std::optional<Sostituzione> i = ImmagineComposta(nome))
        s = i;
    else if (c_.DBISAMTableQUALIFICAZIONE.fieldIndex(nome) >= 0) {
        const db::Field campo = Campo(nome);
        if (campo.type() == db::FieldType::Graphic) {
            // A graphic field always prints the building photo of the context, not the content of
            // the named field; without a photo the placeholder goes.
            const QImage foto = c_.FotoEdificio();
            s = foto.isNull() ? Rimuovi() : Immagine(ComponiFotoEdificio(foto));
        } else {
            s = Testo(TestoCampoModello(c_, nome));
        }
    }
    risolti_.insert(nome, s);
    return s;
}

void Compilazione::Esegui(richtext::Document &documento)
{
    // From the last placeholder to the first, so that the places found stay valid and nothing
    // put in is searched again.
    const QList<Segnaposto> segnaposti = TrovaSegnaposti(documento.textDocument().toRawText());
    // Start of the first occurrence of each name. The loop below runs backwards, so it meets that
    // occurrence last and needs this map to recognise it.
    QHash<QString, int> primo;
    for (const Segnaposto &s : segnaposti)
        if (!primo.contains(s.nome))
            primo.insert(s.nome, s.inizio);
    // The signed index lets the loop end below 0 and skips it altogether when no placeholder was
    // found.
    for (qsizetype i = segnaposti.size() - 1; i >= 0; --i) {
        const Segnaposto &s = segnaposti[i];
        const std::optional<Sostituzione> r = Risolvi(s.nome, primo.value(s.nome) == s.inizio);
        if (!r)
            continue;
        // The placeholder is cut out first, with an empty text in the case of a picture.
        // insertPicture takes no position, so it has to follow this call directly.
        documento.replace(s.inizio, s.lunghezza, r->testo.value_or(QString()));
        if (!r->testo && r->immagineValida())
            documento.insertPicture(r->immagine, r->larghezza, r->altezza);
    }
    Applica(documento.header());
    Applica(documento.footer());
}

// Header and footer take the texts; a picture placeholder there stays.
void Compilazione::Applica(QTextDocument &testo)
{
    // The raw text has one character per document position, so the offsets found can be used as
    // cursor positions.
    const QList<Segnaposto> segnaposti = TrovaSegnaposti(testo.toRawText());
    for (qsizetype i = segnaposti.size() - 1; i >= 0; --i) {
        const Segnaposto &s = segnaposti[i];
        // With false, numbered check marks are never filled in a header or footer.
        const std::optional<Sostituzione> r = Risolvi(s.nome, false);
        if (!r || !r->testo)
            continue;
        QTextCursor cursore(&testo);
        // charFormat() describes the character before the cursor, so one step past the start gives
        // the format of the placeholder's own "$". It is read before the placeholder is replaced.
        cursore.setPosition(s.inizio + 1);
        const QTextCharFormat formato = cursore.charFormat();
        cursore.setPosition(s.inizio);
        // Keeping the anchor selects the whole placeholder, which the inserted paragraphs then
        // replace.
        cursore.setPosition(s.inizio + s.lunghezza, QTextCursor::KeepAnchor);
        richtext::insertParagraphs(cursore, richtext::documentText(*r->testo), formato);
    }
}

} // namespace

QList<SegnapostoModello> TrovaSegnapostiModello(const QString &testo)
{
    // Letters, digits, underscore and hyphen between two "$". In "Codice $CODICE$" the match
    // starts at 7, is 8 long with both signs, and has the name CODICE. Matches do not overlap:
    // "$A$B$" yields A alone.
    static const QRegularExpression kSegnaposto(QStringLiteral("\\$([A-Za-z0-9_\\-]+)\\$"));
    QList<SegnapostoModello> trovati;
    for (auto it = kSegnaposto.globalMatch(testo); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        trovati.push_back({int(m.capturedStart()), int(m.capturedLength()), m.captured(1)});
    }
    return trovati;
}

// Turns a record field into its printed text according to the field's type. Zero numbers and empty
// dates become an empty text, which removes the placeholder; a type without a case here does the
// same.
QString TestoCampoModello(ContestoCertificato &c, const QString &nome)
{
    const db::Field campo = c.Campo(nome);
    switch (campo.type()) {
    case db::FieldType::BCD:
    case db::FieldType::Float: {
        const double v = campo.asDouble();
        // A BCD field prints with its own number of decimals, a floating one with 2.
        if (v != 0)
            return FormattaNumero(v, campo.type() == db::FieldType::BCD ? campo.size() : 2, 18);
        // These fields print a zero, where the other decimal fields are left blank.
        static const QStringList kSempre{QStringLiteral("EPGLNREN"), QStringLiteral("EPGLREN"), QStringLiteral("EMCO2"),
                                         QStringLiteral("FRENERGIAANNUALE_ELE")};
        return kSempre.contains(campo.name(), Qt::CaseInsensitive) ? QStringLiteral("0,00") : QString();
    }
    case db::FieldType::String:
    case db::FieldType::Memo:
    case db::FieldType::FmtMemo:
        // The content of this field is not used: the text is put together from six integer fields,
        // for example "Lat: 44°24' 30'' Long: 8°55' 50'' ".
        if (campo.name().compare(QLatin1String("COORDINATE_GIS"), Qt::CaseInsensitive) == 0) {
            const auto v = [&](const char *n) { return QString::number(c.Campo(QLatin1String(n)).asInteger()); };
            return QStringLiteral("Lat: ") + v("LATITUDINEGRADI") + QStringLiteral("°") + v("LATITUDINEPRIMI")
                   + QStringLiteral("' ") + v("LATITUDINESECONDI") + QStringLiteral("'' Long: ") + v("LONGITUDINEGRADI")
                   + QStringLiteral("°") + v("LONGITUDINEPRIMI") + QStringLiteral("' ") + v("LONGITUDINESECONDI")
                   + QStringLiteral("'' ");
        }
        return campo.asString();
    case db::FieldType::Date:
    case db::FieldType::DateTime:
        return CampoVuoto(campo) ? QString() : campo.asDate().toString(QStringLiteral("dd/MM/yyyy"));
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
        return campo.asInteger() == 0 ? QString() : QString::number(campo.asInteger());
    case db::FieldType::Boolean:
        return campo.asBool() ? QStringLiteral("SI") : QStringLiteral("NO");
    default:
        return {};
    }
}

void CompilaModello(ContestoCertificato &contesto, richtext::Document &documento)
{
    // A new object for each call, so remembered outcomes never carry over to another certificate.
    Compilazione(contesto).Esegui(documento);
}
