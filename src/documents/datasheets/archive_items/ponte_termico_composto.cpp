// The composed thermal-bridge sheet: the title box, the description table holding the data
// table and the drawing, then the rooms of a formula bridge or the transmittances of any other.

#include "documents/datasheets/common/schede_pennalo_form.h"

#include "documents/datasheets/common/disegno_scheda.h"
#include "documents/datasheets/archive_items/ponte_termico_scheda.h"
#include "documents/datasheets/common/titolo_elemento_composto.h"
#include "platform/db/database.h"

#include <QColor>

namespace {

constexpr int kBordiPonte = 15, kSopraLatiPonte = 11, kLateraliPonte = 10, kLatiSottoPonte = 14;

} // namespace

void TStSchedePennaloForm::ComponiCaratteristichePonteTermico(qint64 elemento)
{
    const db::DatabasePtr cartella = db::Database::openFolder(cDatabaseName);
    db::Table elementi(cartella, QStringLiteral("ELEMENTI"));
    db::Table ponti(cartella, QStringLiteral("PONTITERMICI"));
    ponti.open();
    const bool conElementi = db::Database::folderHasTable(cDatabaseName, QStringLiteral("ELEMENTI"));
    bool trovato = false;
    QString codice;
    if (conElementi) {
        elementi.open();
        if (elementi.locate(QStringLiteral("IDUNICO"), elemento)) {
            codice = elementi.field(QStringLiteral("CODICESTRUTTURA")).asString();
            trovato = ponti.locate(QStringLiteral("CODICE"), codice);
        }
    } else {
        trovato = ponti.locate(QStringLiteral("IDUNICO"), elemento);
        codice = trovato ? ponti.field(QStringLiteral("CODICE")).asString() : QString();
    }
    db::Table vuota;
    const ContenutoPonte c = ContenutoSchedaPonte(trovato ? ponti : vuota, conElementi ? &elementi : nullptr,
                                                  fPraticaForm ? cDatabaseName : QString());
    const double a = nAreaStampa, w = a - 3000;

    const auto cella = [this](int r, int col, int allineamento, const QString &testo, int bordo, bool grassetto = false) {
        CursoreInCella(r, col);
        TX.setBold(grassetto);
        if (testo == kSimboloPsi) {
            // psi is the Y of the symbol font
            ScriviCella(r, col, allineamento, QString(), bordo);
            CursoreInCella(r, col);
            TX.setFontName(QStringLiteral("Symbol"));
            InserisciTesto(QStringLiteral("Y"));
            TX.setFontName(QStringLiteral("Arial"));
        } else {
            ScriviCella(r, col, allineamento, testo, bordo);
        }
        TX.setBold(false);
    };
    const auto righe = [&](const RigheScheda &r, int prima) {
        for (size_t i = 0; i < r.size(); ++i) {
            const int riga = prima + int(i);
            cella(riga, 1, CellaCentrata, r[i].simbolo, kBordiPonte);
            cella(riga, 2, CellaGiustificata, r[i].etichetta, kBordiPonte, true);
            cella(riga, 3, CellaADestra, r[i].valore.Scritto(Supporto::Composizione), kBordiPonte);
            cella(riga, 4, CellaGiustificata, r[i].unita, kBordiPonte);
        }
    };
    const auto colonneValori = [this](double larghezza) {
        LarghezzaColonna(1, larghezza / 10);
        LarghezzaColonna(2, 3 * larghezza / 5);
        LarghezzaColonna(3, larghezza / 5);
        LarghezzaColonna(4, larghezza / 10);
    };

    ComponiTitoloElemento(*this, c.titolo, QStringLiteral("Caratteristiche del ponte termico"),
                          conElementi ? codice : QString());
    TX.setColor(Qt::black);
    TX.setPointSize(7);

    // the description table
    const int descrizione = InserisciTabella(3, 2);
    LarghezzaColonna(1, w);
    LarghezzaColonna(2, 3000);
    SfondoIntestazione();
    cella(1, 1, CellaCentrata, QStringLiteral("DESCRIZIONE ESTESA DEL PONTE TERMICO"), kBordiPonte);
    cella(1, 2, CellaCentrata, QString(), kBordiPonte);
    cella(2, 1, CellaGiustificata, c.descrizione, kSopraLatiPonte);
    cella(2, 2, CellaCentrata, QString(), kLateraliPonte);
    cella(3, 1, CellaCentrata, QStringLiteral(" "), kLatiSottoPonte);

    // the data table inside cell (3, 1): its rows stand at its bottom, beside the drawing
    CursoreInCella(3, 1);
    if (c.famiglia == FamigliaPonte::Formula) {
        InserisciTabella(17, 2);
        LarghezzaColonna(1, w / 3);
        LarghezzaColonna(2, 2 * w / 3);
        cella(17, 1, CellaGiustificata, QStringLiteral("FORMULA DI CALCOLO"), kBordiPonte, true);
        cella(17, 2, CellaGiustificata, QStringLiteral(" ") + c.formula, kBordiPonte);
    } else {
        InserisciTabella(17, 4);
        colonneValori(w);
        if (c.famiglia == FamigliaPonte::Catalogo)
            righe(c.catalogo, 15);
        else
            righe({c.personale}, 17);
    }
    nIDTabella = qint16(descrizione);
    cella(3, 2, CellaCentrata, QStringLiteral(" "), kLatiSottoPonte);
    if (const int scala = ScalaDisegnoComposto(c.disegno, 23000, 22200); scala > 0) {
        CursoreInCella(3, 2);
        const QSize twips = TwipsDisegnoComposto(c.disegno, scala);
        TX.insertPicture(c.disegno, twips.width(), twips.height());
    }
    CursoreAllaFine();
    InserisciRigheVuote(1, 10);

    if (c.famiglia == FamigliaPonte::Formula) {
        bool primo = true;
        for (const VanoPonte &vano : c.vani) {
            if (!primo)
                InserisciRigheVuote(1, 10);
            primo = false;
            InserisciTabella(1, 1);
            LarghezzaColonna(1, a);
            cella(1, 1, CellaGiustificata, vano.nome, kBordiPonte, true);
            CursoreAllaFine();
            InserisciTabella(int(vano.righe.size()) + 1, 4);
            for (int col = 1; col <= 4; ++col)
                LarghezzaColonna(col, a / 4);
            for (int col = 1; col <= 3; ++col)
                cella(1, col, CellaCentrata, vano.variabili.value(col - 1), kBordiPonte, true);
            cella(1, 4, CellaCentrata, QStringLiteral("TRASMITTANZA LINEICA"), kBordiPonte, true);
            int riga = 2;
            for (const QStringList &valori : vano.righe) {
                for (int col = 1; col <= 4; ++col)
                    cella(riga, col, CellaADestra, valori.value(col - 1), kBordiPonte);
                ++riga;
            }
            CursoreAllaFine();
        }
    } else if (c.famiglia == FamigliaPonte::Catalogo) {
        InserisciTabella(3, 4);
        colonneValori(a);
        righe(c.trasmittanze, 1);
        CursoreAllaFine();
    }
    CursoreAllaFine();
    InserisciRigheVuote(1, 8);
}
