#pragma once

#include "PackageFormat.h"
#include "SupportModel.h"

// The one model the simulated printers report: TX8820QE, type 1, vendor 6d1f,
// product 3a05. Added once to the process-wide table.
inline void addSimulatedPrinterModel()
{
    if (SupportModel::instance().modelCount() > 0)
        return;
    PackageModelRecord record;
    record.setNameBytes("TX8820QE");
    record.vid = 0x6D1F;
    record.pid = 0x3A05;
    record.modelType = 1;
    SupportModel::instance().addModel(record);
}
