#pragma once
// The program's command boundary. Qt does not carry exceptions through its event loop, so every
// handler the user can reach runs inside Guarded: an exception it throws abandons the handler,
// its text goes to a reporter, and the program carries on. VKMMessages builds RunCommand and
// ConnectCommand on it (reporting in the error box); the typed edit uses it for the reading it
// does when the focus leaves a field.

#include <QString>

#include <exception>
#include <functional>

using TErrorReporter = std::function<void(const QString &Message)>;

// The text an error report shows for the exception in flight (Error) or for one that is not a
// std::exception.
QString ErrorText(const std::exception &Error);
QString UnknownErrorText();

// Runs Action. An exception it throws goes to Report as its text instead of on into the caller;
// false when that happened.
bool Guarded(const std::function<void()> &Action, const TErrorReporter &Report);
