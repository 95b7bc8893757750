#include "shell/commands/ricalcolo_sicee_finestra.h"

#include "certificates/regional/piemonte/localizzazione_torino.h"
#include "shell/commands/comando_calcolo.h"
#include "shell/project_window/pratica_form.h"

#include <QApplication>

namespace {

class RicalcoloSICEEFinestra final : public RicalcoloSICEE {
public:
    explicit RicalcoloSICEEFinestra(TPraticaForm &f) : f_(f) {}
    SeguitiDatiClimatici Seguiti() override { return f_.SeguitiClima(); }
    void ComuneCambiato() override { f_.cxDBLookupComboBoxCOMUNEExit(); }
    // an ordinary recalculation, as the window's own button gives it
    bool Ricalcola() override { return f_.cxBtnVerificaClick(MittenteCalcolo::Nessuno); }

private:
    TPraticaForm &f_;
};

TPraticaForm *FinestraDellaPratica(const Pratica &pratica)
{
    for (QWidget *w : QApplication::allWidgets())
        if (auto *f = qobject_cast<TPraticaForm *>(w); f && &f->pratica == &pratica)
            return f;
    return nullptr;
}

} // namespace

void UsaRicalcoloSICEEFinestra()
{
    ImpostaCreatoreRicalcoloSICEE([](Pratica &pratica) -> std::unique_ptr<RicalcoloSICEE> {
        if (TPraticaForm *f = FinestraDellaPratica(pratica))
            return std::make_unique<RicalcoloSICEEFinestra>(*f);
        return nullptr;
    });
}
