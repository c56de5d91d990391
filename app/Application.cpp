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
    return QStringLiteral("Тессарин");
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
        window->move(CentredPlace(screen->availableGeometry(), window->frameGeometry().size()));
    }
    window->show();
}

QPoint TApplication::CentredPlace(const QRect& area, const QSize& frame) {
    const auto along = [](int start, int room, int length) {
        return length > room ? start : start + (room - length) / 2;
    };
    return {along(area.x(), area.width(), frame.width()),
            along(area.y(), area.height(), frame.height())};
}
