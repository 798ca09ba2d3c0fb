#pragma once
// Where the program's own files lie: the help file, the readme and the licence are kept beside the
// executable, in the build tree and in an installation alike.

#include <QString>

// The folder of the running executable with a trailing separator ("./" before the application
// object exists). A symbolic link to the program resolves to the folder of the real executable.
QString ProgramFolder();
