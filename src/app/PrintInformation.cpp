/*
 * Registers the record and its vector so queued signals can carry them.
 */
#include "PrintInformation.h"

#include <QVector>

void registerPrintInformationMetaType()
{
    qRegisterMetaType<PRINT_INFORMATION>("PRINT_INFORMATION");
    qRegisterMetaType<QVector<PRINT_INFORMATION>>("QVector<PRINT_INFORMATION>");
}
