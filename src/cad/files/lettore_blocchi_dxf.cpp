#include "cad/files/lettore_dxf_interno.h"

#include "cad/base/messaggi.h"
#include "cad/base/testi.h"
#include "cad/draw/blocchi.h"

#include <utility>

namespace cad {

void LettoreDXF::LeggiSezioneBlocchiDXF()
{
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Caricamento sezione blocchi ...")));
    const QStringList inizio{QStringLiteral("BLOCK"), QStringLiteral("ENDSEC")};
    QStringList parole = ParoleEntitaDXF(true);
    parole << QStringLiteral("ENDBLK") << QStringLiteral("BLOCK") << QStringLiteral("ENDSEC") << QStringLiteral("ATTDEF");

    // The entities of a definition are read as those of a block file, into the block list.
    struct Blocco {
        LettoreDXF &l;
        int modo = std::exchange(l.modo_, LetturaBlocco);
        ListaRecord *destinazione = std::exchange(l.destinazione_, &l.ctx_.ListaBlocchi);
        int gruppo = std::exchange(l.gruppoUndo_, 0);
        int comando = std::exchange(l.codiceComando_, 0);
        ~Blocco()
        {
            l.modo_ = modo;
            l.destinazione_ = destinazione;
            l.gruppoUndo_ = gruppo;
            l.codiceComando_ = comando;
        }
    } blocco{*this};

    QString codice, valore;
    while (!righe_.fine()) {
        CercaCoppiaDXF(righe_, {}, true, valore, codice, inizio);
        if (Chiave(valore) != QLatin1String("BLOCK"))
            return;
        CercaCoppiaDXF(righe_, {QStringLiteral("8")}, true, valore, codice, {});
        // A layer has a colour of its own: by layer, the current colour after a reset, is white.
        const int colore = ctx_.ColoreCorrente < 0 ? kColoreBianco : ctx_.ColoreCorrente;
        const int layer = AggiungiLayer(Chiave(valore), colore, 0, ctx_.ListaLayer, 0);
        CercaCoppiaDXF(righe_, {QStringLiteral("2"), QStringLiteral("3")}, true, valore, codice, {});
        const QString nome = Chiave(valore);
        double est = 0, nord = 0, quota = 0;
        QString descrizione;
        const QStringList intestazione{QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("20"),
                                       QStringLiteral("30"), QStringLiteral("999")};
        do {
            CercaCoppiaDXF(righe_, intestazione, false, valore, codice, {});
            switch (CodiceDXF(codice)) {
            case 10: est = RealeDXF(valore); break;
            case 20: nord = RealeDXF(valore); break;
            case 30: quota = RealeDXF(valore); break;
            case 999: descrizione = valore; break;
            default: break;
            }
        } while (CodiceDXF(codice) != 0 && !righe_.fine());

        if (CreaDefinizioneBlocco(ctx_, nome, descrizione, layer, est, nord, quota, 0))
            CercaCoppiaDXF(righe_, {}, true, valore, codice, {QStringLiteral("ENDBLK")});

        // Keywords count as the writer writes them, in upper case; a BLOCK before ENDBLK starts
        // the next definition.
        while (valore != QLatin1String("ENDSEC") && valore != QLatin1String("ENDBLK") && valore != QLatin1String("BLOCK")
               && !righe_.fine()) {
            if (const LettoreEntita lettore = lettorePer(valore, true)) {
                (this->*lettore)();
                if (valore == QLatin1String("POLYLINE") || valore == QLatin1String("TRATTEGGIO")
                    || valore == QLatin1String("AREA")) {
                    // These end on their SEQEND line: the pairs go on from there.
                    LeggiCoppiaDXF(righe_, codice, valore);
                } else {
                    codice = QStringLiteral("0");
                    valore = righe_.leggi().toString();
                }
            } else if (valore == QLatin1String("ATTDEF")) {
                SaltaEntitaDXF(righe_);
                codice = QStringLiteral("0");
                valore = righe_.leggi().toString();
            } else {
                // The current pair is not tested again, so a keyword in lower case is passed over.
                CercaCoppiaDXF(righe_, {}, false, valore, codice, parole);
            }
        }
    }
}

}  // namespace cad
