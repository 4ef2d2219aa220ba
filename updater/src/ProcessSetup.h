#ifndef UPDATER_PROCESSSETUP_H
#define UPDATER_PROCESSSETUP_H

// Stands in for the release-build entry of the platform the updater comes
// from: framework assertions off (a malformed settings file must not show the
// library's assertion box), log level Info, file names as UTF-8, and a file
// size limit reported as a write error instead of ending the process.
class CProcessSetup
{
public:
    static void Apply();
};

#endif
