#pragma once
// The cursors a whole calculation opens on the project's tables (every pass and its heat-loss
// elements), opened once: while a CursoriCalcolo lives, each routine that asks for its cursor
// gets the one it had in the previous pass, set back as a cursor just opened (its order, filter,
// the fields it reads and its first row), with its statements and row lists kept.
// Cursors never outlive it: they close with it, at the end of the calculation.

#include "platform/db/database.h"

#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>

namespace db {
class Table;
}

class CursoriCalcolo {
public:
    // The current one while it lives: a calculation run inside another (of another project) has
    // cursors of its own, and the outer one's come back after it.
    CursoriCalcolo();
    ~CursoriCalcolo();  // closes them
    CursoriCalcolo(const CursoriCalcolo &) = delete;
    CursoriCalcolo &operator=(const CursoriCalcolo &) = delete;

    // Cursor `chiave` on `tabella` of `database`, in the order of the fields `ordine` (the primary
    // index when empty) and narrowed by `filtro` (when not empty), open on its first row: the
    // calculation's, or without one in progress a new one that `proprio` holds.
    static db::Table &Apri(std::unique_ptr<db::Table> &proprio, const QString &chiave, const db::DatabasePtr &database,
                           const QString &tabella, const QString &ordine = {}, const QString &filtro = {});
    // The calculation's object of slot `chiave` (what holds a routine's cursors), made by `crea`
    // at the first ask; null without a calculation in progress.
    static std::shared_ptr<void> Oggetto(const QString &chiave, const std::function<std::shared_ptr<void>()> &crea);
    // Sets an open cursor back as `Apri` opens it; false (nothing done) when closed.
    static bool Riposiziona(db::Table &cursore, const QString &ordine, const QString &filtro);

private:
    std::unordered_map<QString, std::unique_ptr<db::Table>> cursori_;
    std::unordered_map<QString, std::shared_ptr<void>> oggetti_;
    CursoriCalcolo *esterno_ = nullptr;
};
