/*
 * Turns exceptions into message text, reading what() as UTF-8. Report runs inside the catch
 * blocks, so an exception it throws itself still reaches the caller.
 */
#include "VKMGuard.h"

#include <QCoreApplication>

QString ErrorText(const std::exception &Error) {
    return QString::fromUtf8(Error.what());
}

QString UnknownErrorText() {
    return QCoreApplication::translate("VKMGuard", "Unknown error.");
}

bool Guarded(const std::function<void()> &Action, const TErrorReporter &Report) {
    try {
        Action();
        return true;
    } catch (const std::exception &error) {
        Report(ErrorText(error));
    } catch (...) {
        Report(UnknownErrorText());
    }
    return false;
}
