/*
 * Holds the out-of-line definition of the sink interface's virtual destructor.
 */
#include "ModelRecordSink.h"

ModelRecordSink::~ModelRecordSink() = default;
