/*
 * Turns a template into a filled certificate and hands the saved file to a viewer.
 * EseguiComposizione2009 drives the run: load, fill through ComponiAttestato2009, save, open,
 * stopping with an empty name at the first step that fails. The filling is one pass of
 * Composizione2009 over the placeholders found at the start, last to first; Sostituisci tries its
 * rules on each in a fixed order and takes the first that answers. The rules share the record of
 * ContestoCertificato, the document and the window's choices, and ValoriGraficiRecord2009 gathers
 * the record's figures for the charts.
 */
#include "certificates/documents/componi_attestato_2009.h"

#include "certificates/documents/compila_modello.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/grafici_attestato_2009.h"
#include "common/drawing/graphics.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "documents/templates/componi_documento.h"
#include "documents/templates/controllo_tx.h"
#include "documents/templates/cursore_attesa.h"
#include "documents/templates/stampa_documenti_form.h"
#include "platform/os/program_settings.h"
#include "platform/richtext/document.h"
#include "project/document/nomi_uscita.h"

#include <QDir>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

namespace {

const QString kAttoNotorio2009 = QStringLiteral(
    "Ai sensi dell’art.15, comma 1, del D.Lgs. 192/2005 come modificato dall’art.12 del D.L. 63/2013 (convertito in "
    "legge dalla L.90/2013), il presente ATTESTATO DI PRESTAZIONE ENERGETICA è reso, dal sottoscritto, in forma di "
    "dichiarazione sostitutiva di atto notorio ai sensi dell’art.47 del D.P.R. 445/2000.Si allega copia fotostatica del "
    "documento di identità.");

// Column widths of the measures' tables and of the inspections' table, in twips.
constexpr int kColonneRaccomandazioni2009[] = {63, 6293, 2210, 1025};
constexpr int kColonneSopralluoghi2009[] = {65, 9430};

using Segnaposto2009 = SegnapostoModello;

// The parts that hold a text, joined by the separator.
QString Unisci2009(const QStringList &parti, const QString &separatore)
{
    QString testo;
    for (const QString &p : parti) {
        if (p.isEmpty())
            continue;
        // The separator waits until some text stands before it, so an empty part leaves neither a
        // leading nor a doubled one: {"Via Roma 1", "", "Torino"} with ", " gives "Via Roma 1,
        // Torino".
        if (!testo.isEmpty())
            testo += separatore;
        testo += p;
    }
    return testo;
}

// Street, postcode and municipality joined by ", ", then the province in brackets; the province
// alone stands in brackets without a blank before it.
QString Indirizzo2009(const QString &via, const QString &cap, const QString &comune, const QString &provincia)
{
    // With all four parts the result reads "Via Roma 1, 10121, Torino (TO)"; with the province
    // alone, "(TO)".
    QString testo = Unisci2009({via, cap, comune}, QStringLiteral(", "));
    if (!provincia.isEmpty())
        testo += (testo.isEmpty() ? QString() : QStringLiteral(" ")) + u'(' + provincia + u')';
    return testo;
}

// Holds the state of one fill. The rule methods return an empty optional for a name that is not
// theirs, which sends Sostituisci on to the next rule, and an optional holding an empty text to
// make the placeholder vanish; the two must not be mixed up.
class Composizione2009 {
public:
    Composizione2009(ContestoCertificato &c, richtext::Document &d, const StatoComposizione2009 &s)
        : c_(c), doc_(d), stato_(s)
    {
    }
    void Esegui();

private:
    // Trimmed, so that a field of blanks counts as empty in the joins and leaves no stray
    // separator or label.
    QString S(const char *nome) { return c_.Campo(QLatin1String(nome)).asString().trimmed(); }
    double N(const char *nome) { return c_.Campo(QLatin1String(nome)).asDouble(); }
    bool B(const char *nome) { return c_.Campo(QLatin1String(nome)).asBool(); }
    int I(const char *nome) { return c_.Campo(QLatin1String(nome)).asInteger(); }
    // Asked before a field is read under a name that comes from the template, since such a name
    // may belong to no field at all.
    bool HaCampo(const QString &nome) { return c_.DBISAMTableQUALIFICAZIONE.fieldIndex(nome) >= 0; }

