#include "app/Application.h"

#include "app/Look.h"

#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

#include <exception>

std::function<void(const QString&)> TApplication::ExceptionHook;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Only the name: a display name would be appended to every window title.
    setApplicationName(Title());
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    setPalette(ClassicPalette());
    setFont(ClassicFont());
    setWindowIcon(GameIcon());
}

QString TApplication::Title() {
    //: The game's name, the title of its error boxes.
    return tr("Тессарин");
}

QString TApplication::UnknownError() {
    return QStringLiteral("Unknown error");
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(UnknownError());
    }
    return false;
}

void TApplication::ShowException(const QString& message) {
    if (ExceptionHook) {
        ExceptionHook(message);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), Title(), message);
}

void TApplication::ShowCentred(QWidget* window) {
    const QScreen* screen = window->screen();
    window->ensurePolished();
    if (QLayout* layout = window->layout())
        layout->activate(); // a fixed-size window takes its size here
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QSize size = window->frameGeometry().size();
        window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    window->show();
}
