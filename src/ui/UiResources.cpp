/*
 * Registers the pictures resource on the first init call only.
 */
#include "UiResources.h"

#include <QtGlobal>

static void registerPictures()
{
    Q_INIT_RESOURCE(pictures);
}

void UiResources::init()
{
    static const bool registered = (registerPictures(), true);
    Q_UNUSED(registered)
}
