#pragma once

#include <optional>
#include <string>
#include <vector>

/// What the device says about itself, and its browser.
namespace rt::device {

/// Sixteen hexadecimal digits, made at random once and kept in the storage folder as "device-id".
/// Nothing when it cannot be kept there. The case of the digits in the file does not count.
std::optional<std::string> id();

/// Makes `id`, sixteen hexadecimal digits, this device's from now on, and keeps it. False when it is no
/// id, this program only reads the id, or neither copy can be written.
bool keepId(const std::string& id);

/// For a program that finds its save held by another running one, which keeps the id: from now on the id
/// is only read, never made or mended here. Nothing when that program has not kept one yet.
void onlyReadId();

/// The hardware address of each network interface in turn, empty for one that has none.
std::vector<std::string> hardwareAddresses();

std::string manufacturer();
/// For instance "Linux 6.1.0".
std::string operatingSystem();
/// The system, the manufacturer and the screen in one text.
std::string capabilities();

/// Shows an http or https address in the browser. Anything else is logged and refused.
bool openUrl(const std::string& url);

}  // namespace rt::device
