#pragma once

// Objects of the printer contract that discovery asks for.
namespace PrinterOids {
constexpr char DeviceDescription[] = "1.3.6.1.2.1.25.3.2.1.3.1";
constexpr char SerialNumber[] = "1.3.6.1.4.1.57319.1.1.1.5";
constexpr char ModelName[] = "1.3.6.1.4.1.57319.1.1.1.10";
constexpr char ExtraInfo[] = "1.3.6.1.4.1.57319.1.1.2.6";
} // namespace PrinterOids
