#include "documents/datasheets/archive_items/ponte_termico_scheda.h"

#include "common/drawing/graphics.h"
#include "common/number_text.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace {

// The result of the room query, in MEMORY while the rooms are read.
const QString kTabellaVaniPonte = QStringLiteral("QVNPTR_1");

QString NumeroPonte(const db::Field &campo)
{
    return FormattaNumero(campo.asDouble(), DecimaliCampoNumerico(campo).value_or(3));
}

ValoreScheda ValorePonte(const db::Field &campo)
{
    return ValoreScheda::DiNumero(campo.asDouble(), DecimaliCampoNumerico(campo).value_or(3));
}

QString NomeVano(const db::DatabasePtr &cartella, qint64 chiave)
{
    db::Table edificio(cartella, QStringLiteral("EDIFICIO"));
    edificio.open();
    const auto nome = edificio.lookup(QStringLiteral("IDUNICO"), chiave, QStringLiteral("DESCRIZIONEBREVE"));
    return nome ? nome->toString() : QString();
}

// One row per room and distinct set of variables of the elements that use the bridge, the
// rooms in key order; the code is bound, never written into the statement.
std::vector<VanoPonte> VaniPonte(const QString &progetto, const QString &codice)
{
    const db::DatabasePtr cartella = db::Database::openFolder(progetto);
    db::Query q(cartella);
    q.setSql(QStringLiteral("SELECT * FROM ELEMENTI WHERE CODICESTRUTTURA = :CODICE"
                            " GROUP BY IDVANO, FORMULAPTVAR1, FORMULAPTVAR2, FORMULAPTVAR3"
                            " ORDER BY IDVANO, FORMULAPTVAR1, FORMULAPTVAR2, FORMULAPTVAR3"));
    q.bind(QStringLiteral("CODICE"), codice);
    std::vector<VanoPonte> vani;
    q.selectInto(kTabellaVaniPonte);
    try {
        db::Table r(db::Database::memory(), kTabellaVaniPonte);
        r.open();
        for (r.first(); !r.eof(); r.next()) {
            const qint64 vano = r.field(QStringLiteral("IDVANO")).asInteger();
            if (vani.empty() || vani.back().chiave != vano) {
                VanoPonte v;
                v.chiave = vano;
                v.nome = NomeVano(cartella, vano).toUpper();
                for (int i = 1; i <= 3; ++i)
                    v.variabili << r.field(QStringLiteral("DESCPTVAR%1").arg(i)).asString().toUpper();
                vani.push_back(v);
            }
            QStringList celle;
            for (int i = 1; i <= 3; ++i) {
                const db::Field var = r.field(QStringLiteral("FORMULAPTVAR%1").arg(i));
                celle << (var.asDouble() > 0 ? NumeroPonte(var) : QString());
            }
            celle << NumeroPonte(r.field(QStringLiteral("TRASMITTANZALINEICA")));
            vani.back().righe.push_back(celle);
        }
        r.close();
    } catch (...) {
        CancellaTabellaMemoria(kTabellaVaniPonte);
        throw;
    }
    CancellaTabellaMemoria(kTabellaVaniPonte);
    return vani;
}

} // namespace

FamigliaPonte FamigliaPonteTermico(const QString &codice, std::optional<bool> personale)
{
    bool numero = false;
    const int n = codice.mid(4, 3).trimmed().toInt(&numero);
    if (!numero)
        return FamigliaPonte::Personale;  // no number to tell the family by
    if (personale && (*personale || n > 299))
        return FamigliaPonte::Personale;
    return n > 99 ? FamigliaPonte::Formula : FamigliaPonte::Catalogo;
}

ContenutoPonte ContenutoSchedaPonte(db::Table &ponte, db::Table *elemento, const QString &progetto)
{
    ContenutoPonte c;
    if (!ponte.active() || ponte.isEmpty())
        return c;
    const QString codice = ponte.field(QStringLiteral("CODICE")).asString();
    const std::optional<db::Field> personale = ponte.findField(QStringLiteral("PTPERSONALE"));
    c.famiglia = FamigliaPonteTermico(codice, personale ? std::optional<bool>(personale->asBool()) : std::nullopt);
    c.titolo = ponte.field(QStringLiteral("DESCRIZIONEBREVE")).asString().toUpper();
    c.descrizione = ponte.field(QStringLiteral("DESCRIZIONEESTESA")).asString();
    c.formula = ponte.field(QStringLiteral("FORMULAPTDESC")).asString();
    const auto riga = [](const char *simbolo, const char *etichetta, const db::Field &campo, const char *unita) {
        return RigaScheda{QString::fromUtf8(etichetta), ValorePonte(campo), QString::fromUtf8(unita), QString::fromUtf8(simbolo)};
    };
    c.personale = riga("", "TRASMITTANZA LINEICA", ponte.field(QStringLiteral("TRASMITTANZALINEICA")), "W/mK");
    c.personale.simbolo = kSimboloPsi;
    if (c.famiglia == FamigliaPonte::Personale)
        return c;

    c.catalogo = {
        riga("L2d", "COEFFICIENTE DI ACCOPPIAMENTO TERMICO LINEICO", ponte.field(QStringLiteral("COEFFICIENTELINEICO")), "W/mK"),
        riga("i", "DIMENSIONE INTERNA", ponte.field(QStringLiteral("MISURAINTERNA1")), "m"),
        riga("i", "DIMENSIONE INTERNA", ponte.field(QStringLiteral("MISURAINTERNA2")), "m"),
    };
    db::Table &u = elemento && elemento->active() && !elemento->isEmpty() ? *elemento : ponte;
    c.trasmittanze = {
        riga("U1", "TRASMITTANZA ELEMENTO 1", u.field(QStringLiteral("TRASMITTANZAU1")), "W/m²K"),
        riga("U2", "TRASMITTANZA ELEMENTO 2", u.field(QStringLiteral("TRASMITTANZAU2")), "W/m²K"),
        riga("", "TRASMITTANZA LINEICA", u.field(QStringLiteral("TRASMITTANZALINEICA")), "W/mK"),
    };
    c.trasmittanze[2].simbolo = kSimboloPsi;
    QImage disegno;
    if (CopiaImmagineInBitmap(ponte.field(QStringLiteral("DISEGNO")), disegno) && disegno.width() > 0 && disegno.height() > 0)
        c.disegno = disegno;
    if (c.famiglia == FamigliaPonte::Formula && !progetto.isEmpty())
        c.vani = VaniPonte(progetto, codice);
    return c;
}