    QString ConUnita(double v) { return FormattaValoreAttestato2009(v, stato_.tipoStampa); }
    // A zero prints as nothing, unlike in TestoCampo, which leaves the treatment of zero to
    // FormattaNumero.
    QString SenzaUnita(double v) { return v == 0 ? QString() : FormattaNumero(v, 2); }
    // Kinds 2 and 3 are the certification prints, 1 and 4 the qualification ones; the title and
    // the certifier's ticks depend on it.
    bool Certificazione() const { return stato_.tipoStampa == 2 || stato_.tipoStampa == 3; }

    std::optional<QString> TestoCampo(const QString &nome);
    std::optional<QString> TestoComposto(const QString &nome);
    std::optional<bool> Spunta(const QString &nome);
    void Sostituisci(const Segnaposto2009 &s);
    void Note(int posizione, const QString &nota);
    void TabellaRaccomandazioni();
    void TabellaTotale();
    void TabellaSopralluoghi();
    void Immagine(const QImage &immagine, int percento);
    int CellaDi(int posizione);

    // References only: the context, the document and the state must outlive the object, which
    // ComponiAttestato2009 ensures by creating it for the length of a single call.
    ContestoCertificato &c_;
    richtext::Document &doc_;
    const StatoComposizione2009 &stato_;
};

// The text of a placeholder that bears the name of a record field, formatted by the field's type.
// No such field gives an empty optional, so the composed names and the ticks get their turn.
std::optional<QString> Composizione2009::TestoCampo(const QString &nome)
{
    if (!HaCampo(nome))
        return std::nullopt;
    const db::Field campo = c_.Campo(nome);
    switch (campo.type()) {
    case db::FieldType::BCD:
        // The decimals are the field's own size here, while a Float, which has no such scale to
        // follow, gets a fixed two.
        return FormattaNumero(campo.asDouble(), campo.size());
    case db::FieldType::Float:
        return FormattaNumero(campo.asDouble(), 2);
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
        // A null leaves the place blank, but a stored 0 is printed as "0".
        return campo.isNull() ? QString() : QString::number(campo.asInteger());
    case db::FieldType::String:
    case db::FieldType::Memo:
    case db::FieldType::FmtMemo:
        return campo.asString();
    case db::FieldType::Date:
    case db::FieldType::DateTime:
        return campo.isNull() ? QString() : campo.asDate().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return QString();  // booleans and counters: the placeholder goes
    }
}

// The texts put together from several fields or from the print's settings. With the new layout a
// subject or an address comes from its separate fields; with the old one a single field holds the
// whole text and is taken as it is.
std::optional<QString> Composizione2009::TestoComposto(const QString &n)
{
    const bool nuovo = stato_.nuovoLayout;
    // The third name is the old layout's single field, read only when the new layout is off.
    const auto persona = [&](const char *cognome, const char *nome, const char *vecchio) {
        return nuovo ? Unisci2009({S(cognome), S(nome)}, QStringLiteral(" ")) : S(vecchio);
    };
    const auto indirizzo = [&](const char *via, const char *cap, const char *comune, const char *prov) {
        return nuovo ? Indirizzo2009(S(via), S(cap), S(comune), S(prov)) : S(via);
    };
    const auto contatti = [&](const char *primo, const char *secondo) {
        return nuovo ? Unisci2009({S(primo), S(secondo)}, QStringLiteral("/")) : S(primo);
    };
    if (n == QLatin1String("TITOLO1") || n == QLatin1String("TITOLO2")) {
        QString titolo = QStringLiteral("Attestato di Qualificazione Energetica");
        // Worked case: print kind 2 with document type 1 gives "Attestato di Prestazione
        // Energetica", with type 2 "Attestato di Certificazione Energetica"; kinds 1 and 4 keep
        // the qualification title whatever the type.
        if (Certificazione())
            titolo = stato_.tipoDocumento >= 2 ? QStringLiteral("Attestato di Certificazione Energetica")
                                               : QStringLiteral("Attestato di Prestazione Energetica");
        const bool residenziale = stato_.tipoStampa == 1 || stato_.tipoStampa == 2;
        if (n == QLatin1String("TITOLO1"))
            return titolo.toUpper();
        return residenziale ? QStringLiteral("Edifici Residenziali") : QStringLiteral("Edifici non Residenziali");
    }
    if (n == QLatin1String("DATICATASTALI")) {
        if (!nuovo)
            return S("RIFERIMENTICATASTALI");
        // The label goes only with a value, so an empty field drops out of the join together with
        // its label: municipality "Torino", sheet 12 and parcel 34 alone give "Torino; Foglio 12;
        // Particella 34".
        const auto parte = [&](const char *etichetta, const char *campo) {
            const QString v = S(campo);
            return v.isEmpty() ? QString() : QLatin1String(etichetta) + v;
        };
        return Unisci2009({S("EDIFICIO_COMUNE"), parte("Sez ", "SEZIONE"), parte("Foglio ", "FOGLIO"),
                           parte("Particella ", "PARTICELLA"), parte("Sub ", "SUBALTERNO"), parte("Cat. ", "CATEGORIA"),
                           parte("Zona ", "ZONA"), parte("Classe ", "CLASSE"), parte("Consistenza ", "CONSISTENZA")},
                          QStringLiteral("; "));
    }
    if (n == QLatin1String("UBICAZIONE-EDIFICIO"))
        return indirizzo("UBICAZIONE", "EDIFICIO_CAP", "EDIFICIO_COMUNE", "EDIFICIO_PROV");
    if (n == QLatin1String("PROPRIETA-EDIFICIO"))
        return persona("PROPRIETA_COGN", "PROPRIETA_NOME", "PROPRIETA");
    if (n == QLatin1String("PROPRIETAINDIRIZZO-EDIFICIO"))
        return indirizzo("PROPRIETAINDIRIZZO", "PROPRIETA_CAP", "PROPRIETA_COMUNE", "PROPRIETA_PROV");
    if (n == QLatin1String("FR-ANNO"))
        return nuovo ? Unisci2009({S("FRANNO_ELE"), S("FRANNO")}, QStringLiteral("/")) : S("FRANNO");
    if (n == QLatin1String("FR-ENERGIAANNUALE")) {
        if (!nuovo)
            return SenzaUnita(N("FRENERGIAANNUALE"));
        // Each value that is there (0 included) takes its place: "12,00/" for a thermal 0.
        QString testo;
        // The null test decides whether a value takes part, the text so far decides the slash. An
        // electric 0 writes nothing, so 0 and 12 give "12,00" without a slash, while a null
        // electric value is skipped altogether.
        for (const char *campo : {"FRENERGIAANNUALE_ELE", "FRENERGIAANNUALE"}) {
            if (c_.Campo(QLatin1String(campo)).isNull())
                continue;
            if (!testo.isEmpty())
                testo += u'/';
            testo += SenzaUnita(N(campo));
        }
        return testo;
    }
    // Four subjects share the same field naming, so one prefix yields all their fields. The name's
    // placeholder is listed apart because it does not follow from the prefix: "PROG-ARCH" against
    // "PROGARCH".
    static const struct {
        const char *segnaposto;
        const char *prefisso;
    } kSoggetti[] = {{"PROG-ARCH", "PROGARCH"}, {"PROG-IMP", "PROGIMP"}, {"COSTRUTTORE-NOME", "COSTRUTTORE"},
                     {"DIRLAV-NOME", "DIRLAV"}};
    for (const auto &s : kSoggetti) {
        const QString p = QLatin1String(s.prefisso);
        // The built names are kept in local byte arrays because the helpers take bare char
        // pointers, which must stay valid until the call has read the fields.
        const QByteArray cognome = (p + QStringLiteral("_COGN")).toLatin1();
        const QByteArray nome = (p + QStringLiteral("_NOME")).toLatin1();
        if (n == QLatin1String(s.segnaposto))
            return persona(cognome.constData(), nome.constData(), s.prefisso);
        // From here the placeholder does follow from the prefix: "PROGARCH-INDIRIZZO" reads
        // PROGARCHINDIRIZZO and, in the new layout, also PROGARCH_CAP, PROGARCH_COMUNE and
        // PROGARCH_PROV.
        const QString radice = p + u'-';
        if (n == radice + QStringLiteral("INDIRIZZO")) {
            const QByteArray via = (p + QStringLiteral("INDIRIZZO")).toLatin1();
            const QByteArray cap = (p + QStringLiteral("_CAP")).toLatin1();
            const QByteArray comune = (p + QStringLiteral("_COMUNE")).toLatin1();
            const QByteArray prov = (p + QStringLiteral("_PROV")).toLatin1();
            return indirizzo(via.constData(), cap.constData(), comune.constData(), prov.constData());
        }
        if (n == radice + QStringLiteral("NUMTELEMAIL")) {
            const QByteArray primo = (p + QStringLiteral("NUMTELEMAIL")).toLatin1();
            const QByteArray secondo = (p + QStringLiteral("NUMTELEMAIL2")).toLatin1();
            return contatti(primo.constData(), secondo.constData());
        }
    }
    if (n == QLatin1String("PROGRAMMA"))
        return QString::fromLatin1(kProgrammaCertificati);
    // For any other document type the answer is an empty text, not an empty optional, so the
    // placeholder disappears from the print.
    if (n == QLatin1String("ATTO-NOTORIO"))
        return stato_.tipoDocumento == 1 ? kAttoNotorio2009 : QString();
    return std::nullopt;
}

// The state of a numbered check mark, 1 to 13. Each group of numbers is compared with one choice
// after subtracting its offset; a number out of the range, or a name that is no number, is left to
// the later rules.
std::optional<bool> Composizione2009::Spunta(const QString &nome)
{
    bool numero = false;
    const int n = nome.toInt(&numero);
    if (!numero || n < 1 || n > 13)
        return std::nullopt;
    if (n <= 4)
        return I("TIPOCERTIFICATO") == n;
    if (n == 5)
        return B("RISCALDAMENTOINCLUSO");
    if (n == 6)
        return B("RAFFRESCAMENTOINCLUSO");
    if (n == 7)
        return B("ACSINCLUSO");
    // Marks 8 to 11 stand for certifiers 1 to 4: with tecnico 2 the mark 9 is ticked, as 9 - 7 =
    // 2. With tecnico 0 none of them is.
    if (n <= 11)  // the certifier: only the certificate kinds show it
        return Certificazione() && stato_.tecnico == n - 7;
    // Marks 12 and 13 stand for the values 1 and 2 of DATIINGRESSO.
    return I("DATIINGRESSO") == n - 11;
}

// The start of the table cell that holds the position, or -1 outside every table. Walks the cells
// of all the tables, whose rows and columns count from 1, and stops at the first match.
int Composizione2009::CellaDi(int posizione)
{
    for (const int id : doc_.tableIds())
        for (int r = 1; r <= doc_.tableRows(id); ++r)
            for (int k = 1; k <= doc_.tableColumns(id); ++k) {
                const int inizio = doc_.cellStart(id, r, k);
                // The end counts as inside: a position right after the last character, or in an
                // empty cell, still finds its cell.
                if (inizio >= 0 && posizione >= inizio && posizione <= inizio + doc_.cellLength(id, r, k))
                    return inizio;
            }
    return -1;
}

// The note fills the box of 18 lines: lines of 120 characters, and every paragraph end.
void Composizione2009::Note(int posizione, const QString &nota)
{
    // Looked up before the insertion, while the position still refers to the unchanged text.
    const int inizioCella = CellaDi(posizione);
    const int fine = InserisciTestoTX(doc_, nota, posizione);
    // Counted from the start of the cell, so any text that stands before the note in the box uses
    // up lines too.
    const int da = inizioCella >= 0 ? inizioCella : posizione;
    // Carriage returns are counted when there are any, line feeds otherwise, so a "\r\n" pair
    // counts once. With 300 characters and two paragraph ends: 300 / 120 = 2, plus 2, makes 4
    // lines and leaves 14 to fill.
    const int righe = (fine - da) / 120 + int(nota.count(u'\r') + (nota.contains(u'\r') ? 0 : nota.count(u'\n')));
    const int vuote = 18 - righe;
    // A note of 18 lines or more gets no filling and is not cut.
    if (vuote <= 0)
        return;
    QTextCursor cursore(&doc_.textDocument());
    cursore.setPosition(fine);
    // The blank paragraphs take over the format at the end of the note, but always at 9 points, so
    // their height does not depend on the template's font.
    QTextCharFormat formato = cursore.charFormat();
    formato.setFontPointSize(9);
    for (int i = 0; i < vuote; ++i)
        cursore.insertBlock(cursore.blockFormat(), formato);
}

// Inserts at the current selection, which the caller has set by removing the placeholder. The
// percentage is divided out last to keep whole-number arithmetic exact enough: 400 pixels at 75
// give 400 * 15 * 75 / 100 = 4500 twips.
void Composizione2009::Immagine(const QImage &immagine, int percento)
{
    // The pictures are drawn at 96 per inch: 15 twips a pixel.
    doc_.insertPicture(immagine, immagine.width() * 15 * percento / 100, immagine.height() * 15 * percento / 100);
}

// Five rows, one for each numbered set of record fields (INTERVENTI1, CLASSE1 and so on). The
// first column is a narrow one without text or border; the others hold the measure, the
// performance and the payback time.
void Composizione2009::TabellaRaccomandazioni()
{
    const int id = doc_.insertTable(5, 4);
    for (int k = 0; k < 4; ++k)
        ImpostaBordiCellaTX(doc_, id, k + 1, kColonneRaccomandazioni2009[k], k == 0 ? 0 : 2, k == 0 ? 0 : 1);
    for (int i = 1; i <= 5; ++i) {
        const QByteArray n = QByteArray::number(i);
        // A performance of 0 empties the whole cell, the class included, and a payback below 1
        // empties its own; the row's number "1) " is written even when there is no measure.
        const double prestazione = N(("PRESTAZIONEENERGETICA" + n).constData());
        const int ritorno = I(("TEMPORITORNO" + n).constData());
        ScriviCellaTabellaTX(doc_, id, i, 1, 0, 0, 0, QString());
        ScriviCellaTabellaTX(doc_, id, i, 2, 0, 2, 1, QString::number(i) + QStringLiteral(") ") + S(("INTERVENTI" + n).constData()));
        ScriviCellaTabellaTX(doc_, id, i, 3, 1, 2, 1,
                             prestazione != 0 ? ConUnita(prestazione) + u'/' + S(("CLASSE" + n).constData()) : QString());
        ScriviCellaTabellaTX(doc_, id, i, 4, 1, 2, 1, ritorno >= 1 ? QString::number(ritorno) : QString());
    }
}

// A single row with the column widths of the measures' table, so that the two line up when one
// stands under the other.
void Composizione2009::TabellaTotale()
{
    doc_.setBold(true);
    const int id = doc_.insertTable(1, 4);
    for (int k = 0; k < 4; ++k)
        ImpostaBordiCellaTX(doc_, id, k + 1, kColonneRaccomandazioni2009[k], k == 0 ? 0 : 2, k == 0 ? 0 : 1);
    const double raggiungibile = N("PRESTENERGRAGG");
    const int ritorno = I("PRESTENERGRAGGTEMPORITORNO");
    ScriviCellaTabellaTX(doc_, id, 1, 1, 0, 0, 0, QString());
    ScriviCellaTabellaTX(doc_, id, 1, 2, 0, 2, 1, QStringLiteral("PRESTAZIONE ENERGETICA RAGGIUNGIBILE"));
    ScriviCellaTabellaTX(doc_, id, 1, 3, 1, 2, 1, raggiungibile != 0 ? ConUnita(raggiungibile) : QString());
    ScriviCellaTabellaTX(doc_, id, 1, 4, 1, 2, 1, ritorno >= 1 ? QString::number(ritorno) : QString());
    // Bold is also set on each finished cell through the selection, which covers exactly the
    // cell's text.
    for (int k = 1; k <= 4; ++k) {
        const int inizio = doc_.cellStart(id, 1, k);
        doc_.setSelStart(inizio);
        doc_.setSelLength(doc_.cellLength(id, 1, k));
        doc_.setBold(true);
    }
    // The selection is collapsed before bold is switched off; in the opposite order the last cell
    // would lose its bold.
    doc_.setSelLength(0);
    doc_.setBold(false);
}

void Composizione2009::TabellaSopralluoghi()
{
    const int id = doc_.insertTable(3, 2);
    ImpostaBordiCellaTX(doc_, id, 1, kColonneSopralluoghi2009[0], 0, 0);
    ImpostaBordiCellaTX(doc_, id, 2, kColonneSopralluoghi2009[1], 2, 1);
    for (int i = 1; i <= 3; ++i) {
        ScriviCellaTabellaTX(doc_, id, i, 1, 0, 0, 0, QString());
        ScriviCellaTabellaTX(doc_, id, i, 2, 0, 2, 1,
                             QString::number(i) + QStringLiteral(") ") + S(("SOPRALLUOGHI" + QByteArray::number(i)).constData()));
    }
}

// Replaces one placeholder. The order of the rules matters: the picture and the notes are fields
// of the record too and need their own handling, so they come before TestoCampo, which would
// otherwise answer for them with plain text.
void Composizione2009::Sostituisci(const Segnaposto2009 &s)
{
    const QString &n = s.nome;
    // The selection is left where the placeholder stood, because the tables and pictures go in at
    // the selection and not at a position passed to them.
    const auto rimuovi = [&] {
        doc_.replace(s.inizio, s.lunghezza, QString());
        doc_.setSelStart(s.inizio);
    };
    if (n.compare(QLatin1String("FOTOEDIFICIO"), Qt::CaseInsensitive) == 0) {
        rimuovi();
        const QImage foto = c_.FotoEdificio();
        // Without a picture the placeholder is still removed and its place stays empty.
        if (!foto.isNull())
            Immagine(foto, 75);
        return;
    }
    if (n == QLatin1String("NOTE")) {
        rimuovi();
        Note(s.inizio, S("NOTE"));
        return;
    }
    if (const std::optional<QString> t = TestoCampo(n)) {
        doc_.replace(s.inizio, s.lunghezza, *t);
        return;
    }
    if (const std::optional<QString> t = TestoComposto(n)) {
        doc_.replace(s.inizio, s.lunghezza, *t);
        return;
    }
    // The condition tests whether a rule applies, not whether the box is ticked: an unticked mark
    // also enters here and gets its own character.
    if (const std::optional<bool> spunta = Spunta(n)) {
        doc_.replace(s.inizio, s.lunghezza, Spunta2009(*spunta));
        return;
    }
    // A function rather than a value, so the record is read for the charts only when one of the
    // three chart placeholders turns up.
    const auto valori = [&] { return ValoriGraficiRecord2009(c_, stato_.tipoStampa); };
    if (n == QLatin1String("TABELLA-RACCOMANDAZIONI")) {
        rimuovi();
        TabellaRaccomandazioni();
    } else if (n == QLatin1String("TOTALE-RISPARMIO-ENERGETICO")) {
        rimuovi();
        TabellaTotale();
    } else if (n == QLatin1String("TABELLA-SOPRALLUOGHI")) {
        rimuovi();
        TabellaSopralluoghi();
    } else if (n == QLatin1String("GRAFICOPRESTAZIONI")) {
        rimuovi();
        Immagine(DisegnaGraficoPrestazioni2009(valori()).immagine, 75);
    } else if (n == QLatin1String("GRAFICOQUALITAINVOLUCRO")) {
        rimuovi();
        Immagine(DisegnaGraficoQualitaInvolucro2009(valori()).immagine, 100);
    } else if (n == QLatin1String("GRAFICOCLASSI")) {
        rimuovi();
        Immagine(DisegnaGraficoClassi2009(valori()).immagine, 80);
    }
    // A name no rule knows stays as it is.
}

void Composizione2009::Esegui()
{
    // From the last placeholder to the first: the places found stay valid, and nothing the
    // record brings in is searched again.
    const QList<Segnaposto2009> segnaposti = TrovaSegnapostiModello(doc_.textDocument().toRawText());
    for (qsizetype i = segnaposti.size() - 1; i >= 0; --i)
        Sostituisci(segnaposti[i]);
}

} // namespace

