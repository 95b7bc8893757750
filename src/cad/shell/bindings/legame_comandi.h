#pragma once
// Binds the drawing commands and the drawing file commands to the drawing window: clicks, mouse
// moves, Enter and Esc of the command line go to the running drawing command, whose steps paint
// on the window's canvas; the file commands get the window's dialogs and refresh.

#include "cad/commands/comandi_disegno.h"
#include "cad/commands/comandi_file.h"

#include <QObject>
#include <memory>

namespace cad {

class TFinPrincipale;

// The file types of the open dialogs.
QString FiltroApriDisegno();

class LegameComandi : public QObject {
    Q_OBJECT
public:
    explicit LegameComandi(TFinPrincipale &finestra);
    ~LegameComandi() override;

    // Starts the drawing command of the code.
    void Avvia(int codice);
    ComandiDisegno &Disegno() { return *comandi_; }
    ComandiFile &File() { return *file_; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // A step on the canvas, then the command line and the cursor it asks for.
    void passo(const std::function<void(Bersaglio &)> &azione);

    TFinPrincipale &finestra_;
    std::unique_ptr<ComandiDisegno> comandi_;
    std::unique_ptr<ComandiFile> file_;
};

}  // namespace cad
