#ifndef UPDATER_UPDATERFILES_H
#define UPDATER_UPDATERFILES_H

// The names of the updater's own files in the program directory, in one place.
// On Linux programs carry no extension; the replacement script is a shell script.
namespace updaterfiles
{
inline const char* const kProgram = "Updater";            // the installed updater
inline const char* const kNewCopy = "Updater.new";        // a downloaded, verified new copy
inline const char* const kTempCopy = "Updater1";          // the copy that installs itself
inline const char* const kScript = "batch.sh";            // the replacement script
inline const char* const kMainProgram = "vandelor";       // the main program beside it
inline const char* const kListPattern = "Tavrosel*.xml";  // local list files
inline const char* const kSignatureSuffix = ".sig";       // detached signature beside a file on the server
inline const char* const kServerFolder = "/Updates/";
}

#endif
