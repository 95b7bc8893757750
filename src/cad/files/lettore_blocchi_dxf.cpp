#include "cad/files/lettore_dxf_interno.h"

#include "cad/base/messaggi.h"
#include "cad/base/testi.h"
#include "cad/draw/blocchi.h"

#include <utility>

namespace cad {

void LettoreDXF::LeggiSezioneBlocchiDXF()
{
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Caricamento sezione blocchi ...")));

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

    QByteArrayView codice, valore;
    while (!righe_.fine()) {
        CercaCoppiaDXF(righe_, {}, true, valore, codice, {"BLOCK", "ENDSEC"});
        if (!EParola(valore, "BLOCK"))
            return;
        // The definition's handle, which comes before its layer, goes back with it.
        QByteArrayView gestoreInizio;
        CercaCoppiaDXF(righe_, {5, 8}, true, valore, codice, {});
        if (CodiceDXF(codice) == 5) {
            gestoreInizio = valore;
            CercaCoppiaDXF(righe_, {8}, false, valore, codice, {});
        }
        // A layer has a colour of its own: by layer, the current colour after a reset, is white.
        const int colore = ctx_.ColoreCorrente < 0 ? kColoreBianco : ctx_.ColoreCorrente;
        const int layer = layerDaValore(valore, colore);
        CercaCoppiaDXF(righe_, {2, 3}, true, valore, codice, {});
        const QString nomeBlocco = testo(Taglia(valore));
        gestoreTabella(ChiaveGestoreTabella(QStringLiteral("BLOCK"), nomeBlocco), gestoreInizio);
        double est = 0, nord = 0, quota = 0;
        QString descrizione;
        int flag = 0;  // anonymous, with attributes...: written back as read
        do {
            CercaCoppiaDXF(righe_, {0, 10, 20, 30, 70, 999}, false, valore, codice, {});
            switch (CodiceDXF(codice)) {
            case 70: flag = ConvertiInteroDXF(valore).value_or(0); break;
            case 10: est = RealeDXF(valore); break;
            case 20: nord = RealeDXF(valore); break;
            case 30: quota = RealeDXF(valore); break;
            case 999: descrizione = testo(valore); break;
            default: break;
            }
        } while (CodiceDXF(codice) != 0 && !righe_.fine());

        // A layout's block holds its entities, kept as read; it belongs to the drawing opened
        // alone: read otherwise, no definition is made and its entities are left out one by one.
        const bool layout = BloccoDiLayout(nomeBlocco);
        if (!layout || apertura_) {
            if (CreaDefinizioneBlocco(ctx_, cercaBlocco(nomeBlocco), nomeBlocco, descrizione, layer, est, nord, quota, 0)) {
                CercaCoppiaDXF(righe_, {}, true, valore, codice, {"ENDBLK"});
            } else if (flag != 0) {
                auto dati = std::make_shared<DatiConservati>();
                dati->Coppie.push_back({70, QString::number(flag)});
                ctx_.ListaBlocchi.back()->Conservato = std::move(dati);
            }
        }

        // Keywords count as the writer writes them, in upper case; a BLOCK before ENDBLK starts
        // the next definition.
        const auto fineBlocco = [&] { return valore == "ENDSEC" || valore == "ENDBLK" || valore == "BLOCK"; };
        while (!fineBlocco() && !righe_.fine()) {
            if (layout && CodiceDXF(codice) == 0 && !Taglia(valore).isEmpty()) {
                leggiConservata(valore, true);
                codice = "0";
                valore = righe_.leggi();
            } else if (const LettoreEntita lettore = lettorePer(valore, true, true)) {
                (this->*lettore)();
                codice = "0";
                valore = righe_.leggi();
            } else if (CodiceDXF(codice) == 0 && !parolaNota(valore, true)
                       && !EParola(valore, {"ENDBLK", "BLOCK", "ENDSEC"})) {
                // Attribute definitions, references inside the block, dimensions, solids...: kept.
                leggiConservata(valore);
                codice = "0";
                valore = righe_.leggi();
            } else {
                // On to the next entity in any case, the current pair not tested again, so that
                // a keyword in lower case is passed over.
                do
                    LeggiCoppiaDXF(righe_, codice, valore);
                while (!righe_.fine() && CodiceDXF(codice) != 0);
            }
        }
        // The end of the definition and its handle.
        if (valore == "ENDBLK")
            while (!righe_.fine()) {
                LeggiCoppiaDXF(righe_, codice, valore);
                if (CodiceDXF(codice) == 0)
                    break;
                if (CodiceDXF(codice) == 5)
                    gestoreTabella(ChiaveGestoreTabella(QStringLiteral("ENDBLK"), nomeBlocco), valore);
            }
    }
}

}  // namespace cad
