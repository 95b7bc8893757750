// The element tables of the information sheet on the tax deductions: for walls, floors and
// roofs, and windows, the sheet's own description or, when that is its placeholder itself, the
// deduction items of the kind.

#include "documents/templates/stampa_documenti_form.h"
#include "documents/templates/tabelle_documento.h"
#include "documents/templates/testi_campo.h"
#include "documents/templates/testo_letterale.h"

#include "platform/richtext/document.h"
#include "project/document/pratica.h"

#include <QTextCursor>

namespace {

struct Elementi {
    const char *memo, *filtro, *titolo, *segnaposto;
    bool infissi;
};

constexpr Elementi kElementi[] = {
    {"MEMOSTRVERTICALI", "TIPO = 3 AND SUPERFICIESOSTITUITA > 0", "PARETI VERTICALI",
     "$TABELLA.SCHEDAINFORMATIVA.STRUTTUREV$", false},
    {"MEMOSTRORIZZONTALI", "TIPO = 4 AND SUPERFICIESOSTITUITA > 0", "PARETI ORIZZONTALI O INCLINATE",
     "$TABELLA.SCHEDAINFORMATIVA.STRUTTUREH$", false},
    {"MEMOINFISSI", "TIPO = 5 AND SUPERFICIESOSTITUITA > 0", "INFISSI", "$TABELLA.SCHEDAINFORMATIVA.INFISSI$", true},
};

void TabellaDetrazioni(richtext::Document &TX, db::Table &detrazioni, double punti)
{
    const int righe = detrazioni.recordCount();
    if (righe == 0)
        return;
    TX.setPointSize(punti);
    TabellaComposta t(TX, righe + 1, {3750, 1550, 1550, 1550, 1550}, StileTabella::RiquadrataStretta, true);
    const char *const intestazioni[] = {"Descrizione", "Trasmittanza dopo l'intervento", "Superficie sostituita",
                                        "Trasmittanza attuale", "Risparmio energetico"};
    for (int c = 0; c < 5; ++c) {
        t.Scrivi(1, c + 1, kCentro, QString::fromUtf8(intestazioni[c]));
        t.Grassetto(1, c + 1);
    }
    int r = 2;
    for (detrazioni.first(); !detrazioni.eof(); detrazioni.next(), ++r) {
        t.Scrivi(r, 1, kSinistra, detrazioni.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
        int c = 2;
        for (const char *campo : {"TRASMITTANZA", "SUPERFICIESOSTITUITA", "TRASMITTANZAPRECEDENTE", "RISPARMIO"})
            t.Scrivi(r, c++, kDestra, NumeroTabella(detrazioni.field(QLatin1String(campo))));
    }
    t.Chiudi();
}

void Blocco(TStampaDocumentiForm &f, const Elementi &e, int posizione, const QString &memo)
{
    richtext::Document &TX = f.TX;
    db::Table &propria = *f.DBISAMTableQUALIFICAZIONEtmp;
    const QString segnaposto = QLatin1String(e.segnaposto);
    QTextCharFormat base = FormatoPosizione(TX, posizione);
    const double punti = TX.charStyleAt(posizione).points;
    QTextCharFormat grassetto = base;
    grassetto.setFontWeight(QFont::Bold);
    int p = ScriviTestoComposto(TX, posizione, int(segnaposto.size()), TestoComposto(e.titolo) << kAcapo << kAcapo,
                                grassetto);
    base.setFontWeight(QFont::Normal);
    if (e.infissi)
        p = ScriviTestoComposto(TX, p, 0,
                                TestoComposto("Tipologia esistente: ")
                                    << Dato(propria.field(QStringLiteral("TIPOESISTENTEINFISSO")).asString()) << kAcapo
                                    << "Sostituzione infisso: "
                                    << Dato(propria.field(QStringLiteral("SOSTITUZIONEINFISSO")).asString()) << kAcapo
                                    << kAcapo,
                                base);
    if (memo != segnaposto) {
        ScriviTestoComposto(TX, p, 0, Dato(memo), base);
    } else {
        db::Table &detrazioni = f.fPraticaForm->DBISAMTableDETRAZIONI;
        const QString filtro = detrazioni.filter();
        const bool filtrata = detrazioni.filtered();
        detrazioni.setFilter(QLatin1String(e.filtro));
        detrazioni.setFiltered(true);
        TabellaDetrazioni(TX, detrazioni, punti - 2);
        detrazioni.setFilter(filtro);
        detrazioni.setFiltered(filtrata);
    }
    ScriviTestoComposto(TX, TX.selStart(), 0, kAcapo, base);
}

} // namespace

void TabelleSchedaInformativa(TStampaDocumentiForm &f)
{
    db::Table *propria = f.DBISAMTableQUALIFICAZIONEtmp;
    if (!propria)
        return;
    for (const Elementi &e : kElementi) {
        const std::optional<db::Field> campo = propria->findField(QLatin1String(e.memo));
        if (!campo)
            continue;
        // without paragraph 345 the sheet names no replaced element: the placeholder goes
        const std::optional<db::Field> comma = propria->findField(QStringLiteral("COMMA345"));
        const QString memo = comma && comma->asBool() ? campo->asString() : QString();
        // Each occurrence the template holds, once: a description is written as it stands.
        const QList<int> posizioni = TrovaSegnaposti(f.TX, QLatin1String(e.segnaposto));
        for (auto it = posizioni.crbegin(); it != posizioni.crend(); ++it) {
            if (memo.isEmpty())
                ScriviTestoComposto(f.TX, *it, int(qstrlen(e.segnaposto)), {}, FormatoPosizione(f.TX, *it));
            else
                Blocco(f, e, *it, memo);
        }
        f.TX.setSelStart(0);
    }
}
