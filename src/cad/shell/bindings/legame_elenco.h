#pragma once
// Binds the list command ("Modifica proprietà - Edita", 121) and the selection commands 397 to
// 399 to the drawing window: the walk over the selection with the property windows, or the
// selection it waits for; select window, select all, deselect all.

#include <QObject>
#include <memory>

namespace cad {

class TFinPrincipale;
class FinestreProprietaQt;

class LegameElenco : public QObject {
    Q_OBJECT
public:
    explicit LegameElenco(TFinPrincipale &finestra);
    ~LegameElenco() override;

private:
    void elenco();
    void walk();

    TFinPrincipale &finestra_;
    std::unique_ptr<FinestreProprietaQt> finestre_;
};

}  // namespace cad
