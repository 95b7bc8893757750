// "$TABELLA.INTERVENTI$": each improvement measure of the diagnosis with its summary, its cash
// flows year by year and the charts the diagnosis window drew for it.

#include "documents/templates/stampa_documenti_form.h"
#include "documents/templates/tabelle_documento.h"
#include "documents/templates/testi_campo.h"
#include "documents/templates/testo_letterale.h"

#include "common/number_text.h"
#include "platform/os/program_settings.h"
#include "platform/richtext/document.h"
#include "project/document/pratica.h"

#include <QDir>

namespace {

QTextCharFormat Formato(QTextCharFormat f, double punti)
{
    f.setFontPointSize(punti);
    return f;
}

void Riepilogo(richtext::Document &TX, db::Table &misura, double punti)
{
    const auto due = [&](const char *campo) { return FormattaNumero(misura.field(QLatin1String(campo)).asDouble(), 2); };
    const double van = misura.field(QStringLiteral("VAN")).asDouble();
    const std::pair<const char *, QString> righe[] = {
        {"EPGL,nren - Indice energia primaria da fonti non rinnovabili", due("EPGLRAGG") + QStringLiteral(" kWh/m²")},
        {"Classe energetica", misura.field(QStringLiteral("CLASSERAGG")).asString()},
        {"Emissioni di C02 evitate", due("RISPARMIOCO2") + QStringLiteral(" kgCO2")},
        {"VAN - Valore attuale netto", QStringLiteral("€ ") + due("VAN")},
        {"TIR - Tasso interno di rendimento", due("TIR") + QStringLiteral("%")},
        {"IP - Indice di profittabilità", due("IP")},
        {"Tempo di ritorno dell'investimento",
         van > 0 ? FormattaNumero(misura.field(QStringLiteral("TEMPORITORNO")).asDouble(), 0)
                 : QStringLiteral("INVESTIMENTO NON CONVENIENTE")},
    };
    TX.setPointSize(punti);
    TabellaComposta t(TX, 7, {4750, 4750}, StileTabella::Riquadrata, false);
    for (int r = 0; r < 7; ++r) {
        t.Scrivi(r + 1, 1, kSinistra, QString::fromUtf8(righe[r].first));
        t.Scrivi(r + 1, 2, kDestra, righe[r].second);
    }
    t.Chiudi();
}

void FlussiCassa(richtext::Document &TX, db::Table &analisi, qint64 misura)
{
    analisi.setRange({misura}, {misura});
    static const char *const kColonne[][2] = {
        {"Costo\r\npre-intervento", "COSTOPREINTERVENTO"},
        {"Risparmio costi manutenzione", "RISPARMIOMANUTENZIONE"},
        {"Risparmio costi gestione", "RISPARMIOGESTIONE"},
        {"Detrazioni fiscali", "DETRAZIONIFISCALI"},
        {"Costo\r\npost-intervento", "COSTOPOSTINTERVENTO"},
        {"Flussi di cassa", "FLUSSOCASSA"},
        {"Flussi di cassa cumulati", "FLUSSOCASSACUMULATO"},
    };
    TX.setPointSize(8);
    TabellaComposta t(TX, analisi.recordCount() + 1, {514, 1298, 1298, 1298, 1298, 1298, 1298, 1298},
                      StileTabella::Riquadrata, true);
    t.Scrivi(1, 1, kCentro, QStringLiteral("Anno"));
    for (int c = 0; c < 7; ++c)
        t.Scrivi(1, c + 2, kCentro, QString::fromUtf8(kColonne[c][0]));
    int r = 2;
    for (analisi.first(); !analisi.eof(); analisi.next(), ++r) {
        t.Scrivi(r, 1, kSinistra, TestoCampo(analisi.field(QStringLiteral("ANNO"))));
        for (int c = 0; c < 7; ++c)
            t.Scrivi(r, c + 2, kDestra, QStringLiteral("€ ") + NumeroTabella(analisi.field(QLatin1String(kColonne[c][1]))));
    }
    t.Chiudi();
}

} // namespace

void TabelleInterventi(TStampaDocumentiForm &f)
{
    richtext::Document &TX = f.TX;
    Pratica &p = *f.fPraticaForm;
    const QString segnaposto = QStringLiteral("$TABELLA.INTERVENTI$");
    EspandiSegnaposto(TX, segnaposto, [&](int pos) {
        const QTextCharFormat base = FormatoPosizione(TX, pos);
        double punti = SostituisciConTesto(TX, pos, int(segnaposto.size()), {});
        db::Table misure(db::Database::openFolder(p.cArchivioPath), QStringLiteral("RACCOMANDAZIONI_DGN"));
        misure.open();
        misure.setFilter(QStringLiteral("PADRE = 999"));
        misure.setFiltered(true);
        db::Table analisi(db::Database::memory(), QStringLiteral("ANALISIECONOMICA") + p.NomeComponente());
        const QDir temp(os::programSettings().TempPath);
        int n = 1;
        for (misure.first(); !misure.eof(); misure.next(), ++n) {
            TX.setAlignment(richtext::Alignment::Justify);
            ScriviTestoComposto(TX, TX.selStart(), 0,
                                TestoComposto("<BOLD>Intervento ")
                                    << QString::number(n) << " - "
                                    << Dato(misure.field(QStringLiteral("DESCRIZIONEBREVE")).asString()) << "</BOLD>"
                                    << kAcapo << kAcapo,
                                Formato(base, punti));
            Riepilogo(TX, misure, punti - 2);
            QTextCharFormat semplice = Formato(base, 8);
            semplice.setFontWeight(QFont::Normal);
            semplice.setFontItalic(false);
            semplice.setFontUnderline(false);
            ScriviTestoComposto(TX, TX.selStart(), 0, kAcapo, semplice);
            if (!analisi.active())
                analisi.open();
            const qint64 id = misure.field(QStringLiteral("IDUNICO")).asInteger();
            FlussiCassa(TX, analisi, id);
            TX.setAlignment(richtext::Alignment::Center);
            ScriviTestoComposto(TX, TX.selStart(), 0, kAcapo, semplice);
            for (const char *grafico : {"_COSTIPRE.bmp", "_COSTIPOST.bmp", "_FC.bmp", "_FCCUMULATI.bmp"})
                InserisciImmagine(TX, temp.filePath(QString::number(id) + QLatin1String(grafico)), 100, 2);
            punti = 8 + 2;
        }
    });
}
