#pragma once

#include <QByteArray>
#include <QString>

// The printer's condition as one number, and how printers' status blocks
// turn into it.
namespace PrinterStatusCode {
enum Code
{
    UnknownError = -1,
    NoUsbConnection = 0,
    NoNetwork = 1,
    Ready = 2,
};

// Translated name of a code; a null text for a code without a name.
QString statusName(int code);

// Engine state (status byte 0) as SNMP polling reads it; -1 for an unknown state.
int mapEngineState(quint8 engineState);

// A whole status block, for the two families of USB printers; bytes past the
// end of the block read as 0. -1 when no rule gives a code.
int mapStatusReplyA(const QByteArray& reply);
int mapStatusReplyB(const QByteArray& reply);
} // namespace PrinterStatusCode
