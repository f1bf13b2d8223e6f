/*
 * Registers both reply records so that queued signals can carry them across threads.
 */
#include "ServiceRecords.h"

void registerServiceMetaTypes()
{
    qRegisterMetaType<GET_LATEST_VERSION_REPLY>("GET_LATEST_VERSION_REPLY");
    qRegisterMetaType<GET_LATEST_VERSION_URL_REPLY>("GET_LATEST_VERSION_URL_REPLY");
}
