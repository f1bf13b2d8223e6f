#pragma once

#include "PackageFormat.h"

// Where the readers of the package hand its model records: the supported-model
// supported-model table implements it (src/usb), so that this subsystem needs no
// knowledge of the table.
class ModelRecordSink
{
public:
    virtual ~ModelRecordSink();
    virtual int addModel(PackageModelRecord record) = 0;
};
