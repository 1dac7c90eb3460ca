// What every fuzz target shares: the game library started headless and a private
// temporary folder, both once per process, and each input run as a file in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class CTempFolder;

// The process's folder; the first call starts the library and makes the folder.
const CTempFolder& fuzzFolder();
// Writes the input to tName in the folder and calls fnLoad with that name while
// the folder is the working folder (only then, so that libFuzzer's own relative
// paths keep their meaning between inputs).
void fuzzRunFile(const uint8_t* pData, size_t iSize, const std::string& tName,
                 const std::function<void(const std::string&)>& fnLoad);
