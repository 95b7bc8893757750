#pragma once
// A date edit bound to a date field, in the form "dd/MM/yyyy"; a null date shows blank. A date
// is typed as it is written in Italian ("1/3/2024", "01-03-24", "1.3.2024", "01032024"); the
// calendar of a blank date opens on the month of today.

#include "platform/ui/field_link.h"

#include <QDateEdit>

namespace ui {

class DbDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DbDateEdit(QWidget *parent = nullptr);

    FieldLink &link() { return *link_; }
    void bind(DataSource *source, const QString &field) { link_->bind(source, field); }
    bool commit();
    // The date that stands for "no date": the edit shows it blank and writes a null.
    static QDate blankDate() { return QDate(1753, 1, 1); }
    // A date written day, month, year: separated by "/", "-", "." or blanks, or as six or eight
    // digits; a year of two digits is of this century below 50, else of the last. Invalid when
    // the text is no such date (or none after the blank date).
    static QDate dateItaliana(const QString &testo);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showField();
    // The typed text read as a date, or the stored date back when it is none.
    void endTyping();
    FieldLink *link_;
    bool showing_ = false;
    bool typing_ = false;  // text typed and not yet read as a date
};

} // namespace ui
