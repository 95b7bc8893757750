/*
 * Keeps one progress window for the whole program, in a function-local static beside the maker of
 * windows and the hidden flag. MostraProgressBar chooses between the window already there, a
 * silent one and a new one from the maker. Replacing or closing the shared window destroys it, so
 * a reference to it holds only until then.
 */
#include "common/calculation_progress.h"

namespace {

// Shows nothing, but keeps the name of the work, so that lavoro() still answers with what was set.
class ProgressoSilenzioso : public ProgressoCalcolo {
public:
    void mostra() override { lavoro_.clear(); }
    void impostaLavoro(const QString &testo) override { lavoro_ = testo; }
    QString lavoro() const override { return lavoro_; }
    void impostaPasso(const QString &, int, int) override {}
    void elaboraMessaggi() override {}

private:
    QString lavoro_;
};

CreatoreProgressBar &Creatore()
{
    static CreatoreProgressBar creatore;
    return creatore;
}

std::unique_ptr<ProgressoCalcolo> &Condivisa()
{
    static std::unique_ptr<ProgressoCalcolo> finestra;
    return finestra;
}

bool &Nascosta()
{
    static bool nascosta = false;
    return nascosta;
}

ProgressoCalcolo &CreaSilenziosa()
{
    Condivisa() = std::make_unique<ProgressoSilenzioso>();
    return *Condivisa();
}

} // namespace

void ProgressoCalcolo::AggiornacxLabelSTEP(int &passo, int passi, const QString &didascalia)
{
    // Counting from 1 with 12 steps, twelve calls show 1 to 12 and leave the counter at 13; later
    // calls change neither the line nor the counter.
    if (passo <= passi) {
        impostaPasso(didascalia + QStringLiteral(" ") + QString::number(passo) + QStringLiteral(" di ")
                         + QString::number(passi),
                     passi, passo);
        ++passo;
    }
    elaboraMessaggi();
}

CreatoreProgressBar ImpostaCreatoreProgressBar(CreatoreProgressBar creatore)
{
    // The moved-from function has no defined content until the next line assigns it.
    CreatoreProgressBar precedente = std::move(Creatore());
    Creatore() = std::move(creatore);
    return precedente;
}

ProgressoCalcolo *ProgressBarCondivisa() { return Condivisa().get(); }

ProgressoCalcolo &CreaProgressBar()
{
    Condivisa().reset();  // the old window goes before the new one shows
    Condivisa() = Creatore() ? Creatore()() : nullptr;
    // No maker and a maker that returns null both end here, so the returned reference has an
    // object behind it.
    if (!Condivisa())
        Condivisa() = std::make_unique<ProgressoSilenzioso>();
    return *Condivisa();
}

bool NascondiProgressBar(bool nascondi)
{
    const bool prima = Nascosta();
    Nascosta() = nascondi;
    return prima;
}

bool ProgressBarNascosta() { return Nascosta(); }

ProgressoCalcolo &MostraProgressBar(bool riusa)
{
    // While hidden a window that an outer operation holds stays its own; anything new is silent.
    ProgressoCalcolo &finestra = riusa && Condivisa() ? *Condivisa() : Nascosta() ? CreaSilenziosa() : CreaProgressBar();
    // The mark is set on a reused window too, and SessioneProgressBar reads it at the end.
    finestra.lNeverCloseForm = riusa;
    finestra.mostra();
    return finestra;
}

void ChiudiProgressBar() { Condivisa().reset(); }

SessioneProgressBar::~SessioneProgressBar()
{
    // The address is compared before the flag is read: an inner call may have replaced or closed
    // the window, and then finestra_ no longer refers to a living object.
    if (ProgressBarCondivisa() == &finestra_ && !finestra_.lNeverCloseForm)
        ChiudiProgressBar();
}
