// The Updater's settings file, every setting read as the Updater does.
#include "FuzzSupport.h"
#include "UpdaterSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::Init();
    fuzzsupport::WriteInput(".config/Updater.conf", data, size);
    const CUpdaterSettings settings;
    int language = 0;
    // The language goes to the toolkit's code and back only when ReadLanguage reports one; each
    // getter below is called for its reading alone.
    if (settings.ReadLanguage(language))
        CUpdaterSettings::FromWxLanguage(CUpdaterSettings::ToWxLanguage(language));
    settings.ServerHost();
    settings.ServerPort();
    settings.PublicKey();
    settings.ConnectTries();
    settings.RetryWaitMs();
    settings.TimeoutSeconds();
    return 0;
}
