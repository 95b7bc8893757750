#pragma once
// The steps of an upgrade chain replaced, for a test's scope, by steps that record their names
// in the order they ran; a test gives some of them a routine of its own.

#include "upgrades/chain/catena.h"

#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

template <typename Passo>
class PassiRegistrati {
public:
    // `proprie`: by routine name, what that step does after recording itself.
    explicit PassiRegistrati(std::vector<Passo> &catena, std::map<QString, std::function<void()>> proprie = {})
        : eseguiti_(std::make_shared<QStringList>())
    {
        for (const Passo &p : catena) {
            const QString nome = QLatin1String(p.nome);
            std::function<void()> propria = proprie.count(nome) ? proprie[nome] : std::function<void()>();
            sostituiti_.push_back(std::make_unique<PassoSostituito<Passo>>(
                catena, nome, [eseguiti = eseguiti_, nome, propria](auto &&...) {
                    eseguiti->push_back(nome);
                    if (propria)
                        propria();
                }));
        }
    }
    const QStringList &eseguiti() const { return *eseguiti_; }

private:
    std::shared_ptr<QStringList> eseguiti_;
    std::vector<std::unique_ptr<PassoSostituito<Passo>>> sostituiti_;
};
