/*
 * Finds which attached USB printer interface reports a given serial number. It asks each
 * enumerated path for its identity, in enumeration order, and returns the first path whose serial
 * matches exactly; interfaces whose request fails are skipped.
 */
#include "UsbDevicePathFinder.h"

#include "PrintInformation.h"
#include "PrinterHelper.h"

#include <QDebug>
#include <QStringList>

QString UsbDevicePathFinder::find(const QString& serialNumber)
{
    PrinterHelper printerHelper;
    QStringList devicePaths;
    printerHelper.enumUSBPrinters(devicePaths);
    for (int i = 0; i < devicePaths.size(); ++i) {
        qDebug() << "PrinterIp ："
                 << "USB";
        qDebug() << "PrinterSN ：" << serialNumber;
        qDebug() << "strSymbol  :" << QString::number(i) + " :";
        qDebug() << devicePaths.at(i);
        PRINT_INFORMATION identity;
        // A nonzero result comes back only for an empty path.
        if (printerHelper.requestPrintSNNumberFromUSB(identity, devicePaths.at(i)) != 0) {
            qDebug() << "0 != printerHelper.requestPrintSNNumberFromUSB";
            continue;
        }
        if (identity.strSNNumber == serialNumber) {
            qDebug() << "DevNum:" << devicePaths.at(i);
            return devicePaths.at(i);
        }
    }
    return {};
}
