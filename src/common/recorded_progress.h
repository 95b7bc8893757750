#pragma once
// A maker of calculation progress windows for tests: every window it makes records what it
// shows into the recorder. It installs itself for its lifetime and frees the shared window
// when it ends.
//
//   RecordedCalculationProgress progresso;
//   ... calculation ...
//   EXPECT_EQ(progresso.righe().back(), "Struttura 12 di 12");

#include "common/calculation_progress.h"

#include <QStringList>

class RecordedCalculationProgress {
public:
    RecordedCalculationProgress();
    ~RecordedCalculationProgress();
    RecordedCalculationProgress(const RecordedCalculationProgress &) = delete;
    RecordedCalculationProgress &operator=(const RecordedCalculationProgress &) = delete;

    const QStringList &righe() const { return righe_; }    // step lines, in order
    const QStringList &lavori() const { return lavori_; }  // names set, in order
    int create() const { return create_; }
    int distrutte() const { return distrutte_; }
    int mostrate() const { return mostrate_; }
    int messaggiElaborati() const { return messaggi_; }
    int massimo() const { return massimo_; }
    int posizione() const { return posizione_; }

private:
    class Finestra;
    CreatoreProgressBar precedente_;
    QStringList righe_, lavori_;
    int create_ = 0, distrutte_ = 0, mostrate_ = 0, messaggi_ = 0, massimo_ = 0, posizione_ = 0;
};
