#pragma once
// Pages chosen by code: a tab control whose tabs can be hidden all at once (the form then
// selects pages by number) or one by one.

#include <QTabWidget>

namespace ui {

class PageStack : public QTabWidget {
    Q_OBJECT
public:
    explicit PageStack(QWidget *parent = nullptr);

    void setTabsHidden(bool hidden);
    bool tabsHidden() const { return tabsHidden_; }

private:
    bool tabsHidden_ = false;
};

} // namespace ui
