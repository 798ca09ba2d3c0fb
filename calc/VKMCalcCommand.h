#pragma once
// The command line of zevira-calc as a function: from the arguments and the standard streams to
// the exit status.
//
//   arguments -> QCommandLineParser (options) -> the row (FindDistribution), NAME=VALUE pairs
//             -> the parameters (ParameterError) -> one of: the answer of the QUESTION, the
//                answers of the questions on standard input ("-"), --moments, --table
//   status 0: answered (in the standard-input mode, also when some lines were errors);
//   1: the question or a parameter is an error (the message on standard error);
//   2: the command itself is malformed (the usage line on standard error).

#include <QStringList>

#include <cstdio>

// Runs the command; arguments[0] is the program's name.
int RunCalcCommand(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err);

// The text of --help.
QString CalcHelpText();
