/*
 * Swaps the program's maker of progress windows for one whose windows write each call into a
 * shared recorder. Counts and texts live in the recorder, so they outlast the windows.
 */
#include "common/recorded_progress.h"
#include "platform/db/restore_on_exit.h"

class RecordedCalculationProgress::Finestra : public ProgressoCalcolo {
public:
    explicit Finestra(RecordedCalculationProgress &r) : r_(r) { ++r_.create_; }
    ~Finestra() override { ++r_.distrutte_; }
    void mostra() override
    {
        ++r_.mostrate_;
        lavoro_.clear();
        // A new showing restarts the position, while the recorded lines and names keep growing.
        r_.massimo_ = r_.posizione_ = 0;
    }
    void impostaLavoro(const QString &testo) override
    {
        lavoro_ = testo;
        r_.lavori_ << testo;
    }
    QString lavoro() const override { return lavoro_; }
    void impostaPasso(const QString &riga, int passi, int passo) override
    {
        r_.righe_ << riga;
        r_.massimo_ = passi;
        r_.posizione_ = passo;
    }
    void elaboraMessaggi() override { ++r_.messaggi_; }

private:
    RecordedCalculationProgress &r_;
    QString lavoro_;
};

RecordedCalculationProgress::RecordedCalculationProgress()
    : precedente_(ImpostaCreatoreProgressBar([this] { return std::make_unique<Finestra>(*this); }))
{
    ChiudiProgressBar();
}

RecordedCalculationProgress::~RecordedCalculationProgress()
{
    db::restoreOnExit([&] {
        // An open window refers to this recorder, so it has to go before the recorder does.
        ChiudiProgressBar();
        ImpostaCreatoreProgressBar(std::move(precedente_));
    });
}