QString Spunta2009(bool spuntata)
{
    return spuntata ? QStringLiteral("x") : QString(QChar(0x00A8));
}

// Copies the figures out of the record, so the drawing needs no access to the tables. EMCO2 and
// EPACS also bring the size of their fields as the number of decimals.
ValoriGrafici2009 ValoriGraficiRecord2009(ContestoCertificato &c, int tipoStampa)
{
    ValoriGrafici2009 v;
    v.tipoStampa = tipoStampa;
    const auto n = [&](const char *nome) { return c.Campo(QLatin1String(nome)).asDouble(); };
    v.emco2 = n("EMCO2");
    v.decimaliEmco2 = c.Campo(QStringLiteral("EMCO2")).size();
    v.prestEnergRagg = n("PRESTENERGRAGG");
    v.prestEnergGlob = n("PRESTENERGGLOB");
    v.epi = n("EPI");
    v.epacs = n("EPACS");
    v.decimaliEpacs = c.Campo(QStringLiteral("EPACS")).size();
    v.epilim = n("EPILIM");
    v.acsIncluso = c.Campo(QStringLiteral("ACSINCLUSO")).asBool();
    v.qualitaInvolucro = c.Campo(QStringLiteral("QUALITAINVOLUCRO")).asString().trimmed();
    v.volumeLordo = n("VOLUMELORDO");
    v.superficieUtile = n("SUPERFICIEUTILE");
    return v;
}

