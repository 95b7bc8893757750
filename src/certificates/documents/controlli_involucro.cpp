/*
 * Walks the work folder's tables and hands each finding to the caller's callback as a category and
 * a finished Italian sentence; nothing is kept between calls. The two element checks share one
 * template pass that numbers the elements and looks up their place, while small functions passed
 * in decide what is reported and what is added at the end. Layers and windows are first narrowed
 * by a table filter and then tested field by field, so one row can give several findings. The
 * category texts must begin with their letter and "-", because those two characters are reused as
 * the prefix of the description.
 */
#include "certificates/documents/controlli_involucro.h"

#include "common/number_text.h"
#include "common/tree_walks.h"
#include "platform/db/table.h"

namespace {

// The category's letter with its "-".
QString LetteraInvolucro(const QString &categoria)
{
    // "F-Dimensioni" would give "F-"; a category shorter than two characters comes back whole, an
    // empty one gives no prefix.
    return categoria.left(2);
}

// " nel vano <room> zona termica <zone>": the first two of the room's ancestors that are a zone
// (TIPO 1) or a room; empty when the room is not found or has no short description.
QString LuogoElementoInvolucro(db::Table &edificio, qint64 vano)
{
    QStringList antenati;
    ElencaAntenati(edificio, vano, antenati);
    QString descrizioneVano, descrizioneZona;
    // Only the first two entries of the list are tried, and a key the table does not find is
    // passed over, leaving that name empty.
    for (const QString &chiave : antenati.mid(0, 2)) {
        if (!edificio.locate(QStringLiteral("IDUNICO"), chiave.toLongLong()))
            continue;
        const QString descrizione = edificio.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
        // Whatever is not TIPO 1 is taken for a room; this holds because the caller filters
        // EDIFICIO to TIPO 1 and 2.
        if (edificio.field(QStringLiteral("TIPO")).asInteger() == 1)
            descrizioneZona = descrizione;
        else
            descrizioneVano = descrizione;
    }
    // The room's name alone decides whether there is a place; a zone without a name still lets the
    // finding through.
    if (descrizioneVano.isEmpty())
        return {};
    return QStringLiteral(" nel vano ") + descrizioneVano + QStringLiteral(" zona termica ") + descrizioneZona;
}

// One pass over ELEMENTI in its own order; `apertura` answers the opening of a reported
// element, empty for one that is not reported; `coda` what the finding adds after its place.
template <class Apertura, class Coda>
void PassaElementiInvolucro(const db::DatabasePtr &lavoro, db::Table &edificio, const QString &categoria,
                            const AggiuntaInvolucro &aggiungi, Apertura apertura, Coda coda)
{
    db::Table elementi(lavoro, QStringLiteral("ELEMENTI"));
    elementi.open();
    qint64 vanoPrecedente = 0;
    int numero = 0;
    bool primo = true;
    for (elementi.first(); !elementi.eof(); elementi.next()) {
        const qint64 vano = elementi.field(QStringLiteral("IDVANO")).asInteger();
        // The number restarts when IDVANO differs from the row before: rooms 7, 7, 9 give 1, 2, 1.
        // This relies on the rows of one room standing next to each other in ELEMENTI.
        numero = primo || vano != vanoPrecedente ? 1 : numero + 1;
        primo = false;
        vanoPrecedente = vano;
        // Asked after the counting, so elements that are in order, of whatever type, use up a
        // number too: a good wall followed by a faulty window reports the window as n. 2.
        const QString testo = apertura(elementi);
        if (testo.isEmpty())
            continue;
        if (const QString luogo = LuogoElementoInvolucro(edificio, vano); !luogo.isEmpty())
            aggiungi(categoria, LetteraInvolucro(categoria) + testo + QString::number(numero) + luogo + coda(elementi));
    }
}

// Moves the cursor of the table it picks. A code with another prefix, or one its table lacks,
// gives an empty text, and the finding then shows "()" after the code.
QString DescrizioneMaterialeInvolucro(db::Table &materiali, db::Table &solai, db::Table &murature, const QString &codice)
{
    db::Table *t = codice.startsWith(QLatin1String("MAT.")) ? &materiali
                   : codice.startsWith(QLatin1String("SOL.")) ? &solai
                   : codice.startsWith(QLatin1String("MUR.")) ? &murature
                                                              : nullptr;
    if (!t || !t->locate(QStringLiteral("CODICE"), codice))
        return {};
    const QString breve = t->field(QStringLiteral("DESCRIZIONEBREVE")).asString();
    return breve.isEmpty() ? t->field(QStringLiteral("DESCRIZIONEESTESA")).asString() : breve;
}

} // namespace

