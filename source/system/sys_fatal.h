// Fatal errors: show the library's message box and end the program with a fixed exit code.
#pragma once

#include <string>

// Exit codes of the fatal start-up failures.
inline constexpr int sys_iExitLibrary = 101;
inline constexpr int sys_iExitTimer = 201;
inline constexpr int sys_iExitFullscreen = 301;
inline constexpr int sys_iExitWindowed = 302;
inline constexpr int sys_iExitMissingFile = -1;

// The longest message passed to the message box, in bytes. The library formats
// messages into a buffer of 4096 bytes and reads past it for longer ones; half
// of that leaves room for the conversion of one-byte characters to two.
inline constexpr int sys_iMaxMessage = 2000;

// The message cut to sys_iMaxMessage bytes at most, between whole characters of
// the library's current text format.
std::string sysMessageText(const std::string& tMessage);
// Shows the message box with the message as plain text (never as a format).
void sysMessage(const std::string& tMessage);

[[noreturn]] void sysFatal(const std::string& tMessage, int iExitCode);

// "Cannot find the <path> file.  Check and make sure that it is present." and exit -1.
[[noreturn]] void sysFatalMissing(const std::string& tPath);
