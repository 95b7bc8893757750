#pragma once
// Binds to the drawing window what reaches outside the drawing: DWG open and export through the
// converter, the link to outside CAD programs, the About window and the drawing sent by mail,
// the text window of the message history, the system report and the character-set viewer.

#include "cad/commands/aggancio_cad.h"
#include "cad/commands/conversione_dwg.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <functional>
#include <memory>

class QAction;

namespace cad {

class TFinPrincipale;
class TFinSetCaratteri;

class LegameEsterni : public QObject {
    Q_OBJECT
public:
    explicit LegameEsterni(TFinPrincipale &finestra);
    ~LegameEsterni() override;

    ConversioneDwg &Dwg() { return *dwg_; }
    AggancioCAD &Aggancio() { return *aggancio_; }

    // "Esporta come DWG...": the file chosen, the drawing saved first when it has no name.
    bool EsportaDisegnoDwg();
    // The caption of "Collega a" from the program used last.
    void AggiornaVoceUltimoCAD();
    void ApriCollegamentoCAD();
    bool CollegaUltimoCAD();
    bool InviaDisegno();
    void MostraInformazioni();
    void VistaFinestraDiTesto();
    void CheckupSistema();
    void SetDiCaratteri();

    QAction *EsportaDwg = nullptr;
    QAction *FileCollega = nullptr;
    QAction *FileAggancioUltimoCAD = nullptr;
    QAction *Inviadisegno1 = nullptr;
    QAction *Informazioni = nullptr;
    QAction *VistaFinestraTesto = nullptr;
    QAction *UtilityCheckupSistema = nullptr;
    QAction *OpzioniSetDiCaratteri = nullptr;

    // How the modal windows are shown: tests look at them and answer. None: modally.
    std::function<bool(OpzioniDwg &, UsoConversione)> FinestraDwg;
    std::function<void(TFinSetCaratteri &)> MostraSetCaratteri;

private:
    QString cadIni() const;
    void chiudiAttesa();

    TFinPrincipale &finestra_;
    std::unique_ptr<ConversioneDwg> dwg_;
    std::unique_ptr<AggancioCAD> aggancio_;
    QPointer<QProgressDialog> attesa_;  // the converter's progress while it runs
};

}  // namespace cad