void ControllaElementiInvolucro(const db::DatabasePtr &lavoro, const CategorieInvolucro &categorie,
                                const AggiuntaInvolucro &aggiungi)
{
    // One filtered cursor serves both passes; LuogoElementoInvolucro moves it freely, since
    // nothing here depends on its position.
    db::Table edificio(lavoro, QStringLiteral("EDIFICIO"));
    edificio.setIndexName(QStringLiteral("CodIndex"));
    edificio.setFilter(QStringLiteral("TIPO=1 OR TIPO=2"));
    edificio.setFiltered(true);
    edificio.open();
    const auto numero = [](db::Table &e, const char *campo) { return e.field(QLatin1String(campo)).asDouble(); };
    PassaElementiInvolucro(lavoro, edificio, categorie.dimensioni, aggiungi, [&](db::Table &e) {
        switch (e.field(QStringLiteral("TIPO")).asInteger()) {
        case 3:
            // Walls and windows need both measures above 0: 12 by 0 is reported. For TIPO 4 only
            // DIMENSIONE is tested, for a bridge only its length.
            return numero(e, "DIMENSIONE") <= 0 || numero(e, "ALTEZZA") <= 0 ? QStringLiteral("la parete opaca verticale n. ")
                                                                           : QString();
        case 4: return numero(e, "DIMENSIONE") <= 0 ? QStringLiteral("la parete opaca orizzontale n. ") : QString();
        case 5:
            return numero(e, "DIMENSIONE") <= 0 || numero(e, "ALTEZZA") <= 0 ? QStringLiteral("il componente finestrato n. ")
                                                                           : QString();
        case 6: return numero(e, "LUNGHEZZAPONTE") <= 0 ? QStringLiteral("il ponte termico n. ") : QString();
        default: return QString();
        }
    }, [](db::Table &) { return QString(); });
    // The second pass counts again from the start, so a bridge has the same number in both
    // categories. One with neither length nor transmittance is reported in both.
    if (categorie.ponti.isEmpty())
        return;
    // why the file cannot take it, and what the certifier does
    PassaElementiInvolucro(lavoro, edificio, categorie.ponti, aggiungi, [&](db::Table &e) {
        return e.field(QStringLiteral("TIPO")).asInteger() == 6 && numero(e, "TRASMITTANZALINEICA") <= 0
                   ? QStringLiteral("il ponte termico n. ")
                   : QString();
    }, [&](db::Table &e) {
        // Line breaks and repeated blanks in the description become single blanks, which keeps the
        // finding on one line.
        const QString descrizione = e.field(QStringLiteral("DESCRIZIONE")).asString().simplified();
        // Both arguments go into one arg call, which replaces the markers in a single pass; a "%2"
        // typed in the description is therefore left as it is. Without a description the bracket
        // begins directly with "ψ".
        return QStringLiteral(" (%1ψ = %2 W/mK): lo schema del file XML dell'APE accetta per un ponte termico "
                              "solo una trasmittanza lineica maggiore di zero; per esportare il file eliminare il ponte "
                              "termico dal vano (la dispersione calcolata cresce, a favore di sicurezza) oppure inserirlo "
                              "con la trasmittanza lineica riferita alle dimensioni interne, poi rifare il calcolo")
            .arg(descrizione.isEmpty() ? QString() : QLatin1Char('"') + descrizione + QStringLiteral("\", "),
                 FormattaNumero(numero(e, "TRASMITTANZALINEICA"), 3));
    });
}

void ControllaMaterialiInvolucro(const db::DatabasePtr &lavoro, const CategorieInvolucro &categorie,
                                 const AggiuntaInvolucro &aggiungi)
{
    // Opened once for both layer tables, because every reported layer looks up its material here.
    db::Table materiali(lavoro, QStringLiteral("MATERIALI")), solai(lavoro, QStringLiteral("SOLAI")),
        murature(lavoro, QStringLiteral("MURATURE"));
    materiali.open();
    solai.open();
    murature.open();
    for (const char *nome : {"STRATISTRUTTUREV", "STRATISTRUTTUREH"}) {
        db::Table strati(lavoro, QLatin1String(nome));
        strati.setFilter(QStringLiteral("MASSAVOLUMICA=0 OR CALORESPECIFICO=0"));
        strati.setFiltered(true);
        strati.open();
        for (strati.first(); !strati.eof(); strati.next()) {
            const QString codice = strati.field(QStringLiteral("CODICESTRATO")).asString();
            const QString testo = QStringLiteral("il materiale ") + codice + QStringLiteral(" (")
                                  + DescrizioneMaterialeInvolucro(materiali, solai, murature, codice) + QLatin1Char(')');
            // The filter lets a row in when either value is 0, so each is tested again; a layer
            // with both at 0 gives two findings, "MV-" first and "CS-" second.
            if (strati.field(QStringLiteral("MASSAVOLUMICA")).asDouble() == 0)
                aggiungi(categorie.massa, LetteraInvolucro(categorie.massa) + QStringLiteral("MV-") + testo);
            if (strati.field(QStringLiteral("CALORESPECIFICO")).asDouble() == 0)
                aggiungi(categorie.calore, LetteraInvolucro(categorie.calore) + QStringLiteral("CS-") + testo);
        }
    }
}

void ControllaInfissiInvolucro(const db::DatabasePtr &lavoro, const CategorieInvolucro &categorie,
                               const AggiuntaInvolucro &aggiungi)
{
    db::Table infissi(lavoro, QStringLiteral("INFISSI"));
    infissi.setFilter(QStringLiteral("SUPERFICIEVETRO<0 OR PERIMETROVETRO<0 OR SUPERFICIETELAIO<0"));
    infissi.setFiltered(true);
    infissi.open();
    // Pairs each field with its category and code. The pointers refer to the caller's categorie,
    // which outlives the loop. The fields listed here must also appear in the filter above, or
    // their rows never arrive.
    const struct {
        const char *campo;
        const QString *categoria;
        const char *codice;
    } regole[] = {
        {"SUPERFICIEVETRO", &categorie.vetro, "SV-"},
        {"PERIMETROVETRO", &categorie.perimetro, "PV-"},
        {"SUPERFICIETELAIO", &categorie.telaio, "ST-"},
    };
    for (infissi.first(); !infissi.eof(); infissi.next()) {
        const QString testo = QStringLiteral("Il componente finestrato codice ") + infissi.field(QStringLiteral("CODICE")).asString();
        // A window with negative glass and frame areas gives two findings, in the order of the
        // rules; 0 is accepted.
        for (const auto &r : regole)
            if (infissi.field(QLatin1String(r.campo)).asDouble() < 0)
                aggiungi(*r.categoria, LetteraInvolucro(*r.categoria) + QLatin1String(r.codice) + testo);
    }
}