// An ErroreGrafico2009 raised during the fill passes through to the caller and leaves the document
// partly filled.
void ComponiAttestato2009(ContestoCertificato &contesto, richtext::Document &documento,
                          const StatoComposizione2009 &stato)
{
    Composizione2009(contesto, documento, stato).Esegui();
}

QString ModelloComposizione2009(int tipoStampa)
{
    return tipoStampa == 3 ? QStringLiteral("APENONRESIDENZIALI.vel") : QStringLiteral("APERESIDENZIALI.vel");
}

QString EstensioneComposizione2009(int tipoWP)
{
    const QString estensione = EstensioneDocumentoComposto(tipoWP);
    // No extension for the given kind means that the file falls back to VEL.
    return estensione.isEmpty() ? QStringLiteral("VEL") : estensione;
}

QString EseguiComposizione2009(ContestoCertificato &contesto, const StatoComposizione2009 &stato,
                               const ApriComposizione2009 &apri)
{
    CursoreAttesa attesa;
    const os::ProgramSettings &impostazioni = os::programSettings();
    richtext::Document documento;
    RecordPagina pagina;
    PreparaControlliTX(documento, true);
    const QString modello = QDir(impostazioni.TestiPath).filePath(ModelloComposizione2009(stato.tipoStampa));
    if (!CaricaDocumentoTX(modello, FormatoVel, false, {}, documento, false, pagina))
        return {};
    // A chart that cannot be drawn gives up the whole certificate: the return comes before the
    // save, so no half-filled file is written.
    try {
        ComponiAttestato2009(contesto, documento, stato);
    } catch (const ErroreGrafico2009 &e) {
        MostraMessaggioErrore(e.messaggio);
        return {};
    }
    const QString cartella = impostazioni.TempPath;
    // mkpath also succeeds when the folder is already there, so a message appears only for a
    // folder that cannot be made.
    if (!QDir().mkpath(cartella)) {
        MostraMessaggioErrore(QStringLiteral("Impossibile creare la cartella ") + QDir::toNativeSeparators(cartella));
        return {};
    }
    const QString file = NomeDocumentoUnivoco(QDir(cartella).filePath(QStringLiteral("APE")),
                                              EstensioneComposizione2009(impostazioni.TipoWP), true, false);
    if (!SalvaDocumentoTX(file, 0, {}, documento, false, pagina))
        return {};
    (apri ? apri : ApriComposizione2009(ApriDocumentoCompostoPredefinito))(file, impostazioni.TipoWP);
    return file;
}
