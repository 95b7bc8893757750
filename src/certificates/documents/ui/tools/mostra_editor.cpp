// Opens the window "Editor" on a composed RTF or HTML file:
//   certificates_documents_mostra_editor <file> [--schermata <picture.png>]
// With --schermata the window is drawn into the picture and the program ends.

#include "certificates/documents/ui/editor_form.h"
#include "common/ui/qt_message_sink.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UsaMessaggiQt();
    const QStringList argomenti = app.arguments();
    if (argomenti.size() < 2)
        return 2;
    const int schermata = int(argomenti.indexOf(QStringLiteral("--schermata")));
    if (schermata < 0 || schermata + 1 >= argomenti.size())
        return ShowTextEditor(argomenti[1]) ? 0 : 1;
    TEditorForm form;
    if (!form.Apri(argomenti[1]))
        return 1;
    form.show();
    QTimer::singleShot(800, &form, [&] {
        form.grab().save(argomenti[schermata + 1]);
        app.quit();
    });
    return app.exec();
}
